/*
 * Opens dialogs and shows toasts over a layer, and makes its spotlight on demand. A dialog is
 * placed off the screen, added as a child, slid to the origin and then dimmed.
 */
#include "ui/CommonLayer.h"

#include "ui/BaseDialog.h"
#include "ui/BaseLayer.h"

namespace game {

void CommonLayer::open(const Ref<BaseDialog>& dialog, const Entrance& entrance) {
    // Indexed by `Entrance::From`, so the order must stay top, right, bottom.
    const Point starts[]{{0, screen.top}, {screen.right, 0}, {0, screen.bottom - screen.top}};
    // Set before `add`, because a dialog entering the stage saves this position and restores it
    // after its layouts.
    dialog->setPosition(starts[entrance.from]);
    dialog->setZ(entrance.z);
    add(dialog)->run(sequence(entrance.ease(moveTo(entrance.slide, {0, 0})), fadeTo(entrance.dimTime, entrance.dim)));
}

void CommonLayer::alertPrompt(Point point, Point anchor, const std::string& text) {
    // Starts lower by the rise, so that the toast ends at `point`.
    Toast::show(*this, text, toasts_.placed, point - Point(0, Toast::promptRise), anchor);
}

void CommonLayer::alertPrompt2(const std::string& text) {
    Toast::show(*this, text, toasts_.centred, screen.centre, anchor::Centre);
}

Spotlight& CommonLayer::spotlight() {
    if (spotlight_) return *spotlight_;
    spotlight_ = add(make<Spotlight>());
    // Goes up through the parents, so a dialog's spotlight also avoids the bars of the screen
    // below. This happens once, when the spotlight is made; parents gained later are not asked.
    for (const Node* layer = this; layer; layer = layer->parent()) {
        if (const auto* common = dynamic_cast<const CommonLayer*>(layer)) common->keepClear(*spotlight_);
    }
    return *spotlight_;
}

void CommonLayer::keepClearOfOpener() {
    // A dialog under construction has no parent yet, so the walk in `spotlight` cannot find the
    // screen; it is asked directly here.
    if (const CommonLayer* opener = BaseLayer::current(); opener && opener != this) opener->keepClear(spotlight());
}

}  // namespace game
