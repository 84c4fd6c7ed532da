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
    row->setPosition({contentSize().width / 2, -length_ - gap});
    setLength(length_ + gap + rows_->add(row)->height());
}

void RowList::clear() {
    rows_->removeAllChildren();
    setLength(0);
}

void RowList::setLength(double length) {
    length_ = length;
    container().setContentSize({contentSize().width, length});
    rows_->setPosition({0, length});
    scrollToTop();
}

void RowList::openGapBelow(const Node& row, double height) {
    closeGap();
    const auto& rows = rows_->children();
    const auto found = std::ranges::find_if(rows, [&row](const Ref<Node>& each) { return each.get() == &row; });
    gap_.firstBelow = static_cast<std::size_t>(found - rows.begin()) + 1;
    moveRowsBelowGap(height);
}

void RowList::openGapAtFoot(double height) {
    closeGap();
    const double foot = contentSize().height - height;
    const auto& rows = rows_->children();
    const auto below =
        std::ranges::find_if(rows, [foot](const Ref<Node>& row) { return depthOf(*row) + row->height() > foot; });
    if (below == rows.begin() || below == rows.end()) return;
    openGapBelow(**std::prev(below), contentSize().height - depthOf(**below));
}

void RowList::closeGap() {
    if (gap_.height != 0) moveRowsBelowGap(-gap_.height);
}

void RowList::moveRowsBelowGap(double by) {
    const auto& rows = rows_->children();
    for (std::size_t index = gap_.firstBelow; index < rows.size(); ++index) {
        rows[index]->setPosition({rows[index]->x(), rows[index]->y() - by});
    }
    gap_.height += by;
    setLength(length_ + by);
}

void RowList::glideTo(double wanted) {
    container().stopAllActions();
    container().run(moveBy(GlideTime, {0, wanted - depth()}));
}

void RowList::glideTowards(double wanted) {
    glideTo(std::max(0.0, std::min(wanted, length_ - contentSize().height)));
}

}  // namespace game
