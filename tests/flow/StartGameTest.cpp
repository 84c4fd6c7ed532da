/*
 * Checks the dialog before a game: the team and boosters it shows, what it charges, and the game
 * it hands on. begin() opens it and replaces the route to the play screen by one that notes the
 * descriptor, so a tap on Start can be judged without a game running. The level itself travels by
 * another way: the dialog stores its strings, and the tests read them with LevelStrings::load().
 * Upgrades, stocks and guards are set in the store before the dialog opens.
 */
#include <fstream>

#include "board/LevelStrings.h"
#include "engine/Errors.h"
#include "flow/LevelLayer.h"
#include "flow/RestartGame.h"
#include "flow/start/BoosterRow.h"
#include "flow/start/TeamRow.h"
#include "flow/tutorial/Captions.h"
#include "shop/BuyDiamond.h"
#include "support/Buttons.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using namespace support;
using testing::ElementsAre;

constexpr auto WaterBooster = art::BoosterIcons[indexOf(Booster::Water)];
constexpr auto ColourBooster = art::BoosterIcons[indexOf(Booster::Colour)];
constexpr auto MovesBooster = art::BoosterIcons[indexOf(Booster::Moves)];

class LevelStart : public GameTest {
protected:
    /// Opens the dialog, and notes what it hands to the play screen in place of going there.
    Player& begin(const PlayDescriptor& game) {
        routes.play = [this](const PlayDescriptor& started) {
            handedOver.push_back(started);
            return nullptr;
        };
        // A retry and a game reached from the result have a scene of their own. Otherwise the
        // dialog stands on the map.
        if (game.replay || game.fromNext) return player.open(RestartGame::scene(game)).wait(1s);
        player.open(ScreenId::LevelMap);
        // The map may light a tutorial target of its own, which would keep taps from the dialog.
        find<LevelLayer>()->spotlight().clear();
        return player.open(make<StartGame>(*find<LevelLayer>(), game)).wait(1s);
    }

    /// Those that stand on the boosters' plates while the boosters are locked.
    static std::size_t boosterPadlocks() {
        return std::ranges::count_if(find<BoosterRow>()->children(), [](const auto& child) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            return sprite && sprite->picture() == art::Padlock;
        });
    }

    static std::vector<int> shownTeam() {
        std::vector<int> ids;
        for (const TeamRow* row : findAll<TeamRow>()) ids.push_back(row->guardId());
        return ids;
    }

    std::vector<PlayDescriptor> handedOver;
};

TEST_F(LevelStart, ShowsTheTeamThatMayGo) {
    veteran(0);
    begin({.targetId = 1}).shoot("start-level");
    EXPECT_TRUE(seesText("01"));

    store::execute("update configs set updateType8 = 3, updateType7 = 10");
    // One guard more is hired in each turn, so the fifth shows that a team ends at four.
    for (int guards = 0; guards <= 5; ++guards) {
        if (guards > 0) save::hireGuard(guards, 7 - guards);
        store::execute("update guard set cityId = 1 where id < 3");
        veteran(119);
        begin({.targetId = 120});
        EXPECT_EQ(shownTeam().size(), std::min(guards, 4));
        if (guards <= 4) player.shoot("start-team-" + std::to_string(guards));
    }
    begin({.startMode = StartMode::Task, .targetId = 1, .difficulty = 2}).shoot("start-task");
    begin({.startMode = StartMode::Battle, .targetId = 10, .difficulty = 3, .battlesWon = 1, .battlesNeeded = 3});
    // One battle is won, so the one about to start is the second of three.
    EXPECT_TRUE(seesText("2/3"));
    player.shoot("start-battle");
}

TEST_F(LevelStart, TheGuardSwappedInPaysTheStrengthOnce) {
    save::hireGuard(1, 2);
    save::hireGuard(2, 5);
    veteran(39);
    begin({.targetId = 40});
    const int first = shownTeam().at(0);
    // The ids are 1 and 2, so this is the other guard, whichever the dialog chose first.
    const int second = 3 - first;

    player.tap(buttons::TeamHelp).tap(art::Close).tap(buttons::Swap).tap(buttons::PickGuard);
    EXPECT_THAT(shownTeam(), ElementsAre(second));

    const Point start = placeOf(buttons::Start);
    // Two taps without a pause must start one game. The guard swapped in pays one point, 10 to 9,
    // and the one taken out keeps his 10.
    player.tap(start, 0s).tap(start);
    EXPECT_EQ(handedOver.size(), 1);
    EXPECT_EQ(store::guard(first).strength, 10);
    EXPECT_EQ(store::guard(second).strength, 9);
}

TEST_F(LevelStart, BoostersAreBoughtChosenAndUsedUp) {
    store::execute("update overProp set number = case id when 1 then 2 else 0 end");
    save::setMoney(0, 12);
    veteran(26);
    begin({.targetId = 27}).shoot("start-boosters-locked");
    EXPECT_EQ(boosterPadlocks(), Boosters.size());
    // The boosters open at level 28. On 27 a tap explains this, and the game then starts with none
    // chosen.
    player.tap(ColourBooster, 0, 0.5s);
    EXPECT_TRUE(seesText("level 28"));
    player.tap(buttons::Start);
    EXPECT_THAT(handedOver.back().boosters, ElementsAre(false, false, false));

    begin({.targetId = 28});
    EXPECT_EQ(boosterPadlocks(), 0U);
    player.tap(ColourBooster).tap(WaterBooster).shoot("start-boosters").tap(MovesBooster);
    EXPECT_TRUE(showing<BuyDiamond>());
    // Ten of the twelve diamonds have been spent by now, and the two left do not pay for the moves
    // booster.
    EXPECT_EQ(GlobalSchedule::diamonds(), 2);
    expectMoneyAgrees();

    begin({.targetId = 28}).tap(WaterBooster).tap(buttons::Start);
    EXPECT_THAT(handedOver.back().boosters, ElementsAre(false, true, false));
    EXPECT_THAT(player.events(networkUtil::Event::BoosterUsed), ElementsAre("1|28|2|0"));
    // The stocks are read after a restart, so they are the saved ones and not just those in
    // memory.
    player.restart();
    EXPECT_EQ(GlobalSchedule::getForeverProp(Booster::Water), 2);
    EXPECT_EQ(GlobalSchedule::getForeverProp(Booster::Colour), 0);
}

// The upgrade adds three moves to what the level's file gives. A retry has to start from the
// file's number again: adding to the moves of the first try would give six.
TEST_F(LevelStart, ARetryPlaysTheSameBoard) {
    store::execute("update configs set updateType7 = 3");
    veteran(40);
    const auto level = board::LevelStrings::ofLevel(41);
    for (const bool replay : {false, true}) {
        begin({.targetId = 41, .replay = replay}).tap(buttons::Start);
        EXPECT_EQ(board::LevelStrings::load().moves(), level.moves() + 3);
        EXPECT_EQ(handedOver.back().colours, level.colourCount());
        EXPECT_EQ(handedOver.back().replay, replay);
    }

    begin({.startMode = StartMode::Task, .targetId = 1, .difficulty = 4});
    const auto task = board::LevelStrings::load();
    begin({.startMode = StartMode::Task, .targetId = 1, .difficulty = 4, .replay = true});
    // The task is compared with its own first set-up. An equal string shows that the retry took
    // over the same board instead of making a new one.
    EXPECT_EQ(board::LevelStrings::load().hex1_3, task.hex1_3);
    EXPECT_EQ(board::LevelStrings::load().moves(), task.moves() + 3);
}

TEST_F(LevelStart, BackLeadsToTheMapFromWhereverTheDialogStands) {
    veteran(5);
    for (const PlayDescriptor& game : {PlayDescriptor{.targetId = 6}, PlayDescriptor{.targetId = 6, .fromNext = true},
                                       PlayDescriptor{.targetId = 6, .replay = true}}) {
        begin(game).tap(buttons::LeaveStart);
        EXPECT_TRUE(showing<LevelLayer>());
        EXPECT_FALSE(showing<StartGame>());
    }
    begin({.targetId = 6, .replay = true}).shoot("start-retry").tap(buttons::Start, 0, 0.2s).shoot("start-loading");
}

TEST_F(LevelStart, AMissingOrMalformedLevelFileIsAnErrorThatSpendsNothing) {
    namespace fs = std::filesystem;
    // The level file is spoilt in a copy of the assets, so the real folder stays as it is for
    // other tests.
    const TemporaryFolder assets;
    fs::copy(player.machine.assetFolder, assets.path(), fs::copy_options::recursive);
    player.machine.assetFolder = assets.path();
    store::execute("update overProp set number = 1");
    save::hireGuard(1, 1);

    const auto file = assets.path() / "data/level/KUN40VNT.xml";
    // Well-formed and with the expected keys, so it gets past the parser and has to be refused for
    // its values.
    constexpr auto Nonsense =
        "<plist><dict><key>hex1</key><string>?</string><key>hex1_2</key><string/><key>hex1_3</key><string/>"
        "<key>hex1_4</key><string/><key>hex1_5</key><string/></dict></plist>";
    // The three cases are a file that is missing, since nothing is written for the empty text, one
    // that breaks off, and one that makes no sense.
    for (const std::string_view content : {"", "<plist><di", Nonsense}) {
        fs::remove(file);
        if (!content.empty()) std::ofstream(file) << content;
        veteran(39);
        EXPECT_THAT([&] { begin({.targetId = 40}); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("KUN40")));
        // The error comes while the dialog opens, before anything is paid, so strength and stock
        // are as they were.
        EXPECT_EQ(store::guard(1).strength, 10);
        EXPECT_EQ(GlobalSchedule::getForeverProp(Booster::Water), 1);
    }
}

TEST_F(LevelStart, TheTutorialLeadsToStart) {
    pupil(3, 2, 0, 0);
    begin({.targetId = 4});
    EXPECT_EQ(litSpotlight(), nullptr);
    // The spotlight appears on a retry but not on the first try. The tap on the leaving button is
    // ignored, and the one on the spotlight starts the game.
    begin({.targetId = 4, .replay = true}).shoot("caption-98-start").tap(buttons::LeaveStart).tapSpotlight();
    EXPECT_EQ(handedOver.size(), 1);
    EXPECT_EQ(litSpotlight(), nullptr);

    pupil(24, 11, 2, 0);
    begin({.startMode = StartMode::Task, .targetId = 1, .difficulty = 1}).shoot("caption-props-start").tapSpotlight();
    EXPECT_EQ(handedOver.size(), 2);
    EXPECT_THAT(board::LevelStrings::load().hex1, testing::HasSubstr("960050000000"));
}

TEST_F(LevelStart, TheTutorialIntroducesTheTeamForFree) {
    pupil(33, 16, 11, 0);
    begin({.targetId = 34});
    // A tap on the spotlight leads to the next caption, so the order of this list is part of the
    // test.
    for (const int caption : {caption::GuardComesAlong, caption::GuardsSkill, caption::SwapGuards}) {
        ASSERT_NE(litSpotlight(), nullptr);
        EXPECT_EQ(litSpotlight()->caption(), caption);
        player.shoot("caption-" + std::to_string(caption) + "-start").tapSpotlight();
    }
    EXPECT_EQ(GlobalSchedule::getStep(Track::Main), 17);
    player.tap(buttons::Start);
    EXPECT_EQ(handedOver.size(), 1);
    // The guard still has all 10 points after the start, where a start outside the tutorial takes
    // one.
    EXPECT_EQ(store::team().at(0).strength, 10);
}

}  // namespace
