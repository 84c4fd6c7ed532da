/*
 * Bakes the recipes whose outputs are missing or whose mark differs from the one in the ledger, a
 * file kept beside the outputs. The constructor reads the ledger, and bake compares, removes
 * leftovers, records the due outputs as unfinished, bakes in parallel and then records the new
 * marks. The ledger is saved both before and after the baking, and that order is what lets an
 * interrupted run be noticed.
 */
#include "Oven.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <sstream>

namespace baker {
namespace {

constexpr auto LedgerFile = ".ledger";

/// The ledger's line for the sources as a whole.
constexpr auto WholeFolder = ".";

}  // namespace

Oven::Oven(fs::path folder, std::string settings) : folder_(std::move(folder)), settings_(std::move(settings)) {
    if (!fs::exists(folder_ / LedgerFile)) return;
    std::istringstream lines(readFile(folder_ / LedgerFile));
    // A line is a mark, a space and an output. getline takes the rest of the line, so an output's
    // name may contain spaces, but a mark may not.
    for (std::string made, output; lines >> made >> std::ws && std::getline(lines, output);) ledger_[output] = made;
}

bool Oven::isUpToDate(const std::string& sources) const {
    return ledger_.contains(WholeFolder) && ledger_.at(WholeFolder) == mark(sources) &&
           std::ranges::all_of(ledger_, [this](const auto& line) { return fs::exists(folder_ / line.first); });
}

bool Oven::isFresh(const Recipe& recipe) const {
    const std::string made = mark(recipe.ingredients);
    // One stale or missing output is enough to bake the whole recipe again.
    return std::ranges::all_of(recipe.outputs, [&](const std::string& output) {
        return ledger_.contains(output) && ledger_.at(output) == made && fs::exists(folder_ / output);
    });
}

int Oven::bake(const std::vector<Recipe>& recipes, const std::string& sources) {
    std::vector<const Recipe*> due;
    std::map<std::string, std::string> finished{{WholeFolder, mark(sources)}};
    for (const Recipe& recipe : recipes) {
        if (!isFresh(recipe)) due.push_back(&recipe);
        for (const auto& output : recipe.outputs) {
            // emplace refuses a name that is already there, which shows that two recipes claim the
            // same output.
            if (!finished.emplace(output, mark(recipe.ingredients)).second) throw BakeError(output + " is made twice");
        }
    }
    for (const auto& [output, made] : ledger_) {
        // Removes what no recipe makes any more. The sources' own entry is in finished, so the
        // folder itself is never a candidate.
        if (!finished.contains(output)) fs::remove(folder_ / output);
    }

    // Should this run be cut short, the next one must not trust a half-written file.
    ledger_[WholeFolder] = "unfinished";
    for (const Recipe* recipe : due) {
        for (const auto& output : recipe->outputs) ledger_[output] = "unfinished";
    }
    saveLedger();

    inParallel(due.size(), [&](size_t i) {
        try {
            due[i]->bake(folder_);
        } catch (const std::exception& error) {
            throw BakeError(due[i]->outputs.front() + ": " + error.what());
        }
    });
    // Reached when every recipe has succeeded. After a failure the saved ledger still says
    // unfinished, and the next run bakes all the due recipes again.
    ledger_ = std::move(finished);
    saveLedger();
    return static_cast<int>(due.size());
}

void Oven::saveLedger() const {
    std::string lines;
    for (const auto& [output, made] : ledger_) lines.append(made).append(" ").append(output).append("\n");
    writeFile(folder_ / LedgerFile, lines);
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence the max. With nothing to do there are no workers.
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Workers draw from one shared counter, so a slow item doesn't hold up the rest.
            for (size_t i = next++; i < count; i = next++) work(i);
        });
    }
    // get rethrows a worker's exception. The remaining futures then wait in their destructors, so
    // next and work outlive every thread that uses them.
    for (auto& worker : workers) worker.get();
}

}  // namespace baker
