/*
 * Shows two splashes for a second each, then does the start-up work in small steps from a
 * repeating timer, with the overlay's dot moving on after each step. A tick counter picks the
 * step: the tables of the save, the atlases one by one, the player number, and last the global
 * state together with the change of scene. The store is opened before the timer starts, because
 * the first tick already asks it for its tables.
 */
#include "app/LoadingLayer.h"

#include "app/CacheManager.h"
#include "app/HostNews.h"
#include "app/StartScene.h"
#include "shell/GlobalSchedule.h"
#include "shell/Random.h"
#include "shell/SettingKeys.h"
#include "shell/StartData.h"
#include "shell/bridge/networkUtil.h"
#include "shell/store/Database.h"
#include "ui/Routes.h"

namespace game {
namespace {

constexpr auto FirstSplash = "mmloading.png";
constexpr auto SecondSplash = "starttwobg.png";
constexpr int FirstTip = 1;
constexpr Seconds SplashTime = 1s;
constexpr Seconds TickTime = 0.05s;

// With N atlases, tick 0 makes the tables, ticks 1 to N load an atlas each, N + 1 reads the player
// number and N + 2 moves on to the title. A later tick matches no case and loads nothing.
enum Tick { SeedTick, LastAtlasTick = CacheManager::AtlasCount, PlayerNumberTick, StateTick };

}  // namespace

LoadingLayer::LoadingLayer() : splash_(add(make<Node>())) {
    splash_->add(backdrop(FirstSplash).at(screen.centre));
    CacheManager::loadFirstAtlas();
    store::open();
    run(sequence(delay(SplashTime), call([this] { showSecondSplash(); }),  //
                 delay(SplashTime), call([this] { startTicks(); })));
}

void LoadingLayer::showSecondSplash() {
    splash_->removeAllChildren();
    splash_->add(backdrop());
    splash_->add(picture(SecondSplash).at(screen.centre));
}

void LoadingLayer::startTicks() {
    splash_->removeFromParent();
    overlay_ = add(make<LoadingOverlay>(FirstTip));
    every(TickTime, [this] {
        load(tick_);
        overlay_->setLoadingDotPosition(tick_++);
    });
}

void LoadingLayer::load(int tick) {
    if (tick == SeedTick) {
        excuteDataBase();
    } else if (tick <= LastAtlasTick) {
        CacheManager::loadResource(tick);
    } else if (tick == PlayerNumberTick) {
        GlobalSchedule::randno = GlobalSchedule::getleng(setting::PlayerNumber);
    } else if (tick == StateTick) {
        startData();
        goTo(StartScene::scene());
    }
}

void LoadingLayer::excuteDataBase() {
    // An existing save is kept. The random numbers are seeded only when a new one is about to be
    // filled.
    if (store::tablesExist()) return;
    seedRandomFromClock();
    store::createAndSeed();
}

void LoadingLayer::startData() {
    networkUtil::login();
    loadGlobalState();
    networkUtil::payMondy(networkUtil::Movement::GoldInHand, GlobalSchedule::gold());
    networkUtil::loginGrade();
    // Comes last, because news from the host may change state that loadGlobalState has to fill
    // first.
    hostNews::open();
}

}  // namespace game
