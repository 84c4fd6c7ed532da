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
    /// Opens room of this height under `row`, in place of any other, and keeps the view where it is.
    void openGapBelow(const Node& row, double height);
    /// The same above the first row.
    void openGapAtTop(double height) { openGapAt(0, height); }
    /// The same below the lowest row that leaves room of `height` at the foot of the view, from the top of the list.
    void openGapAtFoot(double height);
    /// Closes it again, so that the rows hang one under the other.
    void closeGap();

    /// The depth that is at the top of the view.
    double depth() const { return contentOffset().y + length_ - contentSize().height; }
    static double depthOf(const Node& row) { return -row.y(); }
    /// Scrolls there smoothly, even beyond the list's end.
    void glideTo(double wanted);
    /// The same, as far as the list's ends allow.
    void glideTowards(double wanted);

private:
    void hang(const Ref<Node>& row, double gap);
    void openGapAt(double depth, double height);
    void setLength(double length);
    /// Moves the rows from `depth` down by `distance`, and the list's end with them.
    void lowerRowsFrom(double depth, double distance);

    Ref<Node> rows_;
    double length_ = 0;
    double gapDepth_ = 0;
    double gapHeight_ = 0;
};

}  // namespace game
