#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace engine {

/// A button: a picture that changes while it is pressed. It takes taps anywhere below a menu.
class MenuItem : public Sprite {
public:
    MenuItem(std::string_view normal, std::string_view pressed, std::function<void()> onTap);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setPressed(bool pressed) { setFrame(pressed ? pressed_ : normal_); }
    void activate() const { onTap_(); }

private:
    Frame normal_;
    Frame pressed_;
    std::function<void()> onTap_;
    bool enabled_ = true;
};

/// Turns touches into taps on the items below it, however deeply they are nested. It swallows what it takes.
class Menu : public Layer {
public:
    static constexpr int DefaultPriority = -128;

    explicit Menu(int priority = DefaultPriority) { listenForTouches(priority, Swallow::Yes); }

    void setEnabled(bool enabled) { setTouchEnabled(enabled); }
    bool isEnabled() const { return isTouchEnabled(); }

    bool ccTouchBegan(Point point) override;
    void ccTouchMoved(Point point) override;
    void ccTouchEnded(Point point) override;
    void ccTouchCancelled() override { press(nullptr); }

private:
    void press(Ref<MenuItem> item);

    Ref<MenuItem> pressed_;
};

}  // namespace engine
