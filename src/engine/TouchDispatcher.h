#pragma once

#include "engine/Layer.h"

namespace engine {

/// Offers the finger to the listening layers, and tells those that claimed it the rest of its way.
class TouchDispatcher {
public:
    void add(Layer& layer);
    void remove(Layer& layer) { std::erase(listeners_, &layer); }

    void began(Point point);
    void moved(Point point);
    void ended(Point point);
    void cancelled();

    /// Whether a touch can reach the node at all: it is shown, not deaf, and not behind a modal node.
    static bool canReach(const Node& node);

private:
    std::vector<Layer*> listeners_;
    std::vector<Ref<Layer>> claimants_;
};

}  // namespace engine
