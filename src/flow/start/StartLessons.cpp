#include "flow/LevelLessons.h"
#include "flow/StartGame.h"
#include "flow/start/TeamRow.h"
#include "flow/tutorial/Captions.h"
#include "flow/tutorial/Script.h"
#include "ui/Lesson.h"

namespace game {
namespace {

constexpr auto FreePropsCaption = "data_img_03_1006.png";
/// How far below the panel's foot the hint that a tap goes on begins: its height, and a margin.
constexpr double HintDrop = 60;

}  // namespace

void StartGame::initRaw() {
    if (isAtStep(step::FirstLevel)) return rawRecruit3();
    if (isGivenLessonProps()) return rawRecruit1();
    if (rules::introducesTeam(mission_)) return rawRecruit2();
    if (isLedToStart()) rawRecruit3();
}

bool StartGame::isGivenLessonProps() const {
    return std::ranges::any_of(std::array{step::FirstTask, step::FirstBattle, step::SecondBattle}, isAtStep);
}

bool StartGame::isLedToStart() const {
    const bool followsFirstLesson = game_.targetId == lesson::firstLessonLevel() + 1;
    return (lesson::helpsOnRetry(game_.targetId) && (game_.replay || followsFirstLesson)) ||
           script::isWaiting(step::OwnHammerLesson);
}

void StartGame::rawRecruit1() {
    pointAtStart({.picture = FreePropsCaption, .side = Caption::Above});
}

void StartGame::rawRecruit3() {
    pointAtStart({.number = caption::TapStart});
}

void StartGame::pointAtStart(const Caption& caption) {
    back_->setEnabled(false);
    for (const auto& row : team_) row->setButtonsEnabled(false);
    spotlight().showTarget(*start_, caption);
}

/// A step that has nothing to point at is left out.
void StartGame::rawRecruit2() {
    const auto moveOn = [] { seveStep(step::BeforeGiftGuard); };
    if (team_.empty()) return moveOn();
    const TeamRow& row = *team_.front();
    std::vector steps{tellOf(row.strip(), Caption::above(caption::GuardComesAlong))};
    if (row.firstSkill()) steps.push_back(tellOf(*row.firstSkill(), Caption::above(caption::GuardsSkill)));
    steps.push_back(tellOf(row.swapButton(), Caption::above(caption::SwapGuards)));
    // The ways on have their words in their pictures, and stay in view.
    spotlight().spare(*start_);
    spotlight().spare(*back_);
    // The dialog reaches low to make room for the captions, and the hint stands below it.
    const double hintHeight = std::max(0.0, panel_.y - screen.bottom - HintDrop);
    add(make<Lesson>(*this, hintHeight))->play(std::move(steps), moveOn);
}

}  // namespace game
