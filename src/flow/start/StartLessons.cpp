#include "flow/LevelLessons.h"
#include "flow/StartGame.h"
#include "flow/start/TeamRow.h"
#include "ui/Lesson.h"

namespace game {
namespace {

constexpr auto FreePropsCaption = "data_img_03_1006.png";
constexpr int TapStartCaption = 98;
constexpr int SecondLevel = 2;

struct Introduction {
    const Node* (TeamRow::*target)() const;
    int caption;
};

constexpr std::array Introductions{Introduction{&TeamRow::strip, 71}, Introduction{&TeamRow::firstSkill, 70},
                                   Introduction{&TeamRow::swapButton, 72}};

}  // namespace

void StartGame::initRaw() {
    if (isAtStep(step::FirstLevel)) return rawRecruit3();
    if (isGivenLessonProps()) return rawRecruit1();
    if (rules::introducesTeam(mission_)) return rawRecruit2(*add(make<Lesson>(*this)), 0);
    if (isLedToStart()) rawRecruit3();
}

bool StartGame::isGivenLessonProps() const {
    return std::ranges::any_of(std::array{step::FirstTask, step::FirstBattle, step::SecondBattle}, isAtStep);
}

bool StartGame::isLedToStart() const {
    return (lesson::helpsOnRetry(game_.targetId) && (game_.replay || game_.targetId == SecondLevel)) ||
           (isAtStep(step::ColourChangeLesson) && isAtStep(step::OwnHammerLesson));
}

void StartGame::rawRecruit1() {
    pointAtStart({.picture = FreePropsCaption, .side = Caption::Above});
}

void StartGame::rawRecruit3() {
    pointAtStart({.number = TapStartCaption});
}

void StartGame::pointAtStart(const Caption& caption) {
    back_->setEnabled(false);
    for (const auto& row : team_) row->setButtonsEnabled(false);
    spotlight().showTarget(*start_, caption);
}

/// A step that has nothing to point at is left out.
void StartGame::rawRecruit2(Lesson& teacher, std::size_t subStep) {
    if (subStep == Introductions.size() || team_.empty()) {
        teacher.end();
        return seveStep(step::BeforeGiftGuard);
    }
    const auto goOn = [this, &teacher, subStep] { rawRecruit2(teacher, subStep + 1); };
    const Node* target = std::invoke(Introductions[subStep].target, team_.front());
    target ? teacher.explain(*target, Caption::above(Introductions[subStep].caption), goOn) : goOn();
}

}  // namespace game
