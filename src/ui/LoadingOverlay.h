#pragma once

#include "ui/Widgets.h"

namespace game {

/// The word that something is loading, in the middle of the screen, and a dot that walks beside it.
class LoadingBar : public Node {
public:
    static constexpr int Z = 8765532;

    LoadingBar();

    /// The dot has six places, and takes the next with every tick.
    void setLoadingDotPosition(int tick);

protected:
    const Ref<Sprite> bar_;

private:
    Ref<Sprite> dot_;
};

/// The loading bar on the title's picture, with a tip. It covers its owner, which takes no touch from then on.
class LoadingOverlay : public LoadingBar {
public:
    /// With the tip after the one shown last.
    LoadingOverlay();
    explicit LoadingOverlay(int tip);
};

}  // namespace game
