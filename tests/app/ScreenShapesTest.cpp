/*
 * Walks through the game's screens once for each screen shape and checks on every stop that the
 * fixed buttons lie on the screen and apart from each other. Each stop also takes a picture named
 * after the shape and the place. The tour first plays as someone without guards, then fills the
 * store with guards and cities, so that crowded screens are measured too. The steps build on each
 * other, so moving one changes what the later ones find.
 */
#include <fmt/format.h>

#include "app/StartScene.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"
#include "flow/LevelLayer.h"
#include "flow/StartGame.h"
#include "shop/PopDialog.h"
#include "strategy/guards/GuardManageLayer.h"
#include "support/Buttons.h"
#include "support/Cities.h"
#include "support/Playing.h"
#include "support/Shapes.h"

namespace {

using namespace game;
using namespace support;

constexpr std::size_t CalendarRow = 3;
/// A button's picture has a clear margin, which may hang over the edge or lie on a neighbour's.
constexpr double Margin = 4;

/// The buttons that can be tapped now, but for those that a list scrolls and those on the upgrades' other pages.
std::vector<MenuItem*> fixedButtons() {
    auto buttons = findAll<MenuItem>();
    // The lists are found once, when the closure is made. A button that starts beyond the right
    // edge belongs to another page; one that merely hangs over the edge stays in and has to pass
    // the check.
    std::erase_if(buttons, [lists = findAll<ScrollView>()](const MenuItem* one) {
        return !TouchDispatcher::canReach(*one) || one->worldBox().x > screen.size.width ||
               std::ranges::any_of(lists, [one](const ScrollView* list) { return one->isWithin(*list); });
    });
    return buttons;
}

class ScreenShapes : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    // GetParam() is static, so it can give the size while the GameTest base is still being built.
    ScreenShapes() : GameTest(GetParam().width, GetParam().height) {}

    // Returns the player, so that the tour can go on from the picture in the same statement.
    Player& see(std::string_view what) {
        SCOPED_TRACE(what);
        // A background may fall short of the screen's width by less than Margin.
        for (const Sprite* town : picturesOf(art::Background)) EXPECT_GT(town->width() + Margin, screen.size.width);
        std::vector<const MenuItem*> earlier;
        for (const MenuItem* button : fixedButtons()) {
            // Every box loses the margin on each side, so neighbours may overlap by up to 8 units
            // and a button may hang 4 over the edge.
            const Rect box = button->worldBox().grown(-Margin);
            const Rect whole({}, screen.size);
            EXPECT_TRUE(whole.contains(box.origin()) && whole.contains(box.point(1, 1))) << button->picture();
            // Skipped after the check against the screen, so it must still lie within. It is not
            // remembered either, so later buttons are not compared with it.
            if (button->picture() == buttons::BuyProp) continue;  // It is pinned to the corner of its prop's button.
            for (const MenuItem* other : earlier) {
                EXPECT_FALSE(box.overlaps(other->worldBox().grown(-Margin)))
                    << button->picture() << " lies on " << other->picture();
            }
            // Remembered after its own comparisons, so each pair is checked once and no button
            // against itself.
            earlier.push_back(button);
        }
        return player.shoot(fmt::format("{}-{}", GetParam().name, what));
    }

    void buildRealm() {
        const std::array names{"Ada", "Max", "Wil", "Pambenwat"};
        // The remainder picks the name, so guards 4 and 5 are "Ada" and "Max" again. The whole
        // division `id / 6` gives 0 for guards 1 to 5 and 1 for guard 6.
        for (int id = 1; id <= 6; ++id) hire({id, 7 - id, 10, id / 6, 8, {1, 8, 15, 27}, names.at(id % names.size())});
        ownCity(1, 6);
        ownCity(2, 3);
        besiege(1, 4, 2);
        store::unlockPosition(2);
        store::execute("update configs set updateType8 = 3");  // room for a team of four
        veteran(119);
    }

    Player& openStart() {
        // The start dialog takes the map's LevelLayer as its opener, so the map has to be open
        // first.
        player.open(ScreenId::LevelMap);
        return player.open(make<StartGame>(*find<LevelLayer>(), PlayDescriptor{.targetId = 120})).wait(1s);
    }

    void startLevel() { awaitTurn(openStart().tap(buttons::Start)); }
};

TEST_P(ScreenShapes, EveryButtonIsInReachAndClearOfTheOthers) {
    // Begins with a new launch to see the splash. The next stop comes 3 s in, when the game is
    // still loading, and the title is awaited instead of timed.
    player.quit().launch().wait(0.5s);
    see("splash").wait(2.5s);
    see("loading").waitFor<StartScene>();
    see("title").tap(buttons::Title, 0, 7.5s);
    see("comic");

    veteran(119);
    // The realm is not built yet, so this start dialog has no team to show.
    openStart();
    see("start-alone").tap(buttons::LeaveStart);
    see("map").tap(buttons::MoreGold);
    see("exchange").open(ScreenId::LevelMap).tap(buttons::MoreDiamonds);
    see("shop").open(ScreenId::LevelMap).open(make<PopDialog>(*find<LevelLayer>(), rules::Offer::HeroPack));
    see("pack");

    buildRealm();
    openStart();
    see("start-team").tap(buttons::Swap);
    see("team-swap");
    startLevel();
    see("play").tap(buttons::Pause);
    see("pause");
    // Leaves the paused level by opening the map anew and starting over.
    startLevel();
    loseQuickly(player);
    // A pack offer lies over the outcome and has to be closed before the buttons below can be
    // measured.
    player.wait(1s).tap(buttons::ClosePack);
    see("failed");
    startLevel();
    winQuickly(player);
    player.wait(5s).tap(buttons::ClosePack);
    see("result");

    player.open(ScreenId::Upgrades);
    see("upgrades").open(ScreenId::Cities);
    see("cities").open(ScreenId::Exploration);
    see("exploration").open(ScreenId::Guards);
    see("guards").tap(find<GuardManageLayer>()->cardOf(1)->skillsButton());
    see("reroll").open(ScreenId::Gifts);
    see("gifts").tap(buttons::GiftRow, CalendarRow);
    see("calendar").open(ScreenId::Settings);
    see("settings").tap(buttons::Help);
    see("help");
}

// The empty prefix leaves the tests named by the suite, the test and the shape.
INSTANTIATE_TEST_SUITE_P(, ScreenShapes, everyShape(), nameOf);

}  // namespace
