/*
 * Follows the finger's chain across the board and draws it. dreawLine() either appends a cell or
 * shortens the chain, and then brings the prop preview up to date. cells_ and links_ grow and
 * shrink together, with links_ one shorter as soon as there is a cell. The board is only read
 * here.
 */
#include "play/ChainLine.h"

#include "board/Chain.h"
#include "board/Props.h"
#include "play/PropButton.h"
#include "play/Sounds.h"

namespace game::play {
namespace {

constexpr auto Cross = "menu_6_2001_0326.png";

struct SegmentArt {
    Coord step;
    const char* picture;
};

constexpr SegmentArt Segments[] = {{board::Left, art::LineLeft},
                                   {board::Right, art::LineRight},
                                   {board::Down, art::LineDown},
                                   {board::Up, art::LineUp}};

}  // namespace

ChainLine::ChainLine(Stage stage, BarrelField& barrels)
    : stage_(stage), barrels_(barrels), preview_(stage.host.add(floatingIcon(Prop::Hammer, stage.geometry).hidden())) {}

void ChainLine::dreawLine(Coord cell) {
    if (const auto held = std::ranges::find(cells_, cell); held != cells_.end()) {
        // In a chain A, B, C, D a touch on B finds index 1 and keeps a length of 2, so D and C go.
        // A touch on the last cell removes nothing.
        cutBackTo(held - cells_.begin() + 1);
    } else {
        add(cell);
    }
    setPropDisplay();
}

void ChainLine::clearGroupSquare() {
    cutBackTo(0);
    setPropDisplay();
}

void ChainLine::add(Coord cell) {
    cells_.push_back(cell);
    // The whole chain is judged with the new cell already in it, not just the last pair.
    const bool wrong = !board::isOneColour(stage_.level.board, cells_);
    if (cells_.size() > 1) links_.push_back(addLink(cells_[cells_.size() - 2], cell, wrong));
    // Only a cell with a barrel may be looked up in the field, whose operator[] follows the slot's
    // reference unchecked.
    if (stage_.square(cell).hasBarrel()) barrels_[cell].rotateBarrelAnim();
    playSound(wrong ? sounds::WrongColour : sounds::select(static_cast<int>(cells_.size())));
}

ChainLine::Link ChainLine::addLink(Coord from, Coord to, bool wrong) const {
    const BoardGeometry& geometry = stage_.geometry;
    const Point middle = (geometry.centre(from) + geometry.centre(to)) * 0.5;
    // The two cells must be direct neighbours, since only the four steps in the table have a
    // picture.
    const auto art = std::ranges::find(Segments, to, [from](const SegmentArt& each) { return from + each.step; });

    Link link{stage_.host.add(sprite(art->picture).at(middle).z(depth::Segment))};
    // The picture is stretched along its own direction only, to span the distance between two cell
    // centres without growing thicker.
    if (from.row == to.row) {
        link.segment->setScale(geometry.cellWidth / link.segment->width(), 1);
    } else {
        link.segment->setScale(1, geometry.cellHeight / link.segment->height());
    }
    if (wrong) link.cross = stage_.host.add(sprite(Cross).at(middle).scale(geometry.barrelScaleX, 1).z(depth::Cross));
    return link;
}

void ChainLine::cutBackTo(std::size_t length) {
    for (; cells_.size() > length; cells_.pop_back()) {
        if (stage_.square(cells_.back()).hasBarrel()) barrels_[cells_.back()].rightingBarrelAnim();
        // The first cell has no link. The loop's step still runs after continue, so the cell
        // itself is popped.
        if (links_.empty()) continue;
        links_.back().segment->removeFromParent();
        if (links_.back().cross) links_.back().cross->removeFromParent();
        links_.pop_back();
    }
}

void ChainLine::setPropDisplay() const {
    // An empty chain, as after clearGroupSquare(), must earn nothing, because the preview's place
    // is taken from the last cell.
    const auto earned = board::generateProp(stage_.level, cells_);
    preview_->setVisible(earned.has_value());
    if (!earned) return;
    preview_->setPicture(iconOf(*earned));
    preview_->setPosition(stage_.geometry.point(cells_.back(), 0.2, 1.2));
}

}  // namespace game::play
