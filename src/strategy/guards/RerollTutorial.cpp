#include <algorithm>
#include <initializer_list>

#include "flow/tutorial/Captions.h"
#include "strategy/guards/GuardRefreshTechnical.h"

namespace game {
namespace {

// What the two re-rolls put into the first slot.
constexpr int PaintI = 4;
constexpr int DouseII = 8;
/// Between the skills and the price, when the panel's empty middle has moved away from them.
constexpr double MiddleMargin = 8;

}  // namespace

// The panel has an empty middle between the skills and the price. While a caption needs room, the middle moves: under
// Re-roll, as the price and Re-roll rise to the skills, for the caption above All skills; above the skills, as they
// sink to the price, for the captions above the first lock.
void GuardRefreshTechnical::initRaw() {
    lesson_->end();
    shiftMiddle({});
    if (isAtStep(step::Encyclopedia)) {
        shiftMiddle({.price = middleRoom()});
        lesson_->demand(*helpButton_, Caption::above(caption::TapAllSkills));
    } else if (isAtStep(step::Reroll) && !rows_.empty()) {
        rawRecruit2();
    }
}

void GuardRefreshTechnical::rawRecruit2() {
    const auto askForReroll = [this](int skill) -> Lesson::Step {
        return {.caption = Caption::above(caption::TapReroll), .button = rerollButton_.get(), .prepare = [=, this] {
                    shiftMiddle({});
                    lessonSkill_ = skill;
                }};
    };
    const SkillRow& first = *rows_.front();
    // It speaks of the price: the skills' words may lie under it, rather than the arrow on the buttons.
    Caption aboutThePrice = Caption::above(caption::RerollPrice);
    aboutThePrice.about = priceSign_.get();
    Rect price = priceSign_->box();
    price.width += price_->width();
    Lesson::Step aboutTheLock = tellOf(first.lock(), Caption::above(caption::SkillLock));
    aboutTheLock.prepare = [this] { shiftMiddle({.skills = -middleRoom()}); };
    lesson_->play(
        {
            {price.grown(6), aboutThePrice},
            aboutTheLock,
            tellOf(first.lock(), Caption::above(caption::LocksCost)),
            askForReroll(PaintI),
            tellOf(first, Caption::above(caption::FirstDraw)),
            askForReroll(DouseII),
            tellOf(first, Caption::above(caption::SecondDraw)),
            tellOf(first, Caption::above(caption::Farewell)),
        },
        GlobalSchedule::finishTutorial);
}

void GuardRefreshTechnical::shiftMiddle(Shift to) {
    const auto move = [](Node& node, double by) { node.setPosition({node.x(), node.y() + by}); };
    for (Node* node : std::initializer_list<Node*>{priceSign_.get(), price_.get(), rerollButton_.get()}) {
        move(*node, to.price - shift_.price);
    }
    for (const Ref<SkillRow>& row : rows_) move(*row, to.skills - shift_.skills);
    shift_ = to;
}

/// How far the price may rise, or the skills sink, till they are a margin apart.
double GuardRefreshTechnical::middleRoom() const {
    if (rows_.empty()) return 0;
    const double price = std::max(priceSign_->box().top(), price_->box().top());
    return std::max(0.0, rows_.back()->box().y - price - MiddleMargin * screen.artScale);
}

void GuardRefreshTechnical::rerollAsLesson() {
    rules::rerollSkillsAsLesson(guardId_, locks_, lessonSkill_);
    refreshTech();
    reportReroll();
    lesson_->next();
}

}  // namespace game
