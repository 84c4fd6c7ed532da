/*
 * Turns the strings of a level into a board and answers questions about it. The numbers are read
 * first, because the colour weights among them steer every later draw; then the map records fix
 * colours, liquids and holes, and the cells still open get a drawn colour. The same weighted draw
 * serves groups of cells, single cells and barrels that are asked for later.
 */
#include "board/Board.h"

#include <algorithm>
#include <map>

#include "board/Records.h"
#include "shell/Random.h"

namespace board {
namespace {

constexpr int WeightBand = 10000;
constexpr int WholeWeight = 10;
constexpr int GroupColourDraws = 21;
constexpr std::size_t FirstFireDigit = 6;

/// Gives each group of cells one colour, if possible another than the group before it has.
class GroupColours {
public:
    // Looks the group up first, so that its later cells get the colour already chosen. The draws
    // are limited because a board with a single colour could never offer a different one.
    Type of(int group, const Board& board) {
        if (const auto known = groupColours_.find(group); known != groupColours_.end()) return known->second;
        for (int draw = 0; draw < GroupColourDraws; ++draw) {
            const Type colour = board.numToType();
            if (colour != lastGroupColour_) return groupColours_[group] = lastGroupColour_ = colour;
        }
        return lastGroupColour_;
    }

private:
    std::map<int, Type> groupColours_;
    Type lastGroupColour_ = Type::None;
};

void readNumbers(Board& board, const LevelStrings& strings) {
    board.moves = strings.moves();
    board.hammers = readNumber(strings.hex1, RecordKind::Hammers);
    board.colourChanges = readNumber(strings.hex1, RecordKind::ColourChanges);
    for (int column = 0; column < Side; ++column) {
        board.columnFlags[column] = readField(strings.hex1_2, column) != 0;
        board.fireLevels[column] = std::min(readField(strings.hex1_3, FirstFireDigit + column), MaxFire);
    }
    // One string packs three fields of two characters each: oil gauge, water gauge and house
    // blood.
    board.oilGaugeCapacity = readField(strings.hex1_4, 0, 2);
    board.waterGaugeCapacity = readField(strings.hex1_4, 2, 2);
    board.levelBlood = readField(strings.hex1_4, 4, 2);
    for (int i = 0; i < MaxColours; ++i) board.colourWeights[i] = readField(strings.hex1_5, i);
}

Type colourOfCode(int code) {
    // A cell whose code lies above MaxColours gets no colour but still counts as fixed, so no
    // colour is drawn for it later.
    return code <= MaxColours ? static_cast<Type>(code) : Type::None;
}

/// Answers which cells got their colour from a record.
Grid<bool> readMapData(Board& board, std::string_view hex1) {
    Grid<bool> fixedByMap;
    GroupColours groups;
    for (const auto text : splitRecords(hex1)) {
        const CellRecord record = readCellRecord(text);
        if (!onBoard(record.cell)) continue;
        Square& square = board.squares[record.cell];
        // The first record that names a group decides the colour, and later ones can't change it.
        // Liquids and holes are taken from every record of the cell.
        if (record.group > 0 && !fixedByMap[record.cell]) {
            // Code 0 leaves the colour open, and the whole group then shares one drawn colour.
            square.colour = record.colourCode == 0 ? groups.of(record.group, board) : colourOfCode(record.colourCode);
            fixedByMap[record.cell] = true;
        }
        if (record.liquid != BarrelType::Plain) square.barrelKind = record.liquid;
        if (record.hole) square.hole = true;
    }
    return fixedByMap;
}

template <class Predicate>
Cells barrelsWhere(const Board& board, Predicate matches) {
    Cells cells;
    for (const Coord cell : AllCells) {
        if (board.squares[cell].hasBarrel() && matches(board.squares[cell])) cells.push_back(cell);
    }
    return cells;
}

}  // namespace

Board Board::generate(const LevelStrings& strings, int colourCount) {
    Board board;
    // Kept to at least 1, as getRandBarrel counts down from this number and uses it as the upper
    // end of a draw.
    board.colourCount = std::clamp(colourCount, 1, MaxColours);
    readNumbers(board, strings);
    const Grid<bool> fixedByMap = readMapData(board, strings.hex1);
    for (const Coord cell : AllCells) {
        Square& square = board.squares[cell];
        if (square.hole) {
            square.colour = Type::None;
        } else if (!fixedByMap[cell]) {
            square.colour = board.numToType();
        }
        // A record may have given a liquid to a cell that turns out to be a hole. The kind is
        // reset so that no liquid stays behind without a barrel.
        if (!square.hasBarrel()) square.barrelKind = BarrelType::Plain;
    }
    return board;
}

Cells Board::barrelsOf(BarrelType kind) const {
    return barrelsWhere(*this, [kind](const Square& square) { return square.barrelKind == kind; });
}

Cells Board::barrelsOf(Type colour) const {
    return barrelsWhere(*this, [colour](const Square& square) { return square.colour == colour; });
}

int Board::lowestRow() const {
    int lowest = Side;
    for (const Coord cell : AllCells) {
        if (isPresent(cell)) lowest = std::min(lowest, cell.row);
    }
    return lowest;
}

// Looking right and up is enough, since every pair of neighbours is met from its left or its lower
// cell.
bool Board::initCheck() const {
    const auto alike = [this](Coord a, Coord b) { return onBoard(b) && squares[a].colour == squares[b].colour; };
    return std::ranges::any_of(AllCells, [&](Coord cell) {
        return squares[cell].hasBarrel() && (alike(cell, cell + Right) || alike(cell, cell + Up));
    });
}

// Walks down from the highest colour, taking each weight's share off the draw until nothing is
// left. With weights 6, 2, 2 and a draw of 30000, colour 3 leaves 10000 and colour 2 brings it
// below 0, so the answer is 2. A colour of weight 0 takes nothing off and is passed over.
int Board::getRandBarrel() const {
    int draw = game::random(1, WholeWeight * WeightBand);
    for (int colour = colourCount; colour >= 1; --colour) {
        draw -= colourWeights[colour - 1] * WeightBand;
        if (draw <= 0) return colour;
    }
    // Reached when the weights of the colours in use add up to less than ten and the draw lies
    // beyond them. Every colour is then equally likely.
    return game::random(1, colourCount);
}

Type Board::getMaxRandType() const {
    return static_cast<Type>(std::ranges::max_element(colourWeights) - colourWeights.begin() + 1);
}

Type Board::getMinRandType() const {
    // Counts an unused colour as a full weight, so it loses to any smaller weight above 0: with 6,
    // 2, 2, 0 the answer is colour 2.
    const auto zeroLast = [](int weight) { return weight > 0 ? weight : WholeWeight; };
    return static_cast<Type>(std::ranges::min_element(colourWeights, {}, zeroLast) - colourWeights.begin() + 1);
}

}  // namespace board
