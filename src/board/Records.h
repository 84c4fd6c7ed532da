#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/Square.h"

/// The twelve-character records that a level's `hex1` string is made of.
namespace board {

inline constexpr std::size_t RecordLength = 12;

/// The first two digits of a record that holds one of the level's numbers.
enum class RecordKind { ColourCount = 94, ColourChanges = 95, Hammers = 96, Moves = 99 };

/// What a record says about one cell.
struct CellRecord {
    Coord cell;
    int group = 0;       ///< 1-99 fixes the cell's colour; 0 leaves it to chance.
    int colourCode = 0;  ///< 0 the colour drawn for the group, 1-6 that colour, 7-9 no barrel.
    BarrelType liquid = BarrelType::Plain;
    bool hole = false;
};

/// The leading digits of a field. Characters that are missing or no digits read as 0.
int readField(std::string_view text, std::size_t first, std::size_t length = 1);

/// The whole records of `hex1`; a shorter tail is dropped.
std::vector<std::string_view> splitRecords(std::string_view hex1);

bool isRecord(std::string_view record, RecordKind kind);

/// The number in the last record of that kind, 0 without one.
int readNumber(std::string_view hex1, RecordKind kind);

/// The cell may lie off the board: then the record is about something else.
CellRecord readCellRecord(std::string_view record);

/// A value that doesn't fit its digits is written as the nearest one that does.
std::string numberRecord(RecordKind kind, int value);
std::string cellRecord(const CellRecord& record);

}  // namespace board
