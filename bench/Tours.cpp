// Preloaded into the real game, this takes the place of its frame loop with the tour that BENCH_TOUR names. Everything
// else is as a player has it: the Java host, the window, the sound and the save. Figures are printed as "name value".
#include <fmt/format.h>
#include <malloc.h>

#include "BusyBoard.h"
#include "Timing.h"
#include "Tourist.h"
#include "app/SettingLayer.h"
#include "app/StartScene.h"
#include "desktop/FrameLoop.h"
#include "desktop/Painter.h"
#include "engine/Services.h"
#include "flow/RestartGame.h"
#include "flow/SuccessLayer.h"
#include "rules/Recruits.h"
#include "rules/Upgrades.h"
#include "shell/store/Database.h"
#include "shell/store/Levels.h"
#include "support/Buttons.h"
#include "support/Cities.h"
#include "support/Newcomer.h"

namespace bench {
namespace {

using namespace game;
using namespace support;
using Pace = Tourist::Pace;

void tell(std::string_view name, double figure) {
    fmt::print("{} {:.2f}\n", name, figure);
    std::fflush(stdout);
}

/// A field of the kernel's account of this process, such as "VmRSS:".
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Every level, city, camp, guard and upgrade that a save can hold.
void fillSave() {
    save::passLevels(store::LevelCount);
    GlobalSchedule::setHighestLevelPassed(store::LevelCount);
    GlobalSchedule::finishTutorial();
    save::silencePopUps();
    for (const store::City& city : store::listedCities()) store::unlockCity(city.id);
    while (const auto id = store::firstFreeCity()) ownCity(*id, 1 + *id % 6);
    for (const store::CityPosition& camp : store::cityPositions()) besiege(camp.id, 3 + camp.id, 1);
    for (const store::Guard& guard : store::listedGuards()) store::unlockGuardRow(guard.id);
    for (int count = 0; rules::recruit(1 + count % store::GuardTypeCount, rules::RecruitSource::Task);) ++count;
    for (const Upgrade upgrade : Upgrades) {
        using enum rules::UpgradePurchase::Outcome;
        while (rules::buyUpgrade(upgrade, rules::UpgradeTerms::Free).outcome == Bought) continue;
    }
}

/// Tells the longest frame of each, in which it is built or first drawn.
void visitScreens(Tourist& tourist) {
    const auto visit = [&](std::string_view name, const auto& make) {
        tell(fmt::format("screen {}", name), tourist.costOf([&] { tourist.open(make()).wait(2s); }).longest);
    };
    const auto visitDialog = [&](std::string_view name, const auto& make) {
        tourist.open(ScreenId::Settings);
        visit(name, [&] { return make(*BaseLayer::current()); });
    };
    const PlayDescriptor lastLevel{.targetId = store::LevelCount};

    tourist.pace = Pace::Brisk;
    visit("map", [] { return ScreenId::LevelMap; });
    visit("upgrades", [] { return ScreenId::Upgrades; });
    visit("cities", [] { return ScreenId::Cities; });
    visit("guards", [] { return ScreenId::Guards; });
    visit("exploration", [] { return ScreenId::Exploration; });
    visit("gifts", [] { return ScreenId::Gifts; });
    visit("settings", [] { return ScreenId::Settings; });
    visitDialog("help", [](BaseLayer&) { return routes.help(*find<SettingLayer>(), HelpTab::Play); });
    visitDialog("diamonds", routes.diamondShop);
    visitDialog("gold", [](BaseLayer& screen) { return routes.goldExchange(screen, ExchangeReason::Asked); });
    visit("level-start", [&] { return RestartGame::scene(lastLevel); });
    tell("screen play", tourist.costOf([&] { awaitTurn(tourist.tap(buttons::Start)); }).longest);
    tell("screen result", tourist.costOf([&] { winQuickly(tourist); }).longest);
    visit("after-level", [] { return SuccessLayer::scene(store::LevelCount - 1); });
    visit("title", StartScene::scene);
}

/// Leaves the films "splash" and "play" among the player's files.
void timeFrames(Tourist& tourist) {
    tourist.wait(Player::Frame);
    Camera(playerFolder() / "splash").shoot();
    openBusyBoard(tourist.waitFor<StartScene>());
    tourist.pace = Pace::Real;
    tourist.camera.emplace(playerFolder() / "play");
    const double serverStart = serverMilliseconds();
    const auto cost = tourist.costOf([&] {
        for (int frame = 0; frame < BusyFrames; ++frame, tourist.wait(Player::Frame)) keepBoardBusy(tourist);
    });
    tell("frame", cost.total / cost.frames);
    tell("server_frame", (serverMilliseconds() - serverStart) / cost.frames);
}

/// Where the career stops to be weighed: early in the tutorial, once every screen has opened and been taught (the last,
/// exploration, opens once level 31 is passed), and at the end. Until then each screen loads what it needs when it is
/// first shown; from then on, nothing should grow.
constexpr int EveryScreenOpen = 40;
constexpr std::array WeighedLevels{10, EveryScreenOpen, store::LevelCount};

using Weights = std::map<std::string, double>;

/// What can leak: the heap in use in megabytes (the VM's own heap is mapped, not allocated, and so left out), less the
/// pixels that the painter keeps so as not to cut them out again; the nodes and textures that exist; and what the
/// painter keeps, which it trims by the room that it takes.
Weights weigh(const desktop::Painter& painter) {
    constexpr double Megabyte = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    const desktop::Cutouts::Holdings cache = painter.cutouts().holdings();
    return {{"heap", (static_cast<double>(heap.uordblks + heap.hblkhd) - static_cast<double>(cache.bytes)) / Megabyte},
            {"nodes", engine::Node::alive()},
            {"textures", engine::Texture::alive()},
            {"cutouts", static_cast<double>(cache.cutouts)},
            {"sheets", static_cast<double>(cache.sheets)}};
}

/// From a first start, through the tutorial and every level. What a level holds at its end differs from one level to
/// the next (a board, its guards, the sheets that they were cut from), so the game is weighed on the settings screen.
void weighCareer(Tourist& tourist) {
    const auto& painter = dynamic_cast<const desktop::Painter&>(tourist.renderer());
    std::map<int, Weights> weighed;
    for (const int level : WeighedLevels) {
        Newcomer(tourist).playThrough(level);
        tourist.open(ScreenId::Settings).wait(2s);
        weighed[level] = weigh(painter);
        for (const auto& [name, figure] : weighed[level]) tell(fmt::format("{}_{}", name, level), figure);
    }
    for (const std::string name : {"heap", "nodes", "textures"}) {
        tell(name + "_growth", weighed[store::LevelCount][name] - weighed[EveryScreenOpen][name]);
    }
    store::transaction(fillSave);
    visitScreens(tourist);
    tell("memory_peak", megabytes("VmHWM:"));
}

const std::map<std::string_view, void (*)(Tourist&)> Tours{
    {"frames", timeFrames},
    {"fill", [](Tourist& tourist) { tourist.waitFor<StartScene>(), store::transaction(fillSave); }},
    {"screens", [](Tourist& tourist) { tourist.waitFor<StartScene>().wait(1s), visitScreens(tourist); }},
    {"career", weighCareer},
};

}  // namespace
}  // namespace bench

void desktop::FrameLoop::run() {
    bench::Tourist tourist(engine_, window_.renderer());
    if (const char* name = std::getenv("BENCH_TOUR")) bench::Tours.at(name)(tourist);
}
