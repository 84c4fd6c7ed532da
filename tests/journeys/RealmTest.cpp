/*
 * Plays one realm through on the same running game: find a village, conquer it, station the
 * champion, do its task by hand and automatically, levy, restart, and manage the guards. The
 * helpers tap through one stage each and leave the screen where the next begins, so their order in
 * the test matters. They compare the save, the game's memory and the screen with what the stage
 * should have changed.
 */
#include <fmt/format.h>

#include "flow/SuccessDialog.h"
#include "rules/Guards.h"
#include "shell/bridge/DataSynchroniz.h"
#include "strategy/guards/GuardManageLayer.h"
#include "support/Buttons.h"
#include "support/Cities.h"
#include "support/Playing.h"

namespace support {
namespace {

using namespace game;

/// The slot that the first conquest fills.
constexpr int Conquest = 2;
/// The one guard whom the player starts with. He is able enough for an auto task in a city of the second grade.
constexpr int Champion = 1;
constexpr Seconds Celebrations = 8s;

/// What the save says of the player's money, cities, tasks and guards.
std::vector<std::string> realmInSave() {
    // Each row becomes one text, so two readings can be compared whole. Strength is among the
    // columns, so a guard who regains a point between them makes them differ.
    std::vector<std::string> rows;
    for (const auto* query : {"select money || ' ' || diamond from users",
                              "select types || ' ' || flourishing || ' ' || popularFeelings from citys",
                              "select cityId || ' ' || minxin || ' ' || jingyan || ' ' || taskNum from tasks",
                              "select name || ' ' || experience || ' ' || strength || ' ' || cityId from guard"}) {
        for (store::Statement row(query); row.next();) rows.push_back(row[0]);
    }
    return rows;
}

class Realm : public GameTest {
protected:
    /// From the level-start dialog to the result. The bot plays the generated board, and again if it loses.
    void winGame() {
        // Retry leads back to the level-start dialog, where the next round taps Start. The
        // exception ends the test at once, where a failed EXPECT would let it go on.
        constexpr int MostTries = 8;
        for (int tries = 1; tries <= MostTries; ++tries) {
            awaitTurn(player.wait(1s).tap(buttons::Start));
            if (playToTheEnd(player)) {
                player.wait(Celebrations);
                return;
            }
            player.tap(buttons::Retry).wait(2s);
        }
        throw std::runtime_error("the bot can't win this board");
    }

    void findVillage() {
        scoutUntilCity(player.tap(ScreenId::Exploration));
        while (!seesPicture("cityPic2.png")) scoutUntilCity(player.tap(buttons::Discard).tap(art::Ok));
        player.tap(buttons::Keep);
        EXPECT_TRUE(seesText("0/2"));
    }

    // The village takes two wins: the first leaves it at "1/2" and ends with Back, the second
    // offers to take it over.
    void conquerIt() {
        player.tap(buttons::Fight);
        winGame();
        player.tap(art::Back);
        EXPECT_TRUE(seesText("1/2"));
        player.tap(buttons::Fight);
        winGame();
        player.tap(buttons::TakeOverAfterBattle).waitFor<SelectCityLayer>().wait(1s);
        EXPECT_EQ(store::city(Conquest).grade, 2);
        EXPECT_FALSE(store::cityPosition(1).occupied);
    }

    void stationChampion() {
        player.tap(cityCard(Conquest).post(0)).tap(buttons::PickGuard);
        EXPECT_EQ(store::guard(Champion).cityId, Conquest);
    }

    /// `doTask` ends on the result dialog.
    void expectTaskRewarded(const std::function<void()>& doTask) {
        // These are taken before `doTask`, which changes what is read here; if the city has no
        // task, `value` throws.
        const store::Task task = store::task(Conquest).value();
        const int flourishing = store::city(Conquest).flourishing;
        const int experience = store::guard(Champion).experience;
        const auto freeRows = std::ssize(store::freeGuardRows());
        doTask();
        player.tap(art::Ok).waitFor<SelectCityLayer>().wait(1s);
        // Flourishing stops at 528: 500 and a reward of 40 would show "528/528".
        EXPECT_TRUE(seesText(fmt::format("{}/528", std::min(flourishing + task.jingyan, 528))));
        EXPECT_EQ(store::guard(Champion).experience, experience + 900);
        EXPECT_EQ(std::ssize(store::freeGuardRows()), freeRows - task.recruits);
    }

    void levy() {
        const int gold = GlobalSchedule::gold();
        player.tap(cityCard(Conquest).levyButton(), 3.5s);
        if (showing<BaseDialog>()) player.tap(art::Close);  // Now and then, an offer.
        EXPECT_GE(GlobalSchedule::gold(), gold + 1310);
        expectMoneyAgrees();
    }

    void restartAndLoseNothing() {
        const auto realm = realmInSave();
        // The bridge counts cities and guards from 0, the save from 1.
        const int cooldown = DataSynchroniz::getCityTime(Conquest - 1);
        const int recovery = DataSynchroniz::getGuardStrengthTime(Champion - 1);
        const auto before = player.machine.clock.now();
        save::silencePopUps();
        player.restart().open(ScreenId::Cities);
        const double passed = Seconds(player.machine.clock.now() - before).count();
        EXPECT_EQ(realmInSave(), realm);
        // The timers run on through the restart, so the machine time that it took is subtracted.
        // One second either way is allowed, because the bridge answers in whole seconds.
        EXPECT_NEAR(DataSynchroniz::getCityTime(Conquest - 1), cooldown - passed, 1);
        EXPECT_NEAR(DataSynchroniz::getGuardStrengthTime(Champion - 1), recovery - passed, 1);
        EXPECT_EQ(picturesOf(ReadyMark).size(), 1U) << "only the first city's";
    }

    void buyOffCooldown() {
        const int diamonds = GlobalSchedule::diamonds();
        // While the city cools down, its levy button offers to end the wait for diamonds, and OK
        // accepts.
        player.tap(cityCard(Conquest).levyButton()).tap(art::Ok);
        EXPECT_EQ(GlobalSchedule::diamonds(), diamonds - 4);
    }

    void rerollChampion() {
        const int gold = GlobalSchedule::gold();
        player.tap(ScreenId::Guards).tap(buttons::Skills).tap(buttons::Reroll, 0, 3s).tap(art::Close);
        EXPECT_LT(GlobalSchedule::gold(), gold);
        EXPECT_GT(store::guard(Champion).ability, 0);
    }

    void sellRecruit() {
        // The second guard listed, to whom the second Dismiss button belongs. `at` throws if there
        // is no second one.
        const store::Guard recruit = store::listedGuards().at(1);
        const int gold = GlobalSchedule::gold() + rules::salePrice(recruit);
        player.tap(buttons::Dismiss, 1).tap(art::Ok);
        EXPECT_FALSE(store::guard(recruit.id).owned);
        EXPECT_EQ(GlobalSchedule::gold(), gold);
    }
};

TEST_F(Realm, GrowsFromAProbeToALeviedCityAndSurvivesARestart) {
    save::setMoney(100000, 50);
    hire({.id = Champion, .type = 6, .grade = 6});
    veteran(40).open(ScreenId::LevelMap);

    findVillage();
    conquerIt();
    stationChampion();
    expectTaskRewarded([&] {
        player.tap(cityCard(Conquest).task().beginButton());
        winGame();
    });
    expectTaskRewarded(
        [&] { player.tap(cityCard(Conquest).task().autoButton()).waitFor<SuccessDialog>().wait(Celebrations); });

    // The restart falls into this levy's cooldown, so there is a running timer to compare. Two
    // minutes then let it end before the second levy; the third needs no wait, as its cooldown is
    // bought off.
    levy();
    restartAndLoseNothing();
    player.wait(2min);
    levy();
    buyOffCooldown();
    levy();

    // Opens the guards' screen, on which the sale then goes on.
    rerollChampion();
    sellRecruit();
    expectMoneyAgrees();
}

}  // namespace
}  // namespace support
