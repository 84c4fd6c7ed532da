#pragma once

#include "engine/ScrollView.h"
#include "ui/Widgets.h"

namespace game {

/// A list that scrolls up and down, of rows that hang one under the other. Depths are measured from its top.
class RowList : public ScrollView {
public:
    /// `rows` becomes the parent of the rows: a scroll menu, if they have buttons.
    explicit RowList(const Rect& view, const Ref<Node>& rows = make<Node>());

    /// Centres the row `gap` below the last one.
    template <class T>
    Ref<T> append(const Draft<T>& row, double gap = 0) {
        hang(row, gap);
        return row;
    }
    void clear();

    /// The depth that is at the top of the view.
    double depth() const { return contentOffset().y + length_ - contentSize().height; }
    static double depthOf(const Node& row) { return -row.y(); }
    /// Empty room of `height` right below `row`, the rows under it pushed down, in place of any other gap.
    void openGapBelow(const Node& row, double height);
    /// The same below the lowest row that leaves room of `height` at the foot of the view, from the top of the list.
    void openGapAtFoot(double height);
    /// Closes the gap, if one is open.
    void closeGap();
    /// Scrolls there smoothly, even beyond the list's end.
    void glideTo(double wanted);
    /// The same, as far as the list's ends allow.
    void glideTowards(double wanted);

private:
    void hang(const Ref<Node>& row, double gap);
    void setLength(double length);
    void moveRowsBelowGap(double by);

    struct Gap {
        std::size_t firstBelow = 0;
        double height = 0;
    };

    Ref<Node> rows_;
    double length_ = 0;
    Gap gap_;
};

}  // namespace game
