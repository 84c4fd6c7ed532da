/*
 * Reads and writes fixed-width records by character position. Everything that reads goes through
 * `readField`, which answers 0 where it finds no digits, so damaged text gives numbers and not
 * errors. The writers pad to `RecordLength`, because `splitRecords` finds the next record by
 * counting characters alone.
 */
#include "board/Records.h"

#include <fmt/format.h>

#include <algorithm>

namespace board {
namespace {

constexpr std::size_t ValueStart = 2;

std::size_t valueDigits(RecordKind kind) {
    return kind == RecordKind::ColourCount ? 1 : 3;
}

// Digits above the last known liquid would make an invalid enum value, so they read as plain.
BarrelType liquidOf(int digit) {
    return digit <= static_cast<int>(BarrelType::Oil) ? static_cast<BarrelType>(digit) : BarrelType::Plain;
}

}  // namespace

int readField(std::string_view text, std::size_t first, std::size_t length) {
    int value = 0;
    // `substr` throws if it starts past the end, so the start is held to the text's size.
    for (const char digit : text.substr(std::min(first, text.size()), length)) {
        if (digit < '0' || digit > '9') break;
        value = value * 10 + (digit - '0');
    }
    return value;
}

std::vector<std::string_view> splitRecords(std::string_view hex1) {
    std::vector<std::string_view> records;
    for (; hex1.size() >= RecordLength; hex1.remove_prefix(RecordLength)) {
        records.push_back(hex1.substr(0, RecordLength));
    }
    return records;
}

bool isRecord(std::string_view record, RecordKind kind) {
    return readField(record, 0, ValueStart) == static_cast<int>(kind);
}

int readNumber(std::string_view hex1, RecordKind kind) {
    int value = 0;
    for (const auto record : splitRecords(hex1)) {
        // Keeps going after a match, so that a later record overrides an earlier one.
        if (isRecord(record, kind)) value = readField(record, ValueStart, valueDigits(kind));
    }
    return value;
}

CellRecord readCellRecord(std::string_view record) {
    return {.cell = {readField(record, 0), readField(record, 1)},
            .group = readField(record, 2, 2),
            .colourCode = readField(record, 4),
            .liquid = liquidOf(readField(record, 5)),
            .hole = readField(record, 6) == 1};
}

std::string numberRecord(RecordKind kind, int value) {
    const std::size_t digits = valueDigits(kind);
    // The limit matches the digits read back: 1200 moves are written as 999, and a colour count of
    // 12 as 9.
    const int largest = digits == 1 ? 9 : 999;
    auto record = fmt::format("{}{:0{}}", static_cast<int>(kind), std::clamp(value, 0, largest), digits);
    record.resize(RecordLength, '0');
    return record;
}

// Mirrors the positions in `readCellRecord`: column 2, row 5, group 7 and colour code 3 begin the
// record as `25073`. Apart from the two-digit group, each value must have one digit, or the record
// grows and shifts those after it.
std::string cellRecord(const CellRecord& record) {
    return fmt::format("{}{}{:02}{}{}{:d}00000", record.cell.column, record.cell.row, record.group, record.colourCode,
                       static_cast<int>(record.liquid), record.hole);
}

}  // namespace board
