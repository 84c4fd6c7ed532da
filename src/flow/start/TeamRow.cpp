/*
 * Shows one guard on a strip: portrait, skills and two buttons. The constructor fills the row at
 * once, while welcome clears it, lets the new portrait fall into place and brings back buttons and
 * skills on landing. guardId_ and portrait_ are what the rest relies on, so showPortrait has to
 * run before showSkills.
 */
#include "flow/start/TeamRow.h"

#include "shell/store/Skills.h"
#include "ui/GuardArt.h"

namespace game {
namespace {

constexpr ButtonArt Swap{"data_img_09_05.png", "data_img_09_05_2.png"};
constexpr ButtonArt Help{"menu_6_2001_0322.png", "menu_6_2001_0323.png"};
constexpr int SkillColumns = 2;
constexpr Point Drop(0, 400);

}  // namespace

TeamRow::TeamRow(const store::Guard& guard, const Buttons& buttons)
    : strip_(add(picture(art::SlimStrip).scale(1, 1.02).anchor(anchor::Top))), skills_(add(make<Node>())) {
    // Reads guardId_ at the tap instead of capturing an id, so after welcome the button reports
    // the new guard.
    const auto swap = [this, onSwap = buttons.swap] { onSwap(guardId_); };
    swap_ = add(button(Swap, swap).scale(0.8).anchor(anchor::Right).at(strip_->point(0.98, 0.49)));
    help_ = add(button(Help, buttons.help).scale(0.9).anchor(anchor::Right).at(swap_->point(-0.06, 0.5)));
    showPortrait(guard);
    showSkills();
}

void TeamRow::welcome(const store::Guard& guard) {
    portrait_->removeFromParent();
    skills_->removeAllChildren();
    setButtonsVisible(false);
    showPortrait(guard);

    const Point place = portrait_->position();
    // showPortrait has put the portrait at its final place; it is lifted by 400 from there and
    // slides back. The skills wait for the landing because they are laid out from the portrait's
    // position.
    portrait_->setPosition(place + Drop);
    portrait_->run(sequence(easeSineOut(moveTo(0.7s, place)), call([this] { backSelectRunAction(); })));
}

void TeamRow::backSelectRunAction() {
    setButtonsVisible(true);
    showSkills();
}

void TeamRow::showPortrait(const store::Guard& guard) {
    guardId_ = guard.id;
    portrait_ = add(portrait(guard.type, guard.name, 0.6).anchor(anchor::Left).at(strip_->point(0.015, 0.5)));
}

void TeamRow::showSkills() {
    const auto slots = store::skillSlots(guardId_);
    // Rounds up: three slots need (3 + 2 - 1) / 2 = 2 rows.
    const int rows = (static_cast<int>(slots.size()) + SkillColumns - 1) / SkillColumns;
    for (int index = 0; const store::SkillSlot& slot : slots) {
        const auto [row, column] = std::div(index++, SkillColumns);
        const auto icon = skills_->add(picture(skillTagOf(slot.skill.id)).scale(0.9).anchor(anchor::Left));
        // Centres the rows on the portrait's middle: two rows lie 0.54 of an icon's height above
        // and below it, a single row at 0.
        const Point cell(icon->width() * (0.05 + 1.03 * column), icon->height() * 1.08 * ((rows - 1) / 2.0 - row));
        icon->setPosition(portrait_->point(1, 0.49) + cell);
    }
}

const Node* TeamRow::firstSkill() const {
    // Also null while a new guard is falling, and the pointer must not be kept past the next
    // welcome, which removes the icons.
    return skills_->children().empty() ? nullptr : skills_->children().front().get();
}

void TeamRow::setButtonsEnabled(bool enabled) {
    for (const auto& item : {swap_, help_}) item->setEnabled(enabled);
}

void TeamRow::setButtonsVisible(bool visible) {
    for (const auto& item : {swap_, help_}) item->setVisible(visible);
}

}  // namespace game
