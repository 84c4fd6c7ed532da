/*
 * Limits a menu's touches to the scroll view around it, and cancels the tap once a drag along the
 * list reaches the slop.
 */
#include "ui/ScrollMenus.h"

#include <cmath>

namespace game {

Rect ScrollMenu::clipRect() const {
    const ScrollView* view = ScrollView::around(*this);
    return view ? view->worldBox() : Rect();
}

bool ScrollMenu::ccTouchBegan(Point point) {
    touchStart = point;
    dragged_ = false;
    return clipRect().contains(point) && Menu::ccTouchBegan(point);
}

void ScrollMenu::ccTouchMoved(Point point) {
    // Stays set until the next touch, even if the finger comes back.
    dragged_ |= std::abs(along(axis_, point - touchStart)) >= tapSlop;
    dragged_ ? ccTouchCancelled() : Menu::ccTouchMoved(point);
}

void ScrollMenu::ccTouchEnded(Point point) {
    ccTouchMoved(point);
    Menu::ccTouchEnded(point);
}

}  // namespace game
