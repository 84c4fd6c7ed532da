/*
 * Plays through what surrounds a level: the launch, the comic, the settings, the background and
 * the bar that leads to the screens. The launch tests make their own Player to control the time or
 * the screen from the first moment, while the others share the fixture's. Progress is set through
 * the store or as a highest passed level, and then read back from what the screen shows or the
 * mixer plays.
 */
#include <fmt/format.h>

#include "app/SettingLayer.h"
#include "app/StartScene.h"
#include "flow/LevelLayer.h"
#include "shell/bridge/DataSynchroniz.h"
#include "support/Buttons.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using namespace support;
using testing::ElementsAre;

// The places of the two switches in the settings, passed to tap() as the index among equal
// buttons.
enum SwitchRow { Music, Sound };

using Shell = GameTest;

TEST(StartUp, ShowsBothSplashesAndLoadsInThreeAndAHalfSeconds) {
    Player player;
    player.launch().wait(0.9s).shoot("shell-splash-1");
    EXPECT_TRUE(seesPicture("mmloading.png"));
    player.wait(1s).shoot("shell-splash-2");
    EXPECT_TRUE(seesPicture("starttwobg.png"));
    // The waits add up to 3.5 s here and to 3.6 s at the next check, so the title must appear
    // between the two.
    player.wait(1.6s).shoot("shell-loading");
    EXPECT_FALSE(showing<StartScene>());
    player.wait(0.1s).shoot("shell-title");
    EXPECT_TRUE(showing<StartScene>());
}

TEST(StartUp, GivesTheVirtualScreenTheShapeOfThePhysicalOne) {
    // The height stays 1280 units and the width follows the shape: 1080 / 1920 * 1280 = 720 and
    // 768 / 1024 * 1280 = 960. The edges checked below are one less.
    for (const auto& [width, height, units] : {std::tuple(1080, 1920, 720), {768, 1024, 960}}) {
        Player player(width, height);
        player.launch();
        EXPECT_NEAR(screen.right, units - 1, 0.001);
        EXPECT_NEAR(screen.top, 1279, 0.001);
    }
}

TEST_F(Shell, TheComicPlaysUntilItWasSeenToItsLastPanel) {
    // Six seconds end before the last panel, so after this restart the comic must play again.
    player.tap(buttons::Title, 0, 6s).restart();
    player.tap(buttons::Title, 0, 7.5s).shoot("shell-comic");
    EXPECT_TRUE(seesPicture("data/mh/img_m_04.png"));
    player.waitFor<LevelLayer>(2s);

    // Now it was seen to its end, so the title leads straight to the map.
    player.restart().tap(buttons::Title);
    EXPECT_TRUE(showing<LevelLayer>());
    EXPECT_EQ(player.machine.mixer.music, "bg3.mp3");
}

TEST_F(Shell, TheSwitchesSilenceTheGameAndSurviveARestart) {
    auto& mixer = player.machine.mixer;
    veteran(3).tap(buttons::Title).back().shoot("shell-settings");
    player.tap(buttons::Switch, Music).tap(buttons::Switch, Sound).shoot("shell-settings-off");
    EXPECT_EQ(mixer.music, "");

    // Forgets the clicks made before the effects went off, so that the list holds what is heard
    // from the restart on.
    mixer.effects.clear();
    player.restart().tap(buttons::Title).tap(ScreenId::Settings);
    EXPECT_EQ(mixer.music, "");
    EXPECT_THAT(mixer.effects, ElementsAre());

    // The music is switched on while the effects are still off, so only one of the two taps is
    // heard.
    player.tap(buttons::Switch, Music).tap(buttons::Switch, Sound);
    EXPECT_EQ(mixer.music, "bg3.mp3");
    EXPECT_THAT(mixer.effects, ElementsAre("click.mp3"));
}

TEST_F(Shell, QuitAsksTheHostToEnd) {
    player.open(ScreenId::Settings);
    EXPECT_FALSE(player.host().exitAsked());
    player.tap(buttons::Quit);
    EXPECT_TRUE(player.host().exitAsked());
    EXPECT_THAT(player.events(networkUtil::Event::Quit), ElementsAre("0|0|0|0"));
}

TEST_F(Shell, InTheBackgroundTimeAndMusicStandStill) {
    veteran(3).tap(buttons::Title);
    // With no wait after the tap, the game goes to the background before the settings can appear.
    // Five seconds there must not bring them, while one second in the foreground does.
    player.tap(ScreenId::Settings, 0s).application().enterBackground();
    player.wait(5s);
    EXPECT_TRUE(player.machine.mixer.musicPaused);
    EXPECT_FALSE(showing<SettingLayer>());

    player.application().enterForeground();
    player.wait(1s);
    EXPECT_FALSE(player.machine.mixer.musicPaused);
    EXPECT_TRUE(showing<SettingLayer>());
}

TEST_F(Shell, TheCitiesBadgeCountsLeviesThatAreReadyOnceCitiesAreOpen) {
    // Asks for the current layer on each call, since opening a screen replaces the one whose bar
    // was read before.
    const auto badge = [] { return BaseLayer::current()->bottomBar().badge(ScreenId::Cities).text(); };
    store::execute("update citys set Takeover = 2 where id = 3");
    // City 3 is set up already, but at level 23 the cities are still closed, so the badge stays at
    // 0.
    veteran(23).open(ScreenId::Settings);
    EXPECT_EQ(badge(), "0");

    veteran(24);
    // The levy of city 2 is set to 6, which falls between the checks after 4 and 8 s, so the count
    // goes from 1 to 2.
    DataSynchroniz::setCitySoonTime(2, 6);
    player.open(ScreenId::Settings).wait(4s);
    EXPECT_EQ(badge(), "1");
    player.wait(4s);
    EXPECT_EQ(badge(), "2");
}

TEST_F(Shell, ABarButtonLooksLockedExactlyWhileATapOnItSaysWhenItOpens) {
    constexpr std::array Screens{ScreenId::LevelMap, ScreenId::Upgrades,    ScreenId::Cities,
                                 ScreenId::Guards,   ScreenId::Exploration, ScreenId::Gifts};
    // The levels lie on both sides of each opening: 23 and 24 for the guards and cities, 30 and 31
    // for the exploration.
    for (const int highestPassed : {0, 23, 24, 30, 31}) {
        veteran(highestPassed);
        for (const ScreenId id : Screens) {
            SCOPED_TRACE(fmt::format("button {} after level {}", static_cast<int>(id), highestPassed));
            // Opened anew for each button, because an open one leads away and the checks below
            // take staying here as the sign of a locked one.
            player.open(ScreenId::Settings);
            const MenuItem& button = BaseLayer::current()->bottomBar().item(id);
            const bool looksLocked = button.picture().ends_with("_locked.png");
            if (BaseLayer::current()->bottomBar().hasBadge(id)) {
                // A badge shows exactly when its button is not locked.
                EXPECT_NE(looksLocked, BaseLayer::current()->bottomBar().badge(id).isVisible())
                    << "nothing waits there";
            }
            if (id == ScreenId::Exploration && highestPassed == 0) player.shoot("shell-bar-locked");
            player.tap(id);
            // A locked button must keep the settings and bring a toast; an open one must do
            // neither.
            EXPECT_EQ(looksLocked, showing<SettingLayer>()) << button.picture();
            EXPECT_EQ(looksLocked, showing<Toast>());
        }
    }
}

TEST_F(Shell, ALockedScreenSaysWhenItOpens) {
    veteran(23).open(ScreenId::Settings).tap(ScreenId::Guards).shoot("shell-toast");
    EXPECT_TRUE(seesText("24"));
    // Tapped while the first toast is still up, so both would be seen if the earlier one did not
    // leave.
    player.tap(ScreenId::Exploration);
    EXPECT_TRUE(seesText("31"));
    EXPECT_FALSE(seesText("24")) << "the earlier toast makes way";
    player.wait(2s);
    EXPECT_FALSE(showing<Toast>());
    EXPECT_TRUE(showing<SettingLayer>());
}

}  // namespace
