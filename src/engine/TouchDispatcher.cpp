/*
 * Gives a touch to the layers that claim it. Listeners are offered its beginning in order of
 * priority, and the later calls go to the claimants alone. Moves and the end test reachability
 * again, so a modal node that appears in mid-touch cuts off the layers outside it.
 */
#include "engine/TouchDispatcher.h"

#include <utility>

#include "engine/Director.h"
#include "engine/Services.h"

namespace engine {
namespace {

// Searches the last child first and the node itself after its children, so a modal nested in
// another one wins. A hidden node takes its whole subtree out of the search.
const Node* frontModal(const Node& node) {
    if (!node.isVisible()) return nullptr;
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (const Node* modal = frontModal(**child)) return modal;
    }
    return node.isModal() ? &node : nullptr;
}

}  // namespace

bool TouchDispatcher::canReach(const Node& node) {
    if (!director().takesInput() || !node.isOnStage() || !node.isShown() || node.isDeaf()) return false;
    const Node* modal = frontModal(*director().runningScene());
    return !modal || node.isWithin(*modal);
}

void TouchDispatcher::add(Layer& layer) {
    // Ascending by priority. `lower_bound` puts a newcomer before its equals, so the latest of
    // them is asked first.
    listeners_.insert(std::ranges::lower_bound(listeners_, layer.priority_, {}, &Layer::priority_), &layer);
}

// A handler may add and remove listeners, so these walk over copies. The release pool keeps the removed alive.

void TouchDispatcher::began(Point point) {
    cancelled();
    for (Layer* layer : std::vector(listeners_)) {
        if (!layer->isTouchEnabled() || !canReach(*layer) || !layer->ccTouchBegan(point)) continue;
        claimants_.push_back(std::static_pointer_cast<Layer>(layer->shared_from_this()));
        if (layer->swallow_ == Swallow::Yes) break;
    }
}

void TouchDispatcher::moved(Point point) {
    for (const auto& layer : std::vector(claimants_)) {
        if (canReach(*layer)) layer->ccTouchMoved(point);
    }
}

void TouchDispatcher::ended(Point point) {
    // The list is emptied before any handler runs, so a handler that starts or cancels a touch
    // does not reach these claimants a second time.
    for (const auto& layer : std::exchange(claimants_, {})) {
        if (canReach(*layer)) {
            layer->ccTouchEnded(point);
        } else if (layer->isOnStage()) {
            layer->ccTouchCancelled();
        }
    }
}

void TouchDispatcher::cancelled() {
    for (const auto& layer : std::exchange(claimants_, {})) {
        if (layer->isOnStage()) layer->ccTouchCancelled();
    }
}

}  // namespace engine
