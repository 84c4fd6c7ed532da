/*
 * Reads levels from plain text, writes them back in one tidy form, and turns each into the strings
 * of a level record. parseLevels takes the text line by line and builds up a single LevelSource;
 * the "fires" line completes it, has it checked as a whole and makes room for the next. Mistakes
 * are thrown as runtime errors, to which parseLevels adds the line and readSources the file.
 */
#include "tuner/LevelSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "board/Records.h"
#include "engine/Dictionary.h"
#include "engine/Files.h"
#include "shell/store/Levels.h"

namespace tuner {
namespace {

using namespace board;
using Words = std::vector<std::string>;

/// A sign's place is its colour's or its liquid's number.
constexpr std::string_view ColourSigns = "#RBGNPK";
constexpr std::string_view LiquidSigns = " ~*";
constexpr auto Nothing = ".";

constexpr int WholeWeight = 10;
constexpr int MostMoves = 99;

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

int numberIn(const std::string& word, int low, int high) {
    const int number = readField(word, 0, 3);
    // Writing the number out again must give the same word, which refuses forms such as "07" or
    // "+7".
    require(std::to_string(number) == word && number >= low && number <= high,
            fmt::format("\"{}\" is not a number from {} to {}", word, low, high));
    return number;
}

// Reads either a group's digit or a colour sign, then a liquid sign. "R~" is colour 1 with liquid
// 1, and "3" is group 3 without a colour. Words hold no blanks, so liquid 0, whose sign is a
// blank, goes unwritten.
SourceCell parseCell(const std::string& word) {
    if (word == Nothing) return {};
    const int group = readField(word, 0);
    const auto colour = group > 0 ? 0 : ColourSigns.find(word[0]);
    const auto liquid = word.size() == 1 ? 0 : LiquidSigns.find(word[1]);
    require(word.size() <= 2 && colour != word.npos && liquid != word.npos, fmt::format("\"{}\" is not a cell", word));
    return {false, static_cast<Type>(colour), group, static_cast<BarrelType>(liquid)};
}

std::string formatCell(const SourceCell& cell) {
    if (cell.hole) return Nothing;
    return {cell.group > 0 ? static_cast<char>('0' + cell.group) : ColourSigns[static_cast<int>(cell.colour)],
            LiquidSigns[static_cast<int>(cell.liquid)]};
}

/// Rows are written from the top, so each new one lifts those before it.
void addRow(LevelSource& level, const Words& words) {
    require(words.size() == Side, "a row has eight cells");
    for (int column = 0; column < Side; ++column) {
        // What the shift would push off the top must be a hole.
        require(level.cells[{column, Side - 1}].hole, "a board has at most eight rows");
        // Goes from the top down, so that each cell is copied before it is overwritten. Of three
        // rows, the first one read ends in row 2.
        for (int row = Side - 1; row > 0; --row) level.cells[{column, row}] = level.cells[{column, row - 1}];
        level.cells[{column, 0}] = parseCell(words[column]);
    }
}

void readFires(LevelSource& level, const Words& words) {
    require(words.size() == Side, "the street has eight places");
    for (int column = 0; column < Side; ++column) {
        // A dot leaves the place without a house, while 0 is a house that doesn't burn.
        if (words[column] != Nothing) level.fires[column] = numberIn(words[column], 0, MaxFire);
    }
}

void checkWhole(const LevelSource& level) {
    require(level.moves > 0, "the level has no moves");
    require(
        level.weights.size() <= MaxColours && std::reduce(level.weights.begin(), level.weights.end()) == WholeWeight,
        "up to six weights must add up to 10");
    require(std::ranges::any_of(level.fires, [](auto fire) { return fire > 0; }), "no house burns");
    for (const Coord cell : AllCells) {
        require(level.cells[cell].hole || level.fires[cell.column], "a column with a cell has no house");
        // Colour n needs an nth weight, and 0, no colour, always passes. With three weights "G",
        // which is 3, is allowed and "N" is not.
        require(static_cast<size_t>(level.cells[cell].colour) <= level.weights.size(), "a cell's colour has no weight");
    }
}

/// True once the level is complete, which it is with its fires.
bool readLine(LevelSource& level, const Words& words) {
    const std::string& first = words.front();
    const Words rest(words.begin() + 1, words.end());
    // Number 0 means that no level has begun, so real numbers start at 1. A second "level" before
    // "fires" is refused, and so is any other line outside a level.
    require((first == "level") == (level.number == 0), "a level runs from \"level\" to \"fires\"");
    require(!rest.empty(), "the line is too short");
    if (first == "level") {
        level.number = numberIn(rest[0], 1, store::LevelCount);
        level.name = fmt::format("{}", fmt::join(rest.begin() + 1, rest.end(), " "));
    } else if (first == "moves") {
        level.moves = numberIn(rest[0], 1, MostMoves);
    } else if (first == "weights") {
        // Nine at most, so that each weight is one digit: strings() joins them without a
        // separator. As they must add up to 10, at least two are above zero.
        for (const auto& word : rest) level.weights.push_back(numberIn(word, 0, WholeWeight - 1));
    } else if (first == "fires") {
        readFires(level, rest);
        checkWhole(level);
    } else {
        addRow(level, words);
    }
    return first == "fires";
}

std::string formatRow(std::string_view heading, auto wordAt) {
    std::string line = fmt::format("{:6}", heading);
    // Each cell takes three places, so the columns line up. The blanks this leaves at the end of
    // the line are cut.
    for (int column = 0; column < Side; ++column) line += fmt::format("{:3}", wordAt(column));
    return line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
}

std::string formatLevel(const LevelSource& level) {
    std::string text = fmt::format("{}level {} {}\nmoves {}\nweights {}\n", level.comment, level.number, level.name,
                                   level.moves, fmt::join(level.weights, " "));
    int top = 0;
    // Empty rows above the highest cell are left out. A board of nothing but holes still gets row
    // 0.
    for (const Coord cell : AllCells) top = level.cells[cell].hole ? top : std::max(top, cell.row);
    for (int row = top; row >= 0; --row) {
        text += formatRow("", [&](int column) { return formatCell(level.cells[{column, row}]); });
    }
    return text + formatRow("fires", [&](int column) {
               return level.fires[column] ? std::to_string(*level.fires[column]) : Nothing;
           });
}

}  // namespace

LevelStrings LevelSource::strings() const {
    LevelStrings strings{.hex1_3 = "000000", .hex1_4 = "000000", .hex1_5 = fmt::format("{}", fmt::join(weights, ""))};
    strings.hex1 = numberRecord(RecordKind::Moves, moves) + numberRecord(RecordKind::ColourCount, std::ssize(weights));
    for (const Coord at : AllCells) {
        const SourceCell& cell = cells[at];
        // A plain cell, without colour, group or liquid, gets no record, whereas a hole does.
        if (cell == SourceCell{.hole = false}) continue;
        // A record's colour counts only with a group, whichever that is.
        const int group = cell.colour == Type::None ? cell.group : 1;
        strings.hex1 += cellRecord({at, group, static_cast<int>(cell.colour), cell.liquid, cell.hole});
    }
    for (const auto& fire : fires) {
        // Each column adds to both strings: fires of 2, none and 0 add "101" here and "200" below.
        strings.hex1_2 += fire ? '1' : '0';
        strings.hex1_3 += std::to_string(fire.value_or(0));
    }
    return strings;
}

std::string LevelSource::xml() const {
    return strings().toDictionary().toXml();
}

std::vector<LevelSource> parseLevels(std::string_view text) {
    std::vector<LevelSource> levels;
    LevelSource level;
    std::istringstream lines{std::string(text)};
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) try {
            std::istringstream stream(line);
            const Words words(std::istream_iterator<std::string>(stream), {});
            // Comment lines gather in the level being read, so formatLevel puts even those from
            // its middle above its heading.
            if (line.starts_with("//")) {
                level.comment += line + '\n';
            } else if (!words.empty() && readLine(level, words)) {
                // Leaves a fresh level behind, whose number 0 lets the next "level" line in.
                levels.push_back(std::exchange(level, {}));
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    require(level.number == 0, fmt::format("line {}: the last level has no fires", lineNumber));
    return levels;
}

std::string formatLevels(const std::vector<LevelSource>& levels) {
    std::string text;
    for (const LevelSource& level : levels) text += (text.empty() ? "" : "\n") + formatLevel(level);
    return text;
}

std::vector<SourceFile> readSources(const std::filesystem::path& folder) {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        const std::string text = engine::readFile(entry);
        try {
            files.push_back({entry, parseLevels(text)});
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}, {}", entry.path().string(), error.what()));
        }
    }
    // A directory is listed in no set order, so sorting makes the result the same each time.
    std::ranges::sort(files, {}, &SourceFile::path);
    return files;
}

}  // namespace tuner
