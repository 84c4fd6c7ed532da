/*
 * Keeps layers that listen for touches registered with the dispatcher while they are on stage, and
 * paints colour layers.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    setContentSize(director().screenSize());
}

void Layer::listenForTouches(int priority, Swallow swallow) {
    priority_ = priority;
    swallow_ = swallow;
    if (isOnStage()) stageChanged();
}

void Layer::stageChanged() {
    if (!priority_) return;
    // Removed first, so that a layer already on stage isn't listed twice when its priority
    // changes.
    touchDispatcher().remove(*this);
    if (isOnStage()) touchDispatcher().add(*this);
}

ColourLayer::ColourLayer(Colour colour) {
    setTint({colour.red, colour.green, colour.blue});
    setOpacity(colour.alpha);
    setFadesChildren(false);
}

void ColourLayer::draw(const Canvas& canvas) const {
    canvas.fill(inside(), tint());
}

}  // namespace engine
