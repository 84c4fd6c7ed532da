/*
 * Settles a finished city task and shows what came of it. settleTaskWin runs the settlement in a
 * transaction and returns a TaskWin, from which the dialog takes what it shows. The constructor
 * puts up the insets with a hidden confirm button; half a second later ruanTask2 fills in the
 * cards, rewards, recruits and grade rises and shows the button. In the first lesson it then
 * points at the recruits, if there are any.
 */
#include "flow/result/TaskSuccess.h"

#include "flow/Inset.h"
#include "flow/result/GradeRiseShow.h"
#include "flow/result/GuardCards.h"
#include "flow/tutorial/Captions.h"
#include "shell/Random.h"
#include "shell/store/Database.h"
#include "ui/Lesson.h"

namespace game {
namespace {

constexpr auto RecruitsTitle = "data_img_14_21_0o9p.png";
constexpr auto NoRecruits = "noRecruits";
constexpr int GradeRiseZ = 5000;
/// The part of the team's inset, at its foot, that is kept for the city's rewards.
constexpr double RewardsShare = 0.24;

}  // namespace

TaskWin settleTaskWin(int cityId, int taskGrade, const rules::StrengthsAtStart& atStart) {
    seedRandomFromClock();
    return store::transaction([&] {
        // Read before the steps below are saved: they move the tutorial on, and the dialog must
        // still know that this task was the lesson.
        TaskWin win{.cityId = cityId, .firstLesson = GlobalSchedule::isAtStep(step::FirstTask)};
        win.settlement = rules::settleTask(cityId, taskGrade, atStart);
        if (win.firstLesson) {
            GlobalSchedule::seveStep(step::Dismissal);
            GlobalSchedule::seveStep(step::BeforeCities);
        }
        return win;
    });
}

TaskSuccess::TaskSuccess(SuccessDialogDelegate& delegate, TaskWin win, std::function<void()> onConfirm)
    : SuccessDialog(delegate),
      teamInset_(add(insetOn(*panel_, 0.93, 0.49))),
      recruitInset_(add(insetOn(*panel_, 0.42, 0.17))) {
    addCityTitle();
    recruitsTitle_ = add(picture(RecruitsTitle).at(recruitInset_->point(0.5, 1.02)));
    const auto confirm = closingButton(art::Ok, std::move(onConfirm)).scale(0.8).anchor(anchor::Bottom).hidden();
    confirm_ = dialogMenu->add(confirm.at(panel_->point(0.5, 0.05)));
    // The closure owns the result, so the reference that ruanTask2 gets is good for that call
    // only; the lesson, which starts later, copies the area it needs.
    after(0.5s, [this, win = std::move(win)] { ruanTask2(win); });
}

void TaskSuccess::ruanTask2(const TaskWin& win) {
    const rules::TaskSettlement& settlement = win.settlement;
    const Rect inset = teamInset_->box();
    const Rect cards(inset.point(0, RewardsShare), Size(inset.width, inset.height * (0.97 - RewardsShare)));
    add(make<GuardCards>(cards, settlement.team, portrait));
    showCityRewards(settlement);
    showRecruits(settlement.recruits);
    showGradeRises(settlement.team);
    // This doesn't enable the button: while grade rises are on show it is visible but can't be
    // tapped.
    confirm_->setVisible(true);

    if (!win.firstLesson || settlement.recruits.empty()) return;
    // The recruits are lit with their title, and the way on, whose word is in its picture, stays in view.
    const Rect recruits = recruitInset_->box();
    const Rect lit(recruits.origin(), Size(recruits.width, recruitsTitle_->box().top() - recruits.y));
    onceArrived([this, lit] {
        spotlight().spare(*confirm_);
        add(make<Lesson>(*this))->play({{lit, Caption::above(caption::NewRecruits)}});
    });
}

void TaskSuccess::showCityRewards(const rules::TaskSettlement& settlement) {
    const auto show = [this](std::string_view name, int amount, double across) {
        const auto icon = add(picture(name).scale(1.4).at(teamInset_->point(across, 0.13)));
        add(words("+" + std::to_string(amount), font::Amount).anchor(anchor::Left).at(icon->point(1.1, 0.5)));
    };
    show(art::PopularFeelings, settlement.minxin, 0.29);
    show(art::Flourishing, settlement.jingyan, 0.58);
}

void TaskSuccess::showRecruits(const std::vector<store::Guard>& recruits) {
    constexpr double Pitch = 0.24;
    if (recruits.empty()) add(words(message(NoRecruits), font::Message).at(recruitInset_->point(0.5, 0.45)));
    // Centres the row on 0.5: three recruits stand at 0.26, 0.5 and 0.74, and one alone at 0.5.
    // std::ssize is signed, so an empty list gives -1 instead of wrapping round, and the loop then
    // adds nothing.
    double across = 0.5 - Pitch * static_cast<double>(std::ssize(recruits) - 1) / 2;
    for (const store::Guard& recruit : recruits) {
        add(portrait(recruit.type, recruit.name, 0.85).at(recruitInset_->point(across, 0.44)));
        across += Pitch;
    }
}

void TaskSuccess::showGradeRises(std::vector<rules::GuardReward> team) {
    // Works on the method's own copy of the team, so the settlement keeps the guards without a
    // rise.
    std::erase_if(team, [](const rules::GuardReward& reward) { return !reward.rise; });
    if (team.empty()) return;
    // Only the show's callback enables the button again, so the show has to call it however it
    // ends.
    confirm_->setEnabled(false);
    add(make<GradeRiseShow>(team, [this] { confirm_->setEnabled(true); }).z(GradeRiseZ));
}

}  // namespace game
