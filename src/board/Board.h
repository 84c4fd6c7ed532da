#pragma once

#include "board/LevelStrings.h"
#include "board/Square.h"

namespace board {

/// The grid of a level, and the numbers that the level starts with.
struct Board {
    Grid<Square> squares;
    int moves = 0;
    int hammers = 0;
    int colourChanges = 0;
    std::array<int, Side> fireLevels{};
    int waterGaugeCapacity = 0;
    int oilGaugeCapacity = 0;
    int levelBlood = 0;
    int colourCount = 2;
    std::array<int, MaxColours> colourWeights{};  ///< In tenths.
    std::array<bool, Side> columnFlags{};         ///< A house stands under the column.

    /// Decodes the strings and draws a colour for every cell that they leave open.
    static Board generate(const LevelStrings& strings, int colourCount);

    const Square& getSquare(Coord cell) const { return squares[cell]; }
    /// On the board and not a hole.
    bool isPresent(Coord cell) const { return onBoard(cell) && !squares[cell].hole; }
    /// Takes the barrel out of a cell.
    void del(Coord cell) { squares[cell] = {}; }

    /// The cells with such a barrel, in the order of `AllCells`.
    Cells barrelsOf(BarrelType kind) const;
    Cells barrelsOf(Type colour) const;
    /// The lowest row that isn't all holes; `Side` if there is none.
    int lowestRow() const;
    /// Whether any chain can be drawn.
    bool initCheck() const;

    /// Draws the colour of a new barrel by the weights: its number, or the colour itself.
    int getRandBarrel() const;
    Type numToType() const { return static_cast<Type>(getRandBarrel()); }
    /// The colour of the largest weight, and that of the smallest above 0. The first wins a tie.
    Type getMaxRandType() const;
    Type getMinRandType() const;

    friend bool operator==(const Board&, const Board&) = default;
};

}  // namespace board
