#include "flow/tutorial/Captions.h"
#include "strategy/guards/GuardRefreshTechnical.h"

namespace game {
namespace {

// What the two re-rolls put into the first slot.
constexpr int PaintI = 4;
constexpr int DouseII = 8;

}  // namespace

void GuardRefreshTechnical::initRaw() {
    lesson_->end();
    if (isAtStep(step::Encyclopedia)) {
        lesson_->demand(*helpButton_, Caption::above(caption::TapAllSkills));
    } else if (isAtStep(step::Reroll) && !rows_.empty()) {
        rawRecruit2();
    }
}

void GuardRefreshTechnical::rawRecruit2() {
    const auto askForReroll = [this](int skill) -> Lesson::Step {
        return {.caption = Caption::above(caption::TapReroll), .button = rerollButton_.get(), .prepare = [=, this] {
                    lessonSkill_ = skill;
                }};
    };
    const SkillRow& first = *rows_.front();
    // It speaks of the price: the skills' words may lie under it, rather than the arrow on the buttons.
    Caption aboutThePrice = Caption::above(caption::RerollPrice);
    aboutThePrice.about = priceSign_.get();
    Rect price = priceSign_->box();
    price.width += price_->width();
    lesson_->play(
        {
            {price.grown(6), aboutThePrice},
            tellOf(first.lock(), Caption::above(caption::SkillLock)),
            tellOf(first.lock(), Caption::above(caption::LocksCost)),
            askForReroll(PaintI),
            tellOf(first, Caption::above(caption::FirstDraw)),
            askForReroll(DouseII),
            tellOf(first, Caption::above(caption::SecondDraw)),
            tellOf(first, Caption::above(caption::Farewell)),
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
