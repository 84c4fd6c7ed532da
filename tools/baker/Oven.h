#pragma once

#include <functional>
#include <map>

#include "Files.h"

namespace baker {

/// Makes a few files that belong together.
struct Recipe {
    std::vector<std::string> outputs;  ///< Relative to the output folder.
    std::string ingredients;           ///< Everything that the outputs depend on.
    std::function<void(const fs::path& folder)> bake;
};

/// Keeps an output folder up to date. A ledger in it records what each file was made from.
class Oven {
public:
    /// A change of `settings` makes every file out of date.
    Oven(fs::path folder, std::string settings);

    /// Whether the last complete bake was of these very sources, and its files are all still there.
    bool isUpToDate(const std::string& sources) const;

    /// Bakes what is out of date, on every core, and removes what no recipe makes any more.
    /// Answers how many recipes had to be baked.
    int bake(const std::vector<Recipe>& recipes, const std::string& sources);

private:
    bool isFresh(const Recipe& recipe) const;
    std::string mark(const std::string& content) const { return digest(settings_ + content); }
    void saveLedger() const;

    fs::path folder_;
    std::string settings_;
    std::map<std::string, std::string> ledger_;
};

/// Calls `work` with 0 to count - 1, on every core, and throws the first failure once all have stopped.
void inParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace baker
