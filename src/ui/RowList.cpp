/*
 * Stacks rows downwards and can hold one gap open among them. Rows have negative y under `rows_`,
 * which is kept at the container's top, so their depths stay the same when the list grows. Each
 * change of length goes through `setLength`, which scrolls to the top.
 */
#include "ui/RowList.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

constexpr Seconds GlideTime = 0.15s;

}  // namespace

RowList::RowList(const Rect& view, const Ref<Node>& rows)
    : ScrollView(Axis::Vertical, view, {view.width, 0}), rows_(container().add(rows)) {
    scrollToTop();
}

void RowList::hang(const Ref<Node>& row, double gap) {
    row->setAnchor(anchor::Top);
    // After a row 50 high, one with a gap of 10 hangs at y -60.
    row->setPosition({contentSize().width / 2, -length_ - gap});
    setLength(length_ + gap + rows_->add(row)->height());
}

void RowList::clear() {
    rows_->removeAllChildren();
    gapHeight_ = 0;
    setLength(0);
}

void RowList::openGapBelow(const Node& row, double height) {
    openGapAt(depthOf(row) + row.height(), height);
}

void RowList::openGapAt(double depth, double height) {
    closeGap();
    gapDepth_ = depth;
    gapHeight_ = height;
    lowerRowsFrom(gapDepth_, height);
}

void RowList::openGapAtFoot(double height) {
    closeGap();
    // With a view 400 high and `height` 150, the foot starts at 250. Of rows 100 high the third,
    // ending at 300, is the first to reach into it, so a gap of 200 opens at depth 200. None opens
    // if the first row already reaches in, or if no row does.
    const double foot = contentSize().height - height;
    const auto& rows = rows_->children();
    const auto below =
        std::ranges::find_if(rows, [foot](const Ref<Node>& row) { return depthOf(*row) + row->height() > foot; });
    if (below == rows.begin() || below == rows.end()) return;
    openGapAt(depthOf(**below), contentSize().height - depthOf(**below));
}

void RowList::closeGap() {
    if (gapHeight_ == 0) return;
    lowerRowsFrom(gapDepth_ + gapHeight_, -gapHeight_);
    gapHeight_ = 0;
}

void RowList::lowerRowsFrom(double depth, double distance) {
    // Read before `setLength` scrolls to the top, so that the view can be put back.
    const double inView = this->depth();
    for (const Ref<Node>& row : rows_->children()) {
        // The leeway of 1 catches a row that misses `depth` only by rounding.
        if (depthOf(*row) > depth - 1) row->setPosition({row->x(), row->y() - distance});
    }
    setLength(length_ + distance);
    scrollToTop(inView);
}

void RowList::setLength(double length) {
    length_ = length;
    container().setContentSize({contentSize().width, length});
    rows_->setPosition({0, length});
    scrollToTop();
}

void RowList::glideTo(double wanted) {
    // The move is relative, so an unfinished glide has to stop before the distance is measured.
    container().stopAllActions();
    container().run(moveBy(GlideTime, {0, wanted - depth()}));
}

void RowList::glideTowards(double wanted) {
    // The outer `max` wins when the list is shorter than the view: 300 in 400 gives 0, not -100.
    glideTo(std::max(0.0, std::min(wanted, length_ - contentSize().height)));
}

}  // namespace game
