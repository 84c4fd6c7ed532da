/*
 * Translates between boards written as text and the game's own data. Sketch::strings encodes the
 * rows cell by cell through recordOf, and start generates a level from them; pictureOf goes the
 * other way through wordOf. Both directions use the same letter tables, so a change to these
 * alters what tests write as well as what they read.
 */
#include "support/Boards.h"

#include <fmt/ranges.h>

#include <sstream>

#include "board/Records.h"

namespace support {
namespace {

using namespace board;

// A letter's index is its colour code, from r at 1 to k at 6. Index 0 means no barrel on a square,
// but a record has NoBarrel for that.
constexpr std::string_view Colours = "_rbgnpk";
constexpr std::string_view Liquids = " ~*";
constexpr int NoBarrel = 7;

CellRecord recordOf(Coord cell, const std::string& word) {
    CellRecord record{.cell = cell, .hole = word == "."};
    // Neither ? nor . is in the table, so their records keep the default group and colour. For
    // "b*" the colour is 2 and the liquid is 2.
    if (const auto colour = Colours.find(word[0]); colour != std::string_view::npos) {
        record.group = 1;
        record.colourCode = colour == 0 ? NoBarrel : static_cast<int>(colour);
    }
    if (word.size() > 1) record.liquid = static_cast<BarrelType>(Liquids.find(word[1]));
    return record;
}

std::string wordOf(const Square& square) {
    std::string word(1, square.hole ? '.' : Colours[static_cast<int>(square.colour)]);
    if (square.barrelKind != BarrelType::Plain) word += Liquids[static_cast<int>(square.barrelKind)];
    return word;
}

}  // namespace

LevelStrings Sketch::strings() const {
    std::string records = numberRecord(RecordKind::Moves, moves) + numberRecord(RecordKind::ColourCount, colours);
    for (int row = 0; row < Side; ++row) {
        // Text runs from the top down, records from row 0 up. Of three lines, row 0 reads the last
        // and row 2 the first; from row 3 on the text is empty and yields holes, as does a line
        // that ends early.
        std::istringstream words(row < std::ssize(rows) ? rows[rows.size() - 1 - row] : "");
        for (int column = 0; column < Side; ++column) {
            std::string word;
            records += cellRecord(recordOf({column, row}, words >> word ? word : "."));
        }
    }
    return withPerks({records, "11111111", "000000" + fires, "", weights}, perks);
}

LevelState Sketch::start() const {
    return LevelState(Board::generate(strings(), colours));
}

Picture fullBoard() {
    return Picture(Side, "? ? ? ? ? ? ? ?");
}

Picture pictureOf(const Board& board) {
    Picture rows;
    for (int row = Side - 1; row >= 0; --row) {
        std::vector<std::string> words;
        for (int column = 0; column < Side; ++column) words.push_back(wordOf(board.getSquare({column, row})));
        while (!words.empty() && words.back() == ".") words.pop_back();
        // Empty rows are left out only above the first row that has something. Further down they
        // stay as empty strings, or the rows above them would slip down.
        if (!words.empty() || !rows.empty()) rows.push_back(fmt::format("{}", fmt::join(words, " ")));
    }
    return rows;
}

}  // namespace support

namespace board {

void PrintTo(Coord cell, std::ostream* out) {
    *out << fmt::format("({}, {})", cell.column, cell.row);
}

void PrintTo(const LevelState& level, std::ostream* out) {
    *out << fmt::format("\n{}\nfires {}, moves {}, props {}/{}, gauges {}/{}, turn {}\n",
                        fmt::join(support::pictureOf(level.board), "\n"), level.fires, level.bouts, level.hammerCount,
                        level.chColorCount, level.waterGaugePoints, level.oilGaugeCount, level.turns);
}

}  // namespace board
