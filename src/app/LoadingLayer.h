#pragma once

#include "ui/LoadingOverlay.h"

namespace game {

/// The first scene: two splashes, then the save, the atlases and the global state, a piece with every tick.
class LoadingLayer : public Layer {
public:
    static Ref<Scene> scene() { return sceneOf<LoadingLayer>(); }

    LoadingLayer();

private:
    void showSecondSplash();
    void startTicks();
    void load(int tick);
    static void excuteDataBase();
    static void startData();

    Ref<Node> splash_;
    Ref<LoadingOverlay> overlay_;
    int tick_ = 0;
};

}  // namespace game
