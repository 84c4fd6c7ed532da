// Winning, losing, and going on after a loss.
#include "engine/Audio.h"
#include "engine/Services.h"
#include "flow/FailedDialog.h"
#include "flow/SuccessDialog.h"
#include "play/OperateMainLayer.h"
#include "play/Sounds.h"
#include "rules/Levels.h"
#include "rules/Wallet.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/store/Database.h"
#include "shell/store/Levels.h"

namespace game {
namespace {

using namespace play;

constexpr auto WinBanner = "success01.png";
constexpr auto LossBanner = "faild01.png";
constexpr auto DiamondsSpent = "key62";
constexpr auto GoldSpent = "key66";
constexpr Seconds BannerDelay = 0.7s;
constexpr Entrance ResultEntrance = entrance::Drop.dimmed(entrance::Drop.dim, 0.4s);
constexpr int LevelBeforeHammerLesson = 14;

/// The medal is for houses that kept all their blood, and nothing in a game takes any.
rules::LevelResult resultOf(int level, const board::Score& score) {
    const auto [star2, star3] = store::starScores(level);
    return {.level = level, .score = score.total(), .medal = true, .stars = score.stars(star2, star3)};
}

void record(const rules::LevelResult& result) {
    store::transaction([&] {
        if (result.level == LevelBeforeHammerLesson && GlobalSchedule::isAtStep(step::BeforeOwnHammer)) {
            GlobalSchedule::seveStep(step::OwnHammerLesson);
        }
        rules::recordWin(result);
    });
}

}  // namespace

/// A guard's water may put the last fire out while the turn's techniques run. The rest of them still act, and the
/// turn's end takes its move; only then are the moves left known, and the win is scored.
void OperateMainLayer::runSuccess() {
    stopPlay();
    if (!techniquesRun_) settleWin();
}

void OperateMainLayer::settleWin() {
    storeWin();
    after(BannerDelay,
          [this] { showBanner(WinBanner, depth::WinBanner, sounds::WinBanner, [this] { runSuccess2(); }); });
}

/// Before anything shows the win, so that quitting during the banner or the result loses nothing of it.
void OperateMainLayer::storeWin() {
    const board::Score score = board::settleWin(level_);
    if (!isNumberedLevel()) {
        win_ = settleCityWin(descriptor_);
        return;
    }
    const rules::LevelResult result = resultOf(descriptor_.targetId, score);
    record(result);
    const auto [star2, star3] = store::starScores(result.level);
    win_ = LevelWin{result.level, star2, star3, score, result.medal};
}

void OperateMainLayer::runSuccess2() {
    playSound(sound::Success);
    hud_->setBouts();
    if (auto* level = std::get_if<LevelWin>(&win_)) {
        open(SuccessDialog::ofLevel(*this, *level), ResultEntrance);
    } else {
        open(SuccessDialog::ofCityPlay(*this, std::get<CityWin>(win_)), ResultEntrance);
        DataSynchroniz::updateUlalArray7(GlobalSchedule::highestLevelPassed());
    }
    report(networkUtil::Milestone::Completed);
}

void OperateMainLayer::runFaild() {
    stopPlay();
    // Counted before anything shows the loss, as the map offers a skip after a few.
    if (isNumberedLevel()) GlobalSchedule::writeNotes(Note::LevelFailed, descriptor_.targetId);
    after(BannerDelay, [this] { showBanner(LossBanner, depth::Banner, sounds::LossBanner, [this] { runFaild2(); }); });
}

void OperateMainLayer::runFaild2() {
    open(make<FailedDialog>(*this, descriptor_, level_.fireSum()), ResultEntrance);
    report(networkUtil::Milestone::Failed, level_.fireSum(), level_.hammerCount, level_.chColorCount);
}

void OperateMainLayer::excuteFaild(int moves, int price) {
    if (!rules::spend(rules::gold(price))) return;
    showSpent(rules::gold(price));
    level_.resumeWith(moves);
    hud_->setBouts();
    hud_->buttonMenu().setEnabled(true);
    playMusic(sounds::Music);
}

/// The level is stored as won together with the payment, so that quitting during the banner loses nothing.
void OperateMainLayer::runFailedSuccess(int price) {
    board::LevelState passed = level_;
    if (level_.levelWon || !rules::payToPass(resultOf(descriptor_.targetId, board::settleWin(passed)))) return;
    showSpent(rules::diamonds(price));
    level_.levelWon = true;
    runSuccess();
}

/// A move runs on behind the pause and the shop, so a level can end while they are open.
void OperateMainLayer::stopPlay() {
    for (const auto& child : children()) {
        if (auto* dialog = dynamic_cast<BaseDialog*>(child.get())) dialog->closeLayer();
    }
    guide.levelOver();
    arm(std::nullopt);
    hud_->buttonMenu().setEnabled(false);
    audio().stopMusic();
    audio().stopEffects();
}

void OperateMainLayer::showBanner(const char* name, int z, const char* sound, Then then) {
    playSound(sound);
    const auto banner = add(picture(name).scale(1.2).z(z));
    const auto above = [&](double heights) { return Point(screen.centre.x, screen.top + banner->height() * heights); };
    banner->setPosition(above(0.5));
    banner->run(sequence(easeSineOut(moveTo(0.5s, screen.centre + Point(0, 50))), delay(1s),
                         easeBackIn(moveTo(0.8s, above(0.87))), delay(0.1s), call(std::move(then)), removeSelf()));
}

void OperateMainLayer::showSpent(Price price) {
    const auto key = price.currency == Currency::Gold ? GoldSpent : DiamondsSpent;
    play::alertPrompt(*this, screen.centre, anchor::Bottom, message(key, price.amount));
}

}  // namespace game
