#include "strategy/guards/GuardRefreshTechnical.h"

namespace game {
namespace {

enum class Target { Price, Lock, RerollButton, FirstSkill };

struct SubStep {
    Target target;
    int caption;
    int drawnSkill = 0;  ///< what the re-roll puts into the first slot
};

constexpr int PaintI = 4;
constexpr int DouseII = 8;
constexpr int HelpCaption = 78;

constexpr std::array<SubStep, 8> Script{{
    {Target::Price, 83},
    {Target::Lock, 84},
    {Target::Lock, 85},
    {Target::RerollButton, 86, PaintI},
    {Target::FirstSkill, 87},
    {Target::RerollButton, 86, DouseII},
    {Target::FirstSkill, 88},
    {Target::FirstSkill, 89},
}};

}  // namespace

void GuardRefreshTechnical::initRaw() {
    lesson_->end();
    if (isAtStep(step::Encyclopedia)) {
        lesson_->demand(*helpButton_, Caption::above(HelpCaption));
    } else if (isAtStep(step::Reroll) && !rows_.empty()) {
        rawRecruit2(0);
    }
}

void GuardRefreshTechnical::rawRecruit2(std::size_t subStep) {
    if (subStep == Script.size()) {
        GlobalSchedule::finishTutorial();
        return lesson_->end();
    }
    const SubStep& step = Script[subStep];
    const Caption caption = Caption::above(step.caption);
    const auto next = [=, this] { rawRecruit2(subStep + 1); };
    switch (step.target) {
        case Target::Price: {
            Rect hole = priceSign_->box();
            hole.width += price_->width();
            return lesson_->explain(hole.grown(6), caption, next);
        }
        case Target::Lock: return lesson_->explain(rows_.front()->lock(), caption, next);
        case Target::FirstSkill: return lesson_->explain(*rows_.front(), caption, next);
        case Target::RerollButton:
            lessonsReroll_ = [=, this] {
                rules::rerollSkillsAsLesson(guardId_, locks_, step.drawnSkill);
                refreshTech();
                reportReroll();
                next();
            };
            return lesson_->demand(*rerollButton_, caption);
    }
}

}  // namespace game
