/*
 * Finds the item under the finger, shows it pressed while the finger is on it, and activates it
 * when the touch ends there. `press` is the one place that changes `pressed_`, so a menu shows at
 * most one item pressed.
 */
#include "engine/Menu.h"

#include "engine/Caches.h"
#include "engine/Services.h"
#include "engine/TouchDispatcher.h"

namespace engine {
namespace {

/// The front item below `group` that is visible, enabled and under the point. An inner menu minds its own.
Ref<MenuItem> itemAt(const Node& group, Point point) {
    // Goes backwards because later children are drawn in front. What lies below a child is tried
    // before the child itself.
    for (auto child = group.children().rbegin(); child != group.children().rend(); ++child) {
        if (!(*child)->isVisible() || (*child)->isDeaf() || dynamic_cast<const Menu*>(child->get())) continue;
        if (auto inner = itemAt(**child, point)) return inner;
        auto item = std::dynamic_pointer_cast<MenuItem>(*child);
        if (item && item->isEnabled() && item->worldBox().contains(point)) return item;
    }
    return nullptr;
}

}  // namespace

MenuItem::MenuItem(std::string_view normal, std::string_view pressed, std::function<void()> onTap)
    : Sprite(normal), normal_(frame()), pressed_(frameCache().get(pressed)), onTap_(std::move(onTap)) {}

bool Menu::ccTouchBegan(Point point) {
    press(itemAt(*this, point));
    return pressed_ != nullptr;
}

void Menu::ccTouchMoved(Point point) {
    press(itemAt(*this, point));
}

void Menu::ccTouchEnded(Point) {
    // Held here because `press` clears the member and the callback may remove the item. The state
    // is checked again, since it may have changed during the touch.
    const Ref<MenuItem> item = pressed_;
    press(nullptr);
    if (item && isEnabled() && item->isEnabled() && TouchDispatcher::canReach(*item)) item->activate();
}

void Menu::press(Ref<MenuItem> item) {
    if (pressed_) pressed_->setPressed(false);
    pressed_ = std::move(item);
    if (pressed_) pressed_->setPressed(true);
}

}  // namespace engine
