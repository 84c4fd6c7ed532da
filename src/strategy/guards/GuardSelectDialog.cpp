/*
 * Lets the player choose a guard, either to station in a city or to swap into a team. A shared
 * constructor builds the panel, the list, the note for an empty list and the close button; the two
 * public uses run it first and then add their candidates, each with its own handler. A choice ends
 * in a call to the delegate, after which the dialog closes. Closing without a choice only gives
 * touch back to the delegate.
 */
#include "strategy/guards/GuardSelectDialog.h"

#include "flow/tutorial/Captions.h"
#include "rules/Cities.h"
#include "shell/store/Database.h"
#include "strategy/guards/CandidateRow.h"
#include "ui/Lesson.h"
#include "ui/ScrollMenus.h"

namespace game {
namespace {

constexpr auto Panel = "xzswz.png";
constexpr ButtonArt Pick{"data_img_10_04.png", "data_img_10_04_2.png"};
constexpr ButtonArt Move{"data_img_10_05.png", "data_img_10_05_2.png"};
constexpr auto NobodyReady = "key30";
constexpr auto Sleeper = "sleeping_guard.png";
constexpr auto NoteFont = "data/cFont/fonts2.fnt";
constexpr int TouchPriority = -132;
constexpr double ListMargin = 100;
constexpr double RowGap = 10;
/// Under the guard whom the lesson asks to be chosen: its caption stands there, and points up at the choice over no
/// other guard.
constexpr double LessonRoom = 300;

}  // namespace

GuardSelectDialog::GuardSelectDialog(GuardSelectDialogDelegate& delegate)
    : BaseDialog(TouchPriority), delegate_(delegate) {
    const auto panel = add(picture(Panel).at(screen.centre));
    const double margin = ListMargin * screen.artScale;
    // The margin is taken off at both ends: a panel 900 high with a margin of 100 leaves a view of
    // 700.
    const Rect view(screen.left, panel->box().y + margin, screen.size.width, panel->height() - 2 * margin);
    list_ = add(make<RowList>(view, make<UpperMenu>()));
    list_->setTouchPriority(UpperMenu::Priority - 1);
    // The note is visible from the start and addCandidate hides it, so it stays only when no guard
    // was added.
    emptyNote_ = add(words(message(NobodyReady), NoteFont).scale(1.1).at(screen.centre - Point(0, 90)));
    emptyNote_->add(sprite(Sleeper).anchor(anchor::Bottom).at(emptyNote_->inside().point(0.5, 1.5)));
    dialogMenu->add(
        button(art::Close, [this] { closeCallBack(); }).scale(0.7).anchor(anchor::Bottom).at(panel->point(0.5, 0.012)));
}

GuardSelectDialog::GuardSelectDialog(GuardSelectDialogDelegate& delegate, const Station& station)
    : GuardSelectDialog(delegate) {
    // Stays null when the promoted recruit isn't among the candidates, and then the lesson doesn't
    // start.
    MenuItem* lessonsChoice = nullptr;
    for (const store::Guard& guard : rules::guardsToStation(station.cityId)) {
        // A guard who already has a city gets the Move button, and one without gets Pick.
        MenuItem& choice = addCandidate(guard, guard.cityId > 0 ? Move : Pick,
                                        [this, station, id = guard.id] { diaoduMenuCallback(station, id); });
        if (guard.id == firstRecruits::Promoted) lessonsChoice = &choice;
    }
    if (lessonsChoice && isAtStep(step::Stationing)) initRaw(*lessonsChoice);
}

GuardSelectDialog::GuardSelectDialog(GuardSelectDialogDelegate& delegate, const TeamSwap& swap)
    : GuardSelectDialog(delegate) {
    for (const store::Guard& guard : store::restedGuards()) {
        // Leaves out the guard being replaced and the rest of the team, so nobody can be in it
        // twice. With 4 replaced, 2 and 7 staying, and 2, 4, 5 and 7 rested, only 5 is offered.
        if (guard.id == swap.replacedId || std::ranges::count(swap.otherIds, guard.id) > 0) continue;
        addCandidate(guard, Pick, [this, swap, id = guard.id] { menuCallback(swap, id); });
    }
}

MenuItem& GuardSelectDialog::addCandidate(const store::Guard& guard, ButtonArt choice, std::function<void()> onChoose) {
    emptyNote_->setVisible(false);
    return list_->append(make<CandidateRow>(guard, choice, std::move(onChoose)), RowGap)->chooseButton();
}

void GuardSelectDialog::initRaw(MenuItem& choice) {
    // The button's parent is its row, so this relies on the button being a direct child of
    // CandidateRow. Taking off the gap keeps the space above the row in view.
    list_->scrollToTop(RowList::depthOf(*choice.parent()) - RowGap);
    list_->openGapBelow(*choice.parent(), LessonRoom * screen.artScale);
    // The lesson points at the button's place on the screen, which is settled only once the dialog
    // has arrived.
    onceArrived([this, &choice] { add(make<Lesson>(*this))->demand(choice, {caption::ChooseThePromoted}); });
}

void GuardSelectDialog::diaoduMenuCallback(const Station& station, int guardId) {
    // The tutorial step and the move are saved together. The rule's result is the city that the
    // chosen guard left, which the delegate is given along with the new one.
    const int formerCity = store::transaction([&] {
        if (isAtStep(step::Stationing)) seveStep(step::AutoTask);
        return rules::stationGuard(station.cityId, guardId, station.occupantId);
    });
    // Called after the save, so the delegate finds the new posting there.
    delegate_.setPositionGuard(formerCity, station.cityId, station.slot, station.occupantId, guardId);
    closeLayer();
}

void GuardSelectDialog::menuCallback(const TeamSwap& swap, int guardId) {
    // Nothing is saved here: the delegate receives the outgoing and the incoming guard and does
    // the swap.
    delegate_.backSelect(swap.replacedId, guardId);
    closeLayer();
}

void GuardSelectDialog::closeCallBack() {
    delegate_.setTouchEnabel(true);
    // The distance is negative, so the dialog slides down by the screen's height: a bottom of 0
    // and a top of 960 give -960.
    closeWith(moveTo(0.2s, {0, screen.bottom - screen.top}));
}

}  // namespace game
