#pragma once

#include <map>

#include "strategy/guards/GuardCard.h"
#include "strategy/guards/GuardRefreshTechnical.h"
#include "ui/BaseLayer.h"
#include "ui/Lesson.h"
#include "ui/RowList.h"

namespace game {

/// The guard screen: every guard of the player's, and the places that are still locked.
class GuardManageLayer : public BaseLayer, public GuardRefreshTechnicalDelegate {
public:
    /// The list opens at the card of `focusGuardId`, or at its top.
    static Ref<Scene> scene(int focusGuardId = 0) { return sceneOf<GuardManageLayer>(focusGuardId); }
    explicit GuardManageLayer(int focusGuardId);

    /// Null for a guard who isn't listed.
    GuardCard* cardOf(int guardId) const;
    /// The lowest guard's card in the list; null for none.
    GuardCard* lastGuardCard() const;

    void confirmBuy(int guardId, int agreed) override;
    void refreshData(int guardId, int gold) override;
    void openLockConfirm(int guardId) override;
    void setTouchEnabel(int guardId) override;
    void runBaseAlert(RerollNews news, int gold) override;

private:
    /// The room that opens in the list next to a card that a lesson points at, at art scale: a caption's bubble and
    /// its arrow stand in it over no other card.
    static constexpr double LessonRoom = 300;
    /// How high the hint that a tap goes on stands, clear of the row that the bottom bar cuts off.
    static constexpr double LessonHint = 200;

    void initGuardList();
    void guardList();
    void _update();

    void buyStrength(int guardId);
    void openLock(int guardId) { runAlertDialog(Alert::UnlockGuardPlace, guardId); }
    void jieguCallback(int guardId);
    void jinengCallback(int guardId);
    void allBuyCallback();

    // GuardManageTutorial.cpp
    static void grantGiftIfDue();
    void initRaw();
    void rawRecruit1();
    void rawRecruit2();
    void rawRecruit3(bool introduce);
    void promote(GuardCard& card);
    void leadToStationing();
    /// Whether all these guards are listed. If so the first is scrolled into view and the bars are switched off.
    bool beginLesson(std::initializer_list<int> guardIds);
    /// Room for the lesson's caption under this guard's card, until the lesson ends.
    void openRoomBelow(int guardId);
    static double lessonRoom(double art);
    /// Where the notice of the lesson's dismissal stands: under the caption, in the room below the first guard.
    Point farewellInLesson() const;
    void endLesson();

    Ref<MenuItem> sellAll_;
    Ref<RowList> list_;
    std::map<int, Ref<GuardCard>> cards_;
    Ref<ColourLayer> listCover_;
    Ref<Lesson> lesson_ = add(make<Lesson>(*this, LessonHint));
};

}  // namespace game
