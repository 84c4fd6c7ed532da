/*
 * Settles a won battle and shows its result. settleBattleWin runs first and moves the tutorial on,
 * so it keeps the step it found in the win; the dialog looks its lesson up by that old step, as
 * the stored one no longer matches. Whether battles are left decides the notice, what the onward
 * button does and whether the lesson applies.
 */
#include "flow/result/BattleSuccess.h"

#include "flow/Inset.h"
#include "flow/TakeOver.h"
#include "flow/result/GuardCards.h"
#include "flow/tutorial/Captions.h"
#include "shell/Random.h"
#include "shell/store/Database.h"

namespace game {
namespace {

constexpr ButtonArt TakeOver{"data_img_14_57.png", "data_img_14_58.png"};
constexpr auto AllBattlesWon = "key53";
constexpr auto BattlesLeft = "key57";

struct BattleLesson {
    TutorialStep due;
    TutorialStep next;
    bool conquers;  ///< which of the two buttons its caption speaks of
    int caption;
};

// Each row is found by the step that is due and names the step to store after the win.
constexpr std::array Lessons{BattleLesson{step::FirstBattle, step::SecondBattle, false, caption::OneMoreBattle},
                             BattleLesson{step::SecondBattle, step::SecondCity, true, caption::SecondCity}};

const BattleLesson* lessonAt(std::optional<TutorialStep> step) {
    const auto found = std::ranges::find_if(Lessons, [step](const BattleLesson& lesson) { return lesson.due == step; });
    return found == Lessons.end() ? nullptr : &*found;
}

void backCallback() {
    goTo(ScreenId::Exploration, ScreenFade);
}

}  // namespace

BattleWin settleBattleWin(const PlayDescriptor& game) {
    seedRandomFromClock();
    // The tutorial's new step and the team's earnings are written in one transaction, so that they
    // are stored together.
    return store::transaction([&] {
        BattleWin win{.game = game};
        const auto due = std::ranges::find_if(Lessons, GlobalSchedule::isAtStep, &BattleLesson::due);
        if (due != Lessons.end()) {
            win.lesson = due->due;
            GlobalSchedule::seveStep(due->next);
        }
        win.team = rules::settleBattle(game.targetId, game.difficulty, game.strengthAtStart);
        return win;
    });
}

BattleSuccess::BattleSuccess(SuccessDialogDelegate& delegate, const BattleWin& win) : SuccessDialog(delegate) {
    const PlayDescriptor& game = win.game;
    const BattleLesson* due = lessonAt(win.lesson);
    const auto& team = win.team;
    // The descriptor's count doesn't include the battle just won, hence the extra one. With 3
    // needed and 1 won before, 1 is left; with 2 won before, 0 is left and the city is conquered.
    const int battlesLeft = game.battlesNeeded - game.battlesWon - 1;
    const bool conquered = battlesLeft <= 0;

    const Rect inset = add(insetOn(*panel_, 0.93, 0.49))->box();
    add(make<GuardCards>(Rect(inset.point(0, 0.08), Size(inset.width, 0.88 * inset.height)), team, namedKnight));
    const Point noticePlace = add(insetOn(*panel_, 0.46, 0.2))->position();
    const std::string notice = conquered ? message(AllBattlesWon) : message(BattlesLeft, battlesLeft);
    add(words(notice, font::Message).scale(1.25).at(noticePlace));
    addCityTitle();
    addButtons(game.targetId, conquered);

    // A caption about the take-over would be wrong under a button that leads to the next battle,
    // and the other way round, so a lesson that doesn't fit the shown button is dropped.
    if (!due || due->conquers != conquered) return;
    // Leaves the onward button as the only one that works while the lesson points at it.
    back_->setEnabled(false);
    onceArrived([this, caption = due->caption] { spotlight().showTargetx(*onward_, caption); });
}

void BattleSuccess::addButtons(int cityId, bool conquered) {
    const auto onward = conquered ? button(TakeOver, [this, cityId] { takeOver(cityId); })
                                  : closingButton(art::Next, [this] { delegate_.runEnterLevel(); });
    const auto back = button(art::Back, backCallback);
    onward_ = dialogMenu->add(onward.scale(0.9).anchor(anchor::Bottom).at(panel_->point(0.28, 0.06)));
    back_ = dialogMenu->add(back.scale(0.9).anchor(anchor::Bottom).at(panel_->point(0.72, 0.06)));
}

void BattleSuccess::takeOver(int cityId) {
    onward_->setEnabled(false);
    // After a success Back stays off, since the change to the cities is already scheduled. After a
    // refusal it is on again, so the player can leave, while the onward button remains off.
    back_->setEnabled(!takeOverCity(*this, cityId, ScreenFade));
    if (GlobalSchedule::isRawRecruit) spotlight().clear();
}

}  // namespace game
