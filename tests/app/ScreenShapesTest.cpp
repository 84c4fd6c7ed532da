#include "app/StartScene.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"
#include "flow/LevelLayer.h"
#include "flow/StartGame.h"
#include "shop/PopDialog.h"
#include "strategy/CitiesAtHand.h"
#include "strategy/guards/GuardManageLayer.h"
#include "support/Playing.h"

namespace {

using namespace game;
using namespace support;

constexpr auto TitleButton = "kaishi.png";
constexpr auto LeaveStart = "data_img_09_08.png";
constexpr auto Swap = "data_img_09_05.png";
constexpr auto ClosePack = "data/lb/gb1.png";
/// It is pinned to the corner of its prop's button.
constexpr auto PropBadge = "img_data_2009_07.png";
constexpr auto HelpButton = "data_img_07_03.png";
constexpr auto GiftRow = "data_img_14_06_06_025.png";
constexpr auto MoreGold = "data_img_bar_05_002.png";
constexpr auto MoreDiamonds = "data_img_bar_05.png";
constexpr std::size_t CalendarRow = 3;
/// A button's picture has a clear margin, which may hang over the edge or lie on a neighbour's.
constexpr double Margin = 4;

struct Shape {
    const char* name;
    int width;
    int height;

    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << 'x' << shape.height; }
};

/// The buttons that can be tapped now, but for those that a list scrolls and those on the upgrades' other pages.
std::vector<MenuItem*> fixedButtons() {
    auto buttons = findAll<MenuItem>();
    std::erase_if(buttons, [lists = findAll<ScrollView>()](const MenuItem* one) {
        return !TouchDispatcher::canReach(*one) || one->worldBox().x > screen.size.width ||
               std::ranges::any_of(lists, [one](const ScrollView* list) { return one->isWithin(*list); });
    });
    return buttons;
}

class ScreenShapes : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    ScreenShapes() : GameTest(GetParam().width, GetParam().height) {}

    Player& see(std::string_view what) {
        SCOPED_TRACE(what);
        for (const Sprite* town : picturesOf(art::Background)) EXPECT_GT(town->width() + Margin, screen.size.width);
        std::vector<const MenuItem*> earlier;
        for (const MenuItem* button : fixedButtons()) {
            const Rect box = button->worldBox().grown(-Margin);
            const Rect whole({}, screen.size);
            EXPECT_TRUE(whole.contains(box.origin()) && whole.contains(box.point(1, 1))) << button->picture();
            if (button->picture() == PropBadge) continue;
            for (const MenuItem* other : earlier) {
                EXPECT_FALSE(box.overlaps(other->worldBox().grown(-Margin)))
                    << button->picture() << " lies on " << other->picture();
            }
            earlier.push_back(button);
        }
        return player.shoot(fmt::format("{}-{}", GetParam().name, what));
    }

    void buildRealm() {
        const std::array names{"Ada", "Max", "Wil", "Pambenwat"};
        for (int id = 1; id <= 6; ++id) hire({id, 7 - id, 10, id / 6, 8, {1, 8, 15, 27}, names.at(id % names.size())});
        ownCity(1, 6);
        ownCity(2, 3);
        besiege(1, 4, 2);
        store::unlockPosition(2);
        store::execute("update configs set updateType8 = 3");  // room for a team of four
        veteran(119);
    }

    Player& openStart() {
        player.open(ScreenId::LevelMap);
        return player.open(make<StartGame>(*find<LevelLayer>(), PlayDescriptor{.targetId = 120})).wait(1s);
    }

    void startLevel() { awaitTurn(openStart().tap(buttons::Start)); }
};

TEST_P(ScreenShapes, EveryButtonIsInReachAndClearOfTheOthers) {
    player.quit().launch().wait(0.5s);
    see("splash").wait(2.5s);
    see("loading").waitFor<StartScene>();
    see("title").tap(TitleButton, 0, 7.5s);
    see("comic");

    veteran(119);
    openStart();
    see("start-alone").tap(LeaveStart);
    see("map").tap(MoreGold);
    see("exchange").open(ScreenId::LevelMap).tap(MoreDiamonds);
    see("shop").open(ScreenId::LevelMap).open(make<PopDialog>(*find<LevelLayer>(), rules::Offer::HeroPack));
    see("pack");

    buildRealm();
    openStart();
    see("start-team").tap(Swap);
    see("team-swap");
    startLevel();
    see("play").tap(PauseButton);
    see("pause");
    startLevel();
    loseQuickly(player);
    player.wait(1s).tap(ClosePack);
    see("failed");
    startLevel();
    winQuickly(player);
    player.wait(5s).tap(ClosePack);
    see("result");

    player.open(ScreenId::Upgrades);
    see("upgrades").open(ScreenId::Cities);
    see("cities").open(ScreenId::Exploration);
    see("exploration").open(ScreenId::Guards);
    see("guards").tap(find<GuardManageLayer>()->cardOf(1)->skillsButton());
    see("reroll").open(ScreenId::Gifts);
    see("gifts").tap(GiftRow, CalendarRow);
    see("calendar").open(ScreenId::Settings);
    see("settings").tap(HelpButton);
    see("help");
}

INSTANTIATE_TEST_SUITE_P(, ScreenShapes,
                         testing::Values(Shape{"phone", 720, 1280}, Shape{"tablet", 768, 1024},
                                         Shape{"tall", 1080, 2400}),
                         [](const auto& shape) { return shape.param.name; });

}  // namespace
