/*
 * Draws the still parts of the play screen: the backdrop, a hill below the board, and the tiles
 * with their frame. drawBoard goes through the present cells and hands each finished tile to
 * drawFrame2, which places the frame pieces relative to that tile. The frame lies one layer below
 * the tiles, so a tile covers what reaches under it.
 */
#include "play/MainLogic.h"

#include <fmt/format.h>

namespace game::play {
namespace {

constexpr auto Tile = "framex21.png";
constexpr auto Hill = "hill.png";
constexpr int FrameOpacity = 250;

// From the middle of the background down to where its meadow begins, and to where the hill's foot ends.
constexpr double MeadowDrop = 300;
constexpr double HillFootDrop = 440;
/// The houses' roofs may reach this far above the ground.
constexpr double RoofsAboveGround = 50;

std::string pictureOf(const board::FramePiece& piece) {
    return fmt::format("framex{}.png", piece.picture);
}

}  // namespace

void MainLogic::initBg2() const {
    stage_.host.add(backdrop().z(depth::Background));
    const double crest = stage_.geometry.boardBottomY;
    // With the screen's centre at 480 and an art scale of 1 the limit is 230: a board that ends
    // there or lower gets no hill.
    if (crest <= screen.centre.y - MeadowDrop * screen.artScale + RoofsAboveGround) return;
    const Point foot = screen.centre - Point(0, HillFootDrop * screen.artScale);
    const auto hill = sprite(Hill).at(foot).anchor(anchor::Bottom).z(depth::Background);
    // Width and height are stretched separately, so that the hill's top meets the board's bottom
    // edge exactly.
    stage_.host.add(hill.scale(screen.right / hill->width(), (crest - foot.y) / hill->height()));
}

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
        // An invisible cap is not drawn but still takes up its length, so the strip leaves its
        // place free.
        return cap ? along(sizeOf(pictureOf(*cap))) : 0;
    };
    const double start = addCap(side.firstCap);
    const double length = along(tile.box().size()) - start - addCap(side.lastCap);

    const auto strip = addPiece(side.strip, tile);
    // On a tile 80 wide with caps of 10 at both ends, a strip 20 wide has 60 to fill: it is
    // stretched by 3 and moved 10 to the right.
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
