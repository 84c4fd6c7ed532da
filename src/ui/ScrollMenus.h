#pragma once

#include "engine/ScrollView.h"
#include "ui/Widgets.h"

namespace game {

/// A menu in a scroll view's container. It takes only touches that begin inside the view, and a drag along the list
/// is no tap.
class ScrollMenu : public Menu {
public:
    bool ccTouchBegan(Point point) override;
    void ccTouchMoved(Point point) override;
    void ccTouchEnded(Point point) override;

protected:
    ScrollMenu(Axis axis, int priority) : Menu(priority), axis_(axis) {}

    static constexpr int BehindScrollView = 1;

private:
    static constexpr double tapSlop = 15;

    /// On the screen: the box of the scroll view that the menu is in, or nothing.
    Rect clipRect() const;

    Axis axis_;
    Point touchStart;
    bool dragged_ = false;
};

/// For a list that scrolls sideways.
class HorizMenu : public ScrollMenu {
public:
    HorizMenu() : ScrollMenu(Axis::Horizontal, BehindScrollView) {}
};

/// For a list that scrolls up and down on a screen.
class MyMenu : public ScrollMenu {
public:
    MyMenu() : ScrollMenu(Axis::Vertical, BehindScrollView) {}
};

/// For a list in a dialog: it is asked before the dialog, which swallows every touch.
class UpperMenu : public ScrollMenu {
public:
    static constexpr int Priority = -138;

    UpperMenu() : ScrollMenu(Axis::Vertical, Priority) {}
};

}  // namespace game
