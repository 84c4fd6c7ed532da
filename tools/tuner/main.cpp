/*
 * Runs one command over a range of levels: writing their game files, measuring them, drawing the
 * curve or searching for better numbers. The sources are loaded when the tuner is constructed,
 * then the options are set, and only then does the command run. Measuring and searching share the
 * levels out among threads that work on the loaded sources in place, and files are written after
 * those threads have finished.
 */
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "engine/Files.h"
#include "shell/store/Levels.h"
#include "tuner/Report.h"
#include "tuner/Search.h"
#include "tuner/Terms.h"

namespace {

using namespace tuner;

// Printed as a format string, so a brace in this text would have to be doubled.
constexpr auto Usage =
    "usage: tuner write     writes the level files from their sources\n"
    "       tuner measure   plays the levels and prints a row for each\n"
    "       tuner curve     does the same, and draws the difficulty curve in docs/\n"
    "       tuner search    changes the levels' numbers towards their targets, in the sources and the files\n"
    "options: --first <level> --last <level> --seed <first> --games <count> --changes <count> --threads <count>\n";

const std::filesystem::path Project = GAME_PROJECT_FOLDER;
const std::filesystem::path LevelFolder = Project / "assets/levels";

class Tuner {
public:
    /// False if there is no such option, or if its value makes no sense.
    bool set(const std::string& option, int value) {
        // Refusing values below 1 also catches words that are no numbers, which `std::atoi` turns
        // into 0.
        if (!options_.contains(option) || value < 1) return false;
        options_[option] = value;
        return true;
    }

    void write() {
        for (const LevelSource* level : chosen()) {
            engine::replaceFile(LevelFolder / fmt::format("KUN{}VNT.xml", level->number), level->xml());
        }
    }

    void printTable() { fmt::print("{}", table(measureAll())); }

    void drawCurve() {
        const auto measurements = measureAll();
        fmt::print("{}", table(measurements));
        engine::replaceFile(Project / "docs/difficulty.svg", curve(measurements));
    }

    void searchAll() {
        forEachChosen([&](size_t, LevelSource& level, const Terms& terms) {
            // The assignment changes the level inside `files_`, which is where the sources and the
            // level files are written from below.
            if (!isLesson(level.number)) level = search(level, terms, options_.at("--changes"));
        });
        // Every source file is written again, even one without a chosen level, while `write`
        // covers just the chosen levels.
        for (const SourceFile& file : files_) engine::replaceFile(file.path, formatLevels(file.levels));
        write();
    }

private:
    // The pointers lead into `files_` and hold as long as its vectors are not resized. Sorting by
    // number puts the table's rows and the curve's points in order, however the levels are spread
    // over the files.
    std::vector<LevelSource*> chosen() {
        std::vector<LevelSource*> levels;
        for (SourceFile& file : files_) {
            for (LevelSource& level : file.levels) {
                if (level.number >= options_.at("--first") && level.number <= options_.at("--last"))
                    levels.push_back(&level);
            }
        }
        std::ranges::sort(levels, {}, &LevelSource::number);
        return levels;
    }

    /// Shares the levels out among the threads.
    void forEachChosen(const auto& work) {
        const auto levels = chosen();
        const std::vector<Terms> terms = termsOfAllLevels();
        std::atomic<size_t> next = 0;
        // Declared after the levels, the terms and the counter, so it is destroyed first. A
        // `std::jthread` joins when destroyed, so the threads end before what they refer to is
        // gone, and the method returns only when all work is done.
        std::vector<std::jthread> threads(options_.at("--threads"));
        for (auto& thread : threads) {
            thread = std::jthread([&] {
                // The atomic counter hands each index to one thread, so no two threads work on the
                // same level. A thread that finishes early simply takes the next one.
                for (size_t i = next++; i < levels.size(); i = next++)
                    work(i, *levels[i], terms[levels[i]->number - 1]);
            });
        }
    }

    std::vector<Measurement> measureAll() {
        // Sized beforehand so that each thread fills its own slot without a lock, and the order
        // stays that of `chosen` whichever level finishes first.
        std::vector<Measurement> measurements(chosen().size());
        forEachChosen([&](size_t i, const LevelSource& level, const Terms& terms) {
            measurements[i] = measure(level, terms, {options_.at("--seed"), options_.at("--games")});
        });
        return measurements;
    }

    std::vector<SourceFile> files_ = readSources(LevelFolder / "source");
    std::map<std::string, int> options_{{"--first", 1},
                                        {"--last", store::LevelCount},
                                        {"--seed", Seeds().first},
                                        {"--games", Seeds().count},
                                        {"--changes", 40},
                                        {"--threads", 4}};
};

// A new command needs an entry here and a line in `Usage`.
const std::map<std::string, void (Tuner::*)()> Commands{{"write", &Tuner::write},
                                                        {"measure", &Tuner::printTable},
                                                        {"curve", &Tuner::drawCurve},
                                                        {"search", &Tuner::searchAll}};

}  // namespace

int main(int count, char** words) try {
    Tuner tuner;
    // The program's name, the command and pairs of option and value make an even count, 4 for
    // `tuner measure --games 500`. Without a command the count is 1, and `words[1]` is not looked
    // up. The even count also means that each option below has a word after it.
    bool understood = count % 2 == 0 && Commands.contains(words[1]);
    for (int i = 2; understood && i < count; i += 2) understood = tuner.set(words[i], std::atoi(words[i + 1]));
    if (!understood) {
        fmt::print(stderr, Usage);
        return 2;
    }
    (tuner.*Commands.at(words[1]))();
    return 0;
} catch (const std::exception& error) {
    // Errors end with 1, a misunderstood command line with 2. The sources are read before the
    // command line is checked, so a mistake in them is reported first.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
