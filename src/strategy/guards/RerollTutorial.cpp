#include "strategy/guards/GuardRefreshTechnical.h"

namespace game {
namespace {

enum Captions { TapAllSkills = 78, ThePrice = 83, TheLock, LocksCost, TapReroll, FirstDraw, SecondDraw, Farewell };

// What the two re-rolls put into the first slot.
constexpr int PaintI = 4;
constexpr int DouseII = 8;

}  // namespace

void GuardRefreshTechnical::initRaw() {
    lesson_->end();
    if (isAtStep(step::Encyclopedia)) {
        lesson_->demand(*helpButton_, Caption::above(TapAllSkills));
    } else if (isAtStep(step::Reroll) && !rows_.empty()) {
        rawRecruit2();
    }
}

void GuardRefreshTechnical::rawRecruit2() {
    const auto askForReroll = [this](int skill) -> Lesson::Step {
        return {.caption = Caption::above(TapReroll), .button = rerollButton_.get(), .prepare = [=, this] {
                    lessonSkill_ = skill;
                }};
    };
    const SkillRow& first = *rows_.front();
    Rect price = priceSign_->box();
    price.width += price_->width();
    lesson_->play(
        {
            {price.grown(6), Caption::above(ThePrice)},
            tellOf(first.lock(), Caption::above(TheLock)),
            tellOf(first.lock(), Caption::above(LocksCost)),
            askForReroll(PaintI),
            tellOf(first, Caption::above(FirstDraw)),
            askForReroll(DouseII),
            tellOf(first, Caption::above(SecondDraw)),
            tellOf(first, Caption::above(Farewell)),
        },
        GlobalSchedule::finishTutorial);
}

void GuardRefreshTechnical::rerollAsLesson() {
    rules::rerollSkillsAsLesson(guardId_, locks_, lessonSkill_);
    refreshTech();
    reportReroll();
    lesson_->next();
}

}  // namespace game
