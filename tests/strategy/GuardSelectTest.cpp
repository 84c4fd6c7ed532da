/*
 * Opens the dialog that picks a guard, for a post in a city or a swap in a team, and checks what
 * it offers and what it reports to its opener through a mock. A post is written to the store
 * before the test looks; a swap is just reported.
 */
#include "flow/tutorial/Captions.h"
#include "strategy/guards/CandidateRow.h"
#include "strategy/guards/GuardSelectDialog.h"
#include "support/Buttons.h"
#include "support/GameTest.h"
#include "support/Guards.h"

namespace {

using namespace game;
using namespace support;

struct Opener : GuardSelectDialogDelegate {
    MOCK_METHOD(void, setTouchEnabel, (bool), (override));
    MOCK_METHOD(void, setPositionGuard, (int, int, int, int, int), (override));
    MOCK_METHOD(void, backSelect, (int, int), (override));
};

class GuardSelection : public GameTest {
protected:
    Player& openFor(const auto& purpose) {
        return player.open(ScreenId::Settings).open(make<GuardSelectDialog>(opener, purpose));
    }

    // Strict, so a report that no test line announced fails the test. Taps that must do nothing
    // are checked that way.
    testing::StrictMock<Opener> opener;
};

TEST_F(GuardSelection, AGuardFromAnotherCityRelievesTheOneInTheSlot) {
    hire({.id = 1, .cityId = 1});
    hire({.id = 2, .strength = 0});
    hire({.id = 3, .type = 6, .grade = 20, .skills = {3, 8, 15, 19}, .name = "Benkitmax"});
    hire({.id = 4, .type = 3, .strength = 7, .skills = {22, 11}});
    hire({.id = 5, .type = 5, .cityId = 2, .grade = 9, .skills = {4, 17, 27}});
    veteran(30);
    openFor(GuardSelectDialog::Station{1, 0, 1}).shoot("guards-select");
    EXPECT_EQ(findAll<CandidateRow>().size(), 3U);

    // The guard's former city, then the three values of Station, then his own number: 5 comes from
    // city 2 to relieve 1.
    EXPECT_CALL(opener, setPositionGuard(2, 1, 0, 1, 5));
    player.tap(buttons::MoveGuard);
    EXPECT_EQ(store::guard(1).cityId, 0);
    EXPECT_EQ(store::guard(5).cityId, 1);
    EXPECT_FALSE(showing<GuardSelectDialog>());
}

TEST_F(GuardSelection, ASwapOffersThoseOutsideTheTeamAndWritesNothing) {
    for (int id = 1; id <= 12; ++id) hire({id});
    veteran(40);
    openFor(GuardSelectDialog::TeamSwap{2, {1, 5, 0}});
    EXPECT_EQ(findAll<CandidateRow>().size(), 9U);

    EXPECT_CALL(opener, backSelect(2, 12));
    player.tap(buttons::PickGuard, 8);
    EXPECT_EQ(store::guard(12).cityId, 0);
}

TEST_F(GuardSelection, WithNobodyToOfferItSaysSoEvenInTheTutorial) {
    save::setSteps(10, 5, 1);
    player.restart();
    openFor(GuardSelectDialog::Station{1, 0, 0}).shoot("guards-select-empty");
    EXPECT_TRUE(seesText("No other guard"));

    // A close without a choice gives the input back to the opener; a choice reports the guard
    // instead.
    EXPECT_CALL(opener, setTouchEnabel(true));
    player.tap(art::Close);
    EXPECT_FALSE(showing<GuardSelectDialog>());
}

TEST_F(GuardSelection, TheTutorialAcceptsOnlyThePromotedGuard) {
    hire({.id = 1, .type = 2, .grade = 6});
    hire({3});
    save::setSteps(10, 5, 1);
    player.restart();
    // The second button belongs to a guard the lesson doesn't want. Neither it nor Close may
    // report anything.
    openFor(GuardSelectDialog::Station{1, 0, 0}).tap(buttons::PickGuard, 1).tap(art::Close);

    EXPECT_CALL(opener, setPositionGuard(0, 1, 0, 0, 1));
    player.followCaptions("guards", {caption::ChooseThePromoted});
    EXPECT_TRUE(GlobalSchedule::isAtStep({Track::Cities, 6}));
}

}  // namespace
