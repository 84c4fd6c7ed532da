// Quitting at every frame of an action, from its tap until its screen is at rest again.
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/SettingLayer.h"
#include "app/StartScene.h"
#include "flow/FailedDialog.h"
#include "flow/LevelLayer.h"
#include "flow/StartGame.h"
#include "flow/SuccessDialog.h"
#include "robustness/Audit.h"
#include "rules/Exploration.h"
#include "rules/Odds.h"
#include "rules/Purchases.h"
#include "shell/Random.h"
#include "shell/SettingKeys.h"
#include "shell/bridge/PayCodes.h"
#include "shell/store/Cities.h"
#include "shell/store/Database.h"
#include "shell/store/Player.h"
#include "shop/ShopWidgets.h"
#include "strategy/guards/GuardManageLayer.h"
#include "support/Cities.h"
#include "support/Newcomer.h"
#include "support/Playing.h"
#include "tuner/Bot.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using namespace game;
using support::Player;
using testing::IsEmpty;

/// The player's files, by name, as they lie on the disk.
using Files = std::map<std::string, std::string>;

Files readFolder(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

/// What the player keeps: the save's rows, and the other files but the analytics journal.
std::string keptState(const Files& files) {
    std::string state = dumpSave();
    for (const auto& [name, bytes] : files) {
        if (name == store::file().filename() || name == "analytics.log") continue;
        state.append(name).append(":\n").append(bytes).append("\n");
    }
    return state;
}

void writeFolder(const fs::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

/// One thing that a player does and pays for. `arrange` begins at the title of a first start and leaves the finger
/// a touch short of the action; `act` is that touch. Until `rest` has passed after it, the screen is still busy.
struct Action {
    const char* name;
    std::function<void(Player&)> arrange;
    std::function<void(Player&)> act;
    engine::Seconds rest;
    /// From when the screen tells of the outcome, which must then be stored. Unset, it does so from the touch on.
    std::function<bool()> tells{};
};

void PrintTo(const Action& action, std::ostream* out) {
    *out << action.name;
}

constexpr Money VeteransMoney{100000, 1000};

/// The save of someone past the tutorial and this level, with money to spend, at the title.
Player& veteran(Player& player, int highestLevel) {
    support::save::passLevels(highestLevel);
    support::save::finishTutorial();
    support::save::silencePopUps();
    support::save::setMoney(VeteransMoney.gold, VeteransMoney.diamonds);
    return player.restart();
}

/// Whether the top bar shows money other than the veteran's.
bool showsOtherMoney() {
    const auto& bar = BaseLayer::current()->headBar();
    return bar.labelOf(Currency::Gold).text() != std::to_string(VeteransMoney.gold) ||
           bar.labelOf(Currency::Diamonds).text() != std::to_string(VeteransMoney.diamonds);
}

/// On the `index`th of the buttons with this picture that no dialog covers.
std::function<void(Player&)> touching(std::string_view picture, std::size_t index = 0) {
    return [picture, index](Player& player) { player.touch(picture, index); };
}

void lift(Player& player) {
    player.release();
}

// The banners that tell of the end of a level.
constexpr auto WinBanner = "success01.png";
constexpr auto LossBanner = "faild01.png";
constexpr auto LargestPack = "data_img_14_06_06_017.png";

bool showsTheWin() {
    return support::seesPicture(WinBanner) || support::showing<SuccessDialog>();
}

/// Puts the fires out and draws a chain that the bot would play, leaving the finger down on its last cell.
void drawWinningChain(Player& player) {
    support::awaitTurn(player);
    auto& level = const_cast<board::LevelState&>(support::playScreen().level());
    level.fires = {};
    support::drawChain(player, tuner::chooseChain(level).value());
}

/// The turn in which a guard of the techniques below waters two houses.
constexpr int WateringTurn = 10;
constexpr int TwoHousesWatered = 9;

/// Leaves two of the fires, low enough for the guard's water in this turn to put them out, and draws a chain of dry
/// barrels, leaving the finger down on its last cell.
void drawChainForGuardsWater(Player& player) {
    support::awaitTurn(player);
    auto& level = const_cast<board::LevelState&>(support::playScreen().level());
    level.turns = WateringTurn - 1;
    for (int lit = 0; int& fire : level.fires) fire = fire > 0 && lit++ < 2 ? 1 : 0;
    for (const board::Coord cell : board::AllCells) level.board.squares[cell].barrelKind = board::BarrelType::Plain;
    support::drawChain(player, tuner::chooseChain(level).value());
}

bool showsTheLoss() {
    return support::seesPicture(LossBanner) || support::showing<FailedDialog>();
}

/// Leaves the level a single move and nothing to pour, and draws a chain, leaving the finger down on its last cell.
void drawLosingChain(Player& player) {
    support::awaitTurn(player);
    auto& level = const_cast<board::LevelState&>(support::playScreen().level());
    level.bouts = 1;
    level.guardTechniques = {};
    for (const board::Coord cell : board::AllCells) level.board.squares[cell].barrelKind = board::BarrelType::Plain;
    support::drawChain(player, tuner::chooseChain(level).value());
}

/// A city at its grade's peak, with its pending task, and two rested guards stationed there, one of them strong.
Player& ownGuardedCity(Player& player) {
    support::ownCity(1, 4);
    store::setCityFigures(1, 5, 800);
    support::hire({.id = 1, .cityId = 1});
    support::hire({.id = 2, .type = 6, .cityId = 1, .grade = 14});
    return veteran(player, 40).open(ScreenId::Cities);
}

/// A strong guard, and a city found with one of its three battles won.
Player& besiegeCity(Player& player, int battlesWon = 1) {
    support::besiege(1, 3, battlesWon);
    support::hire({.id = 1, .type = 6, .grade = 14});
    // The owned cities have drawn their tasks.
    return veteran(player, 40).open(ScreenId::Cities).open(ScreenId::Exploration);
}

Player& startLevel(Player& player, int level) {
    veteran(player, level - 1).open(ScreenId::LevelMap);
    return player.open(make<StartGame>(*support::find<LevelLayer>(), PlayDescriptor{.targetId = level}));
}

Player& openGuards(Player& player) {
    support::hire({.id = 1, .type = 6, .skills = {3, 17, 9, 24}});
    support::hire({.id = 2, .type = 2, .strength = 4});
    support::hire({.id = 3, .type = 3});
    return veteran(player, 40).open(ScreenId::Guards);
}

game::GuardCard& guardCard(int id) {
    return *support::find<GuardManageLayer>()->cardOf(id);
}

/// Seeds the game's chance so that the next probe finds a guard.
void bringRecruitNext(Player&) {
    constexpr int CityGrades = 6;  // the draws that come before the guards' types
    for (int seed = 1;; ++seed) {
        seedRandom(seed);
        const std::optional<int> find = rules::drawWeighted(rules::probeWeights());
        if (!find || *find <= CityGrades) continue;
        return seedRandom(seed);
    }
}

/// The day of the calendar that a veteran reaches two days after the first start.
constexpr int Today = 3;

Player& openCalendar(Player& player) {
    veteran(player, 34).quit().machine.clock.advance(48h);
    return player.start().open(ScreenId::Gifts).tap(support::buttons::GiftRow, 3);
}

using support::buttons::Auto;
using support::buttons::Keep;
using support::buttons::Scout;

const Action Actions[]{
    // Owned cities.
    {"a levy", ownGuardedCity, touching(support::buttons::Levy), 3s},
    {"a levy's cooldown bought off",
     [](Player& p) { ownGuardedCity(p).tap(support::buttons::Levy, 0, 3s).tap(support::buttons::Levy); },
     touching(art::Ok.normal), 2s},
    {"a task begun on the board", [](Player& p) { ownGuardedCity(p).tap(support::buttons::Play); },
     touching(support::buttons::Start), 4s},
    {"a task won on the board",
     [](Player& p) {
         ownGuardedCity(p).tap(support::buttons::Play).tap(support::buttons::Start);
         drawWinningChain(p);
     },
     lift, 9s, showsTheWin},
    {"an auto task", ownGuardedCity, touching(Auto), 8s},
    {"a city given up",
     [](Player& p) {
         support::ownCity(2, 1);
         ownGuardedCity(p).tap(support::buttons::GiveUp);
     },
     touching(art::Ok.normal), 2s},

    // Exploration.
    {"a probe", [](Player& p) { veteran(p, 40).open(ScreenId::Exploration); }, touching(Scout), 4s, showsOtherMoney},
    {"a probe that brings a recruit", [](Player& p) { bringRecruitNext(veteran(p, 40).open(ScreenId::Exploration)); },
     touching(Scout), 4s, showsOtherMoney},
    {"a found city kept", [](Player& p) { support::scoutUntilCity(veteran(p, 40).open(ScreenId::Exploration)); },
     touching(Keep), 2s},
    {"a found city discarded", [](Player& p) { besiegeCity(p).tap(support::buttons::Discard); },
     touching(art::Ok.normal), 2s},
    {"a battle begun", [](Player& p) { besiegeCity(p).tap(support::buttons::Fight); },
     touching(support::buttons::Start), 4s},
    {"a battle won",
     [](Player& p) {
         besiegeCity(p).tap(support::buttons::Fight).tap(support::buttons::Start);
         drawWinningChain(p);
     },
     lift, 7s, showsTheWin},
    {"a take-over after the last battle",
     [](Player& p) {
         besiegeCity(p, 2).tap(support::buttons::Fight).tap(support::buttons::Start);
         drawWinningChain(p);
         p.release().waitFor<SuccessDialog>().wait(6s);
     },
     touching(support::buttons::TakeOverAfterBattle), 4s},
    {"a take-over", [](Player& p) { besiegeCity(p, 3); }, touching(support::buttons::TakeOver), 3s},

    // Guards.
    {"a re-roll", [](Player& p) { openGuards(p).tap(guardCard(1).skillsButton()); }, touching(support::buttons::Reroll),
     3s},
    {"a guard dismissed", [](Player& p) { openGuards(p).tap(guardCard(3).dismissButton()); }, touching(art::Ok.normal),
     2s},
    {"the spares sold", openGuards, touching(support::buttons::SellSpares), 2s},
    {"strength bought back", [](Player& p) { openGuards(p).tap(support::buttons::MoreDiamonds, 1); },
     touching(art::Ok.normal), 2s},
    {"a guard's place unlocked", [](Player& p) { openGuards(p).tap(art::Card); }, touching(art::Ok.normal), 2s},

    // Upgrades.
    {"an upgrade", [](Player& p) { veteran(p, 40).open(ScreenId::Upgrades); }, touching(support::buttons::Upgrade), 4s},

    // The shop and the gifts.
    {"a pack bought", [](Player& p) { veteran(p, 40).open(ScreenId::LevelMap).tap(support::buttons::MoreDiamonds); },
     touching(LargestPack), 3s, showsOtherMoney},
    {"a pack paid by the second path", [](Player& p) { veteran(p, 40).open(ScreenId::LevelMap); },
     [](Player& p) { p.host().answerBySecondPath("004", "success"); }, 2s, showsOtherMoney},
    {"gold for diamonds", [](Player& p) { veteran(p, 40).open(ScreenId::LevelMap).tap(support::buttons::MoreGold); },
     touching(art::Buy.normal), 2s},
    {"the free gift", [](Player& p) { p.open(ScreenId::LevelMap); }, touching(art::Ok.normal), 2s, showsOtherMoney},
    {"the first purchase's bonus",
     [](Player& p) {
         store::execute("update users set experience = 1");
         veteran(p, 34).open(ScreenId::Gifts);
     },
     touching(support::buttons::GiftRow, 4), 4s},
    {"a gift pack",
     [](Player& p) {
         veteran(p, 40);
         GlobalSchedule::setleng(setting::HeroPackBought, 0);
         p.restart().open(ScreenId::LevelMap);
     },
     touching(support::buttons::BuyPack), 3s, showsOtherMoney},
    {"a level gift", [](Player& p) { veteran(p, 40).open(ScreenId::Gifts); }, touching(support::buttons::GiftRow, 0),
     3s},
    {"today's gift from the calendar", openCalendar, touching(art::OfferRow, Today - 1), 3s},
    {"a missed day made up", openCalendar, touching(art::OfferRow, Today - 2), 3s},

    // Numbered levels.
    {"a level begun", [](Player& p) { startLevel(p, 41); }, touching(support::buttons::Start), 4s},
    {"a booster bought at the start",
     [](Player& p) {
         store::execute("update overProp set number = 0");
         startLevel(p, 41);
     },
     touching(art::BoosterIcons[indexOf(Booster::Colour)]), 2s},
    {"a prop bought in play",
     [](Player& p) {
         support::awaitTurn(startLevel(p, 41).tap(support::buttons::Start));
         p.tap(support::buttons::BuyProp);
     },
     touching(art::Buy.normal), 2s},
    {"a numbered level won",
     [](Player& p) {
         startLevel(p, 41).tap(support::buttons::Start);
         drawWinningChain(p);
     },
     lift, 7s, showsTheWin},
    {"a numbered level won by a guard's water",
     [](Player& p) {
         support::hire({.id = 1, .type = 6, .skills = {TwoHousesWatered}});
         startLevel(p, 41).tap(support::buttons::Start);
         drawChainForGuardsWater(p);
     },
     lift, 10s, showsTheWin},
    {"a level passed for diamonds after a loss",
     [](Player& p) {
         startLevel(p, 41).tap(support::buttons::Start);
         support::loseQuickly(p);
         if (support::seesPicture(support::buttons::ClosePack)) p.tap(support::buttons::ClosePack);
     },
     touching(art::PassLevel.normal), 7s, showsTheWin},
    {"moves bought after a lost battle",
     [](Player& p) {
         besiegeCity(p).tap(support::buttons::Fight).tap(support::buttons::Start);
         support::loseQuickly(p);
         if (support::seesPicture(support::buttons::ClosePack)) p.tap(support::buttons::ClosePack);
     },
     touching(art::Buy.normal), 2s},
    {"a numbered level lost",
     [](Player& p) {
         startLevel(p, 41).tap(support::buttons::Start);
         drawLosingChain(p);
     },
     lift, 7s, showsTheLoss},
    {"a level skipped from the map",
     [](Player& p) {
         veteran(p, 40);
         for (int failures = 0; failures < 4; ++failures) GlobalSchedule::writeNotes(Note::LevelFailed, 41);
         p.open(ScreenId::LevelMap).tap(support::find<LevelLayer>()->icon(41));
     },
     touching(art::PassLevel.normal), 5s},
};

/// The rows of `whole` that `part` hasn't.
std::string rowsMissing(const std::string& part, const std::string& whole) {
    std::istringstream rows(whole);
    std::string missing;
    for (std::string row; std::getline(rows, row);) {
        if (part.find(row) == std::string::npos) missing += row + '\n';
    }
    return missing;
}

/// A restart leads, past the title and whatever pop-ups or lessons a new day or run brings, to a screen with bars
/// that answer them.
void expectTakesInput(Player& player) {
    player.tap(support::buttons::Title).wait(4s);
    const auto free = [] {
        return BaseLayer::current() && BaseLayer::current()->hasBars() && !support::showing<BaseDialog>();
    };
    constexpr int MostActs = 60;
    support::Newcomer(player).playUntil(free, MostActs);
    if (GlobalSchedule::isRawRecruit) return;  // The lesson on show may fence the bars.
    player.tap(ScreenId::Settings);
    EXPECT_TRUE(support::showing<SettingLayer>());
}

class Quit : public testing::TestWithParam<Action> {};

TEST_P(Quit, AtAnyFrameOfAnActionLeavesItWholeOrUndone) {
    const Action& action = GetParam();
    struct Moment {
        engine::Seconds at;
        Files files;
        std::string kept;
    };
    std::vector<Moment> moments;
    std::string before;
    std::string after;
    std::vector<std::pair<std::string, bool>> saves;  // and whether the outcome was on show
    {
        Player player;
        player.start();
        action.arrange(player);
        before = keptState(readFolder(player.machine.playerFolder.path()));
        action.act(player);
        for (engine::Seconds shown = 0s; shown <= action.rest; shown += Player::Frame) {
            const auto files = readFolder(player.machine.playerFolder.path());
            std::string kept = keptState(files);
            saves.emplace_back(kept, !action.tells || action.tells());
            if (moments.empty() || moments.back().kept != kept) {
                moments.push_back({player.machine.clock.now() - support::VirtualClock().now(), files, std::move(kept)});
            }
            player.wait(Player::Frame);
        }
        after = keptState(readFolder(player.machine.playerFolder.path()));
    }
    ASSERT_NE(before, after) << "the action changed nothing";
    std::string halves;
    std::string firstHalf;
    for (std::size_t frame = 0; frame < saves.size(); ++frame) {
        const auto& [save, told] = saves[frame];
        if (save == after || (save == before && !told)) continue;
        halves += fmt::format(" {}{}", frame, save == before ? " (nothing of what shows)" : "");
        if (firstHalf.empty()) firstHalf = save;
    }
    EXPECT_EQ(halves, "") << "the save holds half the action at frames; what it lacks then:\n"
                          << rowsMissing(firstHalf, after);
    for (const Moment& moment : moments) {
        SCOPED_TRACE(testing::Message() << "quit at " << moment.at.count() << " s");
        Player again;
        again.machine.clock.advance(moment.at);
        writeFolder(again.machine.playerFolder.path(), moment.files);
        again.start().wait(Player::Frame);
        EXPECT_THAT(contradictions(), IsEmpty());
        expectTakesInput(again);
    }
    std::cout << action.name << ": " << saves.size() << " frames, restarted from each of their " << moments.size()
              << " different sets of files\n";
}

INSTANTIATE_TEST_SUITE_P(EveryAction, Quit, testing::ValuesIn(Actions), [](const auto& info) {
    std::string name = info.param.name;
    std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name;
});

}  // namespace
}  // namespace robustness

namespace robustness {
namespace {

/// A phone answers a pending purchase, and reports strength, whenever it likes while the game starts.
TEST(FirstStart, KeepsWhatTheHostSaysAtAnyFrameUntilTheSaveIsMadeAndCountsItOnce) {
    constexpr int Bought = 300 + 40;  // by the two paths
    int frames = 0;
    int seeded = 0;
    {
        Player player;
        for (player.launch(); !support::showing<StartScene>(); ++frames) player.wait(Player::Frame);
        seeded = GlobalSchedule::diamonds();
    }
    std::cout << frames << " frames from the launch to the title\n";
    for (int frame = 0; frame <= frames; ++frame) {
        SCOPED_TRACE(testing::Message() << "told at frame " << frame);
        Player player;
        player.launch().wait(frame * Player::Frame);
        player.host().answer(productCode(static_cast<int>(rules::Pack::Diamonds300)), PaymentMade);
        player.host().answerBySecondPath("002", "success");
        player.host().reportStrength(1, 3);
        player.waitFor<StartScene>().wait(Player::Frame);
        EXPECT_EQ(GlobalSchedule::diamonds(), seeded + Bought);
        player.restart().wait(Player::Frame);
        EXPECT_EQ(GlobalSchedule::diamonds(), seeded + Bought);
        EXPECT_THAT(contradictions(), IsEmpty());
        for (const auto& file : fs::directory_iterator(player.machine.playerFolder.path())) {
            EXPECT_THAT(file.path().string(), testing::Not(testing::EndsWith(".damaged")));
        }
    }
}

}  // namespace
}  // namespace robustness
