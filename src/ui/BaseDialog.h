#pragma once

#include <functional>
#include <vector>

#include "ui/CommonLayer.h"

namespace game {

/// The base of every dialog: a full-screen layer that its opener slides in and dims. While it is shown nothing behind
/// it takes a touch. A subclass builds itself in its constructor, and overrides `ccTouchBegan` to hear of taps beside
/// its buttons.
class BaseDialog : public CommonLayer {
public:
    /// Lifts the dimming, slides the dialog out at the bottom and removes it. From now on it takes no tap.
    void closeLayer();

    bool ccTouchBegan(Point) override { return true; }

protected:
    static constexpr int MenuZ = 4000;
    static constexpr int UsualPriority = -130;

    /// `touchPriority` is that of the dialog itself; its menu is asked just before. A scroll view in it needs a
    /// priority below the dialog's, and below an `UpperMenu`'s if it is to be dragged by its buttons.
    explicit BaseDialog(int touchPriority = UsualPriority);

    /// Closes as `closeLayer` does, but by another way out.
    void closeWith(Action departure);

    /// A button that begins to close the dialog, and then calls `onward`.
    Draft<MenuItem> closingButton(ButtonArt art, std::function<void()> onward);
    /// Lays out what depends on the screen behind, such as a lesson, as it will lie once the dialog has slid in: at
    /// once if the dialog is on the screen, or else as soon as it is put there. Built in the constructor, a lesson
    /// would see nothing behind the dialog: neither the bars nor the words and frames of the screen or dialog below.
    void onceArrived(std::function<void()> layOut);

    const Ref<Menu> dialogMenu;

private:
    void onEnter() final;
    void asArrived(const std::function<void()>& layOut);

    bool closing_ = false;
    std::vector<std::function<void()>> onArrival_;
};

}  // namespace game
