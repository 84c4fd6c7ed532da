// Quitting at every frame of an action, from its tap until its screen is at rest again.
#include <fstream>
#include <iostream>

#include "app/SettingLayer.h"
#include "app/StartScene.h"
#include "flow/LevelLayer.h"
#include "flow/StartGame.h"
#include "flow/SuccessDialog.h"
#include "robustness/Audit.h"
#include "rules/Purchases.h"
#include "shell/bridge/PayCodes.h"
#include "shell/store/Cities.h"
#include "shell/store/Player.h"
#include "support/Cities.h"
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

/// The save of someone past the tutorial and this level, with money to spend, at the title.
Player& veteran(Player& player, int highestLevel) {
    support::save::passLevels(highestLevel);
    support::save::finishTutorial();
    support::save::silencePopUps();
    support::save::setMoney(100000, 1000);
    return player.restart();
}

bool showsTheWin() {
    return support::seesPicture("success01.png") || support::showing<SuccessDialog>();
}

void lift(Player& player) {
    player.release();
}

void press(Player& player, std::string_view picture) {
    const auto buttons = support::picturesOf(picture);
    if (buttons.empty()) throw std::runtime_error("no button " + std::string(picture));
    player.press(buttons.front()->worldBox().centre());
}

/// Puts the fires out and draws a chain that the bot would play, leaving the finger down on its last cell.
void drawWinningChain(Player& player) {
    support::awaitTurn(player);
    auto& level = const_cast<board::LevelState&>(support::playScreen().level());
    level.fires = {};
    support::drawChain(player, tuner::chooseChain(level).value());
}

/// A city at its grade's peak, with its pending task, and two rested guards stationed there, one of them strong.
void ownGuardedCity(Player& player) {
    support::ownCity(1, 4);
    store::setCityFigures(1, 5, 800);
    support::hire({.id = 1, .cityId = 1});
    support::hire({.id = 2, .type = 6, .cityId = 1, .grade = 14});
    veteran(player, 40).open(ScreenId::Cities);
}

const Action Actions[]{
    {"an auto task", ownGuardedCity, [](Player& p) { press(p, support::buttons::Auto), lift(p); }, 8s},
    {"a task won on the board",
     [](Player& p) {
         ownGuardedCity(p);
         p.tap(support::buttons::Play).tap(support::buttons::Start);
         drawWinningChain(p);
     },
     lift, 9s, showsTheWin},
    {"a battle won",
     [](Player& p) {
         support::besiege(1, 3, 1);
         support::hire({.id = 1, .type = 6, .grade = 14});
         veteran(p, 40).open(ScreenId::Exploration).tap(support::buttons::Fight).tap(support::buttons::Start);
         drawWinningChain(p);
     },
     lift, 7s, showsTheWin},
    {"a numbered level won",
     [](Player& p) {
         veteran(p, 40).open(ScreenId::LevelMap);
         p.open(make<StartGame>(*support::find<LevelLayer>(), PlayDescriptor{.targetId = 41}));
         p.tap(support::buttons::Start);
         drawWinningChain(p);
     },
     lift, 7s, showsTheWin},
};

/// The map that a restart leads to answers the bar.
void expectTakesInput(Player& player) {
    player.tap(support::buttons::Title).wait(2s);
    ASSERT_TRUE(BaseLayer::current() && BaseLayer::current()->hasBars());
    player.tap(ScreenId::Settings);
    EXPECT_TRUE(support::showing<SettingLayer>());
}

class Quit : public testing::TestWithParam<Action> {};

TEST_P(Quit, AtAnyFrameOfAnActionLeavesItWholeOrUndone) {
    const Action& action = GetParam();
    struct Moment {
        engine::Seconds at;
        Files files;
    };
    std::vector<Moment> moments;
    std::string before;
    std::string after;
    std::vector<std::pair<std::string, bool>> saves;  // and whether the outcome was on show
    {
        Player player;
        player.start();
        action.arrange(player);
        before = dumpSave();
        action.act(player);
        for (engine::Seconds shown = 0s; shown <= action.rest; shown += Player::Frame) {
            const auto files = readFolder(player.machine.playerFolder.path());
            if (moments.empty() || moments.back().files != files) {
                moments.push_back({player.machine.clock.now() - support::VirtualClock().now(), files});
            }
            saves.emplace_back(dumpSave(), !action.tells || action.tells());
            player.wait(Player::Frame);
        }
        after = dumpSave();
    }
    ASSERT_NE(before, after) << "the action changed nothing";
    for (std::size_t frame = 0; frame < saves.size(); ++frame) {
        const auto& [save, told] = saves[frame];
        EXPECT_TRUE(save == after || (save == before && !told))
            << "at frame " << frame << " the save holds " << (save == before ? "nothing of what shows" : "half of it");
    }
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
