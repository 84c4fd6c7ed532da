#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/LevelStrings.h"
#include "board/Square.h"

/// Levels as a person writes them; docs/levels.md describes the format.
namespace tuner {

struct SourceCell {
    bool hole = true;
    board::Type colour = board::Type::None;  ///< None leaves it to the group, or to chance.
    int group = 0;                           ///< Cells of one group, 1-9, share a colour drawn for each game.
    board::BarrelType liquid = board::BarrelType::Plain;

    friend bool operator==(const SourceCell&, const SourceCell&) = default;
};

struct LevelSource {
    std::string comment;  ///< The comment lines above the level, as they stand.
    int number = 0;
    std::string name;
    int moves = 0;
    std::vector<int> weights;  ///< In tenths, one for each colour in play.
    board::Grid<SourceCell> cells;
    std::array<std::optional<int>, board::Side> fires;  ///< None where no house stands.

    board::LevelStrings strings() const;
    /// The level file that the game reads.
    std::string xml() const;

    friend bool operator==(const LevelSource&, const LevelSource&) = default;
};

/// Throws `std::runtime_error`, naming the line, at the first thing that is wrong.
std::vector<LevelSource> parseLevels(std::string_view text);
std::string formatLevels(const std::vector<LevelSource>& levels);

struct SourceFile {
    std::filesystem::path path;
    std::vector<LevelSource> levels;
};

/// The files in a folder, by name.
std::vector<SourceFile> readSources(const std::filesystem::path& folder);

}  // namespace tuner
