#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace board {

/// Columns and rows of the board; also the number of houses below it.
inline constexpr int Side = 8;
inline constexpr int MaxColours = 6;
inline constexpr int MaxFire = 6;

/// A barrel's colour. The numbers are those of the level strings.
enum class Type : std::uint8_t { None, Red, Blue, Green, Brown, Purple, Black };

/// What a barrel carries. The numbers are those of the level strings.
enum class BarrelType : std::uint8_t { Plain, Water, Oil };

/// A cell's place: column from the left, row from the bottom.
struct Coord {
    int column = 0;
    int row = 0;

    friend constexpr bool operator==(Coord, Coord) = default;
    friend constexpr Coord operator+(Coord a, Coord b) { return {a.column + b.column, a.row + b.row}; }
};

using Cells = std::vector<Coord>;

inline constexpr Coord Left{-1, 0};
inline constexpr Coord Right{1, 0};
inline constexpr Coord Up{0, 1};
inline constexpr Coord Down{0, -1};
inline constexpr std::array Neighbours{Down, Up, Right, Left};

constexpr bool onBoard(Coord cell) {
    return cell.column >= 0 && cell.column < Side && cell.row >= 0 && cell.row < Side;
}

/// Every cell, column by column from the left and upwards within a column.
inline constexpr auto AllCells = [] {
    std::array<Coord, Side * Side> cells;
    for (int i = 0; i < Side * Side; ++i) cells[i] = {i / Side, i % Side};
    return cells;
}();

/// One value for each cell.
template <class T>
class Grid {
public:
    T& operator[](Coord cell) { return values_[cell.column][cell.row]; }
    const T& operator[](Coord cell) const { return values_[cell.column][cell.row]; }
    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::array<std::array<T, Side>, Side> values_{};
};

/// One cell. Only a cell with a barrel has a colour or a liquid.
struct Square {
    Type colour = Type::None;
    BarrelType barrelKind = BarrelType::Plain;
    bool hole = false;

    bool hasBarrel() const { return colour != Type::None; }
    friend bool operator==(const Square&, const Square&) = default;
};

}  // namespace board
