#include "play/BoardGeometry.h"

#include <algorithm>

#include "play/GameLogic.h"
#include "play/Gauge.h"
#include "play/Street.h"

namespace game::play {
namespace {

constexpr double PlayArtWidth = 640;
/// The share of the column's width that is kept left of the board for the gauges.
constexpr double LeftBandShare = 0.14;
/// Beside the gauges the board's left edge reaches this far into their band, and its right edge stops this far short
/// of the column's: together they make its cells a little wider than the room right of the band.
constexpr double ReachIntoLeftBand = 17;
constexpr double RoomRightOfBoard = 10;
/// Between the board's top row and the top of the screen, in art points, for the head-up display.
constexpr double RoomForHud = 200;
/// How far above the board's top row a finger may stray and keep its chain.
constexpr double ReachAbove = 20;
/// Each burning house sets the street this much lower, to keep its flames clear of the board's lowest row.
constexpr double RoomForFlames = 2.0;
/// Liquid that reaches the street ends this many house heights under the board's lowest row, and this many art
/// points above that.
constexpr double FlowBaseDepth = 1.2;
constexpr double FlowBaseRise = 10;

/// The middle of the columns that have a cell or a house, in columns from the left edge of column 0.
double middleOfShownColumns(const board::Board& board) {
    int first = board::Side;
    int last = -1;
    for (const board::Coord cell : board::AllCells) {
        if (!board.isPresent(cell) && !board.columnFlags[cell.column]) continue;
        first = std::min(first, cell.column);
        last = std::max(last, cell.column);
    }
    return last < first ? board::Side / 2.0 : (first + last + 1) / 2.0;
}

}  // namespace

BoardGeometry::BoardGeometry(const board::Board& board) {
    const Size barrel = sizeOf(GameLogic::getDisplayBarrel({board::Type::Red}));
    playScale = screen.column.width / PlayArtWidth;
    leftBand = screen.column.width * LeftBandShare;
    cellWidth = (screen.column.width - leftBand + (ReachIntoLeftBand - RoomRightOfBoard)) / board::Side;
    cellHeight = barrel.height;
    barrelScaleX = cellWidth / barrel.width;
    // Beside the gauges the board keeps to the right. Before they open, what it shows stands in the middle.
    const double originX = anyGaugeInSight() ? screen.column.x + leftBand - ReachIntoLeftBand
                                             : screen.column.centre().x - middleOfShownColumns(board) * cellWidth;
    boardOrigin = {originX, screen.top - board::Side * cellHeight - screen.artScale * RoomForHud};
    boardBottomY = point({0, board.lowestRow()}, 0, 0).y;

    const auto burning = std::ranges::count_if(board.fireLevels, [](int fire) { return fire > 0; });
    houseHeight = Street::heightInLineUp() + RoomForFlames * static_cast<double>(burning);
    flowBaseY = boardBottomY - houseHeight * FlowBaseDepth + screen.artScale * FlowBaseRise;
}

Point BoardGeometry::point(board::Coord cell, double across, double up) const {
    return boardOrigin + Point((cell.column + across) * cellWidth, (cell.row + up) * cellHeight);
}

std::optional<board::Coord> BoardGeometry::cellAt(Point point) const {
    const double column = (point.x - boardOrigin.x) / cellWidth;
    const double row = (point.y - boardOrigin.y) / cellHeight;
    if (!(column > 0 && column < board::Side && row > 0 && row < board::Side)) return std::nullopt;
    return board::Coord{static_cast<int>(column), static_cast<int>(row)};
}

bool BoardGeometry::cancelsChain(Point point) const {
    const Point offset = point - boardOrigin;
    return std::min(offset.x, offset.y) < -cellWidth / 2 || offset.y > board::Side * cellHeight + ReachAbove;
}

}  // namespace game::play
