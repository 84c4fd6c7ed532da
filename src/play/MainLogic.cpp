#include "play/MainLogic.h"

#include <fmt/format.h>

namespace game::play {
namespace {

constexpr auto Tile = "framex21.png";
constexpr int FrameOpacity = 250;

std::string pictureOf(const board::FramePiece& piece) {
    return fmt::format("framex{}.png", piece.picture);
}

}  // namespace

void MainLogic::drawBoard() const {
    const BoardGeometry& geometry = stage_.geometry;
    const Size size = sizeOf(Tile);
    for (const Coord cell : board::AllCells) {
        if (!stage_.level.board.isPresent(cell)) continue;
        const auto tile = sprite(Tile).at(geometry.centre(cell)).z(depth::Tile);
        drawFrame2(cell,
                   *stage_.host.add(tile.scale(geometry.cellWidth / size.width, geometry.cellHeight / size.height)));
    }
}

void MainLogic::drawFrame2(Coord cell, const Node& tile) const {
    const board::CellFrame frame = board::frameAround(stage_.level.board, cell);
    for (const auto& side : frame.sides) drawSide(side, tile);
    for (const auto& corner : frame.outerCorners) addPiece(corner, tile);
}

void MainLogic::drawSide(const board::FramedSide& side, const Node& tile) const {
    const auto along = [&](Size size) { return side.horizontal ? size.width : size.height; };
    const auto addCap = [&](const std::optional<board::FramePiece>& cap) {
        if (cap && cap->visible) addPiece(*cap, tile);
        return cap ? along(sizeOf(pictureOf(*cap))) : 0;
    };
    const double start = addCap(side.firstCap);
    const double length = along(tile.box().size()) - start - addCap(side.lastCap);

    const auto strip = addPiece(side.strip, tile);
    const double stretch = length / along(strip->contentSize());
    strip->setPosition(strip->position() + (side.horizontal ? Point(start, 0) : Point(0, start)));
    strip->setScale(side.horizontal ? stretch : 1, side.horizontal ? 1 : stretch);
}

Ref<Sprite> MainLogic::addPiece(const board::FramePiece& piece, const Node& tile) const {
    return stage_.host.add(sprite(pictureOf(piece))
                               .at(tile.point(piece.at.x, piece.at.y))
                               .anchor({piece.anchor.x, piece.anchor.y})
                               .opacity(FrameOpacity)
                               .z(depth::Frame));
}

}  // namespace game::play
