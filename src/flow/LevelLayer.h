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

    double iconHeight() const;
    /// Sets the rows this far apart, and scrolls to show the current level a few rows below the first in view.
    void layRows(double height);
    /// While a lesson points on the map, its rows stand wider apart, so that the arrow crosses no other level.
    void spreadRows();
    /// Scrolls by less than half a row, so that the gap between two rows lies right above the bottom bar, where the
    /// arrow of a lesson points down at a button.
    void openGapAboveBar();

    Ref<ScrollView> scrollView;
    std::vector<Ref<LevelIcon>> icons_;
    /// From one row's foot to the next's, as the map has them but while a lesson points on it.
    double rowHeight = 0;
    /// As they stand now, and the foot of the first row in the scrolling content.
    double scrolledRow = 0;
    double firstFoot = 0;
    /// The level to pass next; beyond the last when all are passed.
    int currentLevel = 1;
};

}  // namespace game
