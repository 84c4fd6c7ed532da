#pragma once

#include "ui/BaseLayer.h"

namespace game {

/// The bare screen that shows the result of a skipped level. The skip was stored when it was paid.
class SuccessLayer : public BaseLayer, public SuccessDialogDelegate, public StartGameDelegate {
public:
    static Ref<Scene> scene(int level) { return sceneOf<SuccessLayer>(level); }

    explicit SuccessLayer(int level);

    void toBack() override;
    void toNext() override;

private:
    int skippedLevel;
};

}  // namespace game
