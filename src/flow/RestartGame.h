#pragma once

#include "flow/StartGame.h"
#include "ui/BaseLayer.h"

namespace game {

/// The bare screen between two games, on which the level-start dialog stands for a retry or for the next game.
class RestartGame : public BaseLayer, public StartGameDelegate {
public:
    static Ref<Scene> scene(const PlayDescriptor& game) { return sceneOf<RestartGame>(game); }

    explicit RestartGame(const PlayDescriptor& game) {
        initBg();
        add(make<StartGame>(*this, game));
    }
};

}  // namespace game
