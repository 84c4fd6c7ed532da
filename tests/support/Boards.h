#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "board/LevelState.h"

namespace support {

/// Rows of cells from the top down to row 0, parted by spaces; what the rows leave out is holes. A cell is
/// r, b, g, n (brown), p or k (black), ? for a drawn colour, _ for no barrel or . for a hole; ~ adds water, * oil.
using Picture = std::vector<std::string>;

/// A level as a test writes it down.
struct Sketch {
    Picture rows;
    std::string fires = "1";  ///< From column 0 on. Every column has a house.
    int moves = 20;
    int colours = 3;
    std::string weights{};
    board::Perks perks{};

    board::LevelStrings strings() const;
    operator board::LevelStrings() const { return strings(); }
    board::LevelState start() const;
};

/// A full board of drawn colours.
Picture fullBoard();

/// The board in the notation above, without the holes on top and on the right.
Picture pictureOf(const board::Board& board);

}  // namespace support

namespace board {

void PrintTo(Coord cell, std::ostream* out);
void PrintTo(const LevelState& level, std::ostream* out);

}  // namespace board
