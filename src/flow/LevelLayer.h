#pragma once

#include "flow/LevelIcon.h"
#include "ui/BaseLayer.h"

namespace game {

/// The level map: the way into every numbered level, and the place where the tutorial and the offers meet the player.
class LevelLayer final : public BaseLayer, public StartGameDelegate, public EverydayGiftsDelegate {
public:
    static Ref<Scene> scene() { return sceneOf<LevelLayer>(); }

    LevelLayer();

    const LevelIcon& icon(int level) const { return *icons_.at(level - 1); }

    void popupWrning(int level) override;
    void runSuccess(int level) override;
    void showDayLibao() override;
    void setUpdateGiftsNum() override { BaseLayer::setUpdateGiftsNum(); }

private:
    void initScrollMenu();
    void tapLevel(int level);

    /// Opens whatever is due on entering the map: at most one offer, calendar or tutorial step.
    void initRaw();
    bool showTutorialStep();
    bool spotlightLevel(int level, int caption);

    Ref<ScrollView> scrollView;
    std::vector<Ref<LevelIcon>> icons_;
    /// The level to pass next; beyond the last when all are passed.
    int currentLevel = 1;
};

}  // namespace game
