/*
 * Carries a dialog from its construction through its arrival to its removal. Layouts that must
 * wait are queued until `onEnter`, and both ways of closing end in `closeWith`, which runs once.
 */
#include "ui/BaseDialog.h"

#include <utility>

namespace game {
namespace {

constexpr ToastStyle PlacedToast{"data/fonts/popinfo.fnt", {80, 40}, 1.2s};
constexpr ToastStyle CentredToast{font::Message, {40, 20}, 1.9s};

}  // namespace

BaseDialog::BaseDialog(int touchPriority)
    : CommonLayer({PlacedToast, CentredToast}), dialogMenu(add(make<Menu>(touchPriority - 1).z(MenuZ))) {
    listenForTouches(touchPriority, Swallow::Yes);
    setModal(true);
}

void BaseDialog::closeLayer() {
    // The target lies one screen height down, so the layer ends just out of view.
    closeWith(easeBackIn(moveTo(0.4s, {0, screen.bottom - screen.top})));
}

void BaseDialog::closeWith(Action departure) {
    // A second call, as from a quick double tap, finds the flag set and starts no second
    // departure.
    if (std::exchange(closing_, true)) return;
    setDeaf(true);
    // Ends a slide-in that is still running. It must come before `run`, or it would stop the
    // departure too.
    stopAllActions();
    run(sequence(fadeOut(0.1s), std::move(departure), removeSelf()));
}

Draft<MenuItem> BaseDialog::closingButton(ButtonArt art, std::function<void()> onward) {
    return button(art, [this, onward = std::move(onward)] {
        // This only starts the departure, so the dialog still exists while `onward` runs.
        closeLayer();
        onward();
    });
}

void BaseDialog::onceArrived(std::function<void()> layOut) {
    if (isOnStage()) return asArrived(layOut);
    onArrival_.push_back(std::move(layOut));
}

void BaseDialog::onEnter() {
    // The list is emptied before the calls, so entering the stage again does not repeat them.
    for (const auto& layOut : std::exchange(onArrival_, {})) asArrived(layOut);
}

void BaseDialog::asArrived(const std::function<void()>& layOut) {
    // `open` has put the dialog at its starting place off the screen. Measured from there,
    // positions would be wrong by that offset, so the layout runs at the origin, where the slide
    // ends.
    const Point entering = position();
    setPosition({});
    layOut();
    setPosition(entering);
}

}  // namespace game
