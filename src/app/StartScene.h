#pragma once

#include "ui/Widgets.h"

namespace game {

/// The title. Its button leads to the level map, the first time by way of a comic.
class StartScene : public ColourLayer {
public:
    static Ref<Scene> scene() { return sceneOf<StartScene>(); }

    StartScene();

private:
    void startGame();
    /// Slides a panel of the comic in, its top edge at `top`, and goes on from there.
    void animStart(std::size_t index, double top);

    Ref<Menu> title_;
};

}  // namespace game
