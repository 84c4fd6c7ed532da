#pragma once

#include <map>

#include "strategy/exploration/PositionRow.h"
#include "strategy/exploration/ProbePanel.h"
#include "ui/BaseLayer.h"
#include "ui/Lesson.h"

namespace game {

/// The exploration screen: probes for cities and guards above, and below them the three city positions, where a found
/// city waits until its battles are won.
class ProbeCityLayer : public BaseLayer, public StartGameDelegate, private PositionRowDelegate {
public:
    ProbeCityLayer();
    static Ref<Scene> scene() { return sceneOf<ProbeCityLayer>(); }

    const ProbePanel& panel() const { return *panel_; }
    const PositionRow& row(int positionId) const { return *rows_.at(positionId); }

private:
    void initSearchCity();
    void cityPositionList();
    /// Off while a recruit flies away; the back key stays on.
    void setTouchEnables(bool enabled);
    /// Off while the scouts search, and after a take-over; the back key too. A lesson keeps the bars off by itself.
    void setTouchEnableds(bool enabled);

    // Probing.
    void searchCityCallback();
    void searchCityLoading();
    void displayCityData();
    void showFind(const rules::Find& find);
    void menuEnt2Callback();
    void menuEntCallback() { runAlertDialog(Alert::DiscardFoundCity); }
    void clearCity() override { panel_->showIdle(); }
    void relaseToGM() override { goTo(ScreenId::Guards, ScreenFade); }

    // The positions.
    void cityBeginCallBack(int positionId) override;
    void menuCallback(int positionId) override { runAlertDialog(Alert::EmptyPosition, 0, positionId); }
    void clearCity3(int positionId) override;
    void openLockCall(int positionId) override;
    void openLockCallBack(int positionId) override;
    void openLockBuyCallBack(int) override { runBuyDiamond(entrance::Drop); }

    // The tutorial.
    void initRawRecruit();
    void rawRecruit1();                         ///< Probing.
    void rawRecruit2(const PositionRow& camp);  ///< The first battle.
    void rawRecruit3(const PositionRow& camp);  ///< The second.

    Ref<Menu> menu_;
    Ref<ProbePanel> panel_;
    Ref<MenuItem> probe_;
    std::map<int, Ref<PositionRow>> rows_;
    Ref<Lesson> lesson_;
    /// While a lesson asks for a probe: what that probe, which is free, will find.
    rules::Find lessonFind_;
};

}  // namespace game
