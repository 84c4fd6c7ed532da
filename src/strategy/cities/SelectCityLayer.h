#pragma once

#include <map>

#include "flow/SuccessDialog.h"
#include "strategy/cities/CityCard.h"
#include "ui/BaseLayer.h"
#include "ui/Lesson.h"
#include "ui/RowList.h"

namespace game {

/// The owned-cities screen: a list with a card for each city, and then one for each slot that is still locked.
class SelectCityLayer : public BaseLayer,
                        public GuardSelectDialogDelegate,
                        public StartGameDelegate,
                        public SuccessDialogDelegate,
                        private CityCardDelegate {
public:
    SelectCityLayer();
    static Ref<Scene> scene() { return sceneOf<SelectCityLayer>(); }

    /// Of a city that the player owns.
    CityCard& card(int cityId) const { return *cards_.at(cityId); }

private:
    // The list.
    void rerefreshCity();
    Draft<Node> extraSlotCard(const store::City& slot);
    void _update();
    /// Off while a show plays. A lesson keeps the bars off by itself.
    void setTouchEnableds(bool enabled);
    void updateBars();

    // What the player asks for, and then confirms.
    void menuMoneyCallback(int cityId) override;
    void runMoneyAction(int cityId, int gold);
    void confirmBuy(int cityId, int agreed) override;
    void beginTaskCallback(int cityId) override;
    void autoTaskCallback(int cityId) override;
    void autoTaskRunAction(int cityId, const std::vector<store::Guard>& team, TaskWin win);
    void updateTaskBack(int cityId) override { card(cityId).updateTask(); }
    void menuCallback(int cityId, int slot, int guardId) override;
    void setPositionGuard(int fromCity, int cityId, int slot, int oldGuard, int guardId) override;
    void removeCityCallback(int cityId) override;
    void backRemoveCity(int cityId) override;
    void openLockConfirm(int cityId) override;
    void relaseToGM() override { relaseToGM2(0); }
    void relaseToGM2(int guardId) override;

    // The tutorial.
    void initRawRecruit();
    void rawRecruit1(const CityCard& city);  ///< The levy.
    void rawRecruit2(const CityCard& city);  ///< The first task.
    void rawRecruit3(const CityCard& city);  ///< Its rewards, and on to the guards.
    void rawRecruit4(const CityCard& city);  ///< Stationing a guard.
    void rawRecruit5(const CityCard& city);  ///< The auto task.
    void rawRecruit6();                      ///< The second city.
    /// Room for the lesson's captions under the city's card, until the lesson ends.
    void openRoomBelow(const CityCard& city);

    Ref<RowList> list_;
    std::map<int, Ref<CityCard>> cards_;
    Ref<Lesson> lesson_;
};

}  // namespace game
