/*
 * Builds a skill's row once, with the lock button just right of the ground picture, and show()
 * then refills the same widgets whenever the row must present another skill.
 */
#include "strategy/guards/SkillRow.h"

#include "ui/GuardArt.h"

namespace game {
namespace {

constexpr auto Ground = "data_img_11_01.png";
constexpr auto OpenLock = "data_img_11_06.png";
constexpr auto ClosedLock = "data_img_11_08.png";
constexpr auto Font = "data/font/newteach.fnt";

// In the ground's own coordinates.
constexpr Point MedalPlace{52, 63};
// Name and brief share this point: the name is anchored by its bottom and grows upwards, the brief
// by its top and grows downwards.
constexpr Point BetweenLines{104, 60};
constexpr Size BriefRoom{454, 40};
constexpr double BriefScale = 0.9;

}  // namespace

SkillRow::SkillRow(const store::Skill& skill, std::function<void()> onLockTap) {
    const auto ground = add(picture(Ground).anchor(anchor::BottomLeft));
    setContentSize(ground->box().size());
    medal_ = ground->add(sprite(skillMedalOf(skill.id)).at(MedalPlace));
    name_ = ground->add(label("", Font).scale(1.15).anchor(anchor::BottomLeft).at(BetweenLines));
    brief_ = ground->add(label("", Font).anchor(anchor::TopLeft).at(BetweenLines));
    lock_ = add(button({OpenLock}, std::move(onLockTap)).anchor(anchor::Left).at(ground->point(1.015, 0.53)));
    lockMark_ = add(picture(ClosedLock).at(lock_->box().centre()).hidden());
    show(skill);
}

void SkillRow::show(const store::Skill& skill) {
    medal_->setPicture(skillMedalOf(skill.id));
    name_->setText(skill.name);
    brief_->setText(skill.brief);
    // The label is reused, so its scale is set afresh; otherwise the shrinking for an earlier,
    // longer brief could carry over.
    brief_->setScale(BriefScale);
    brief_->shrinkToFit(BriefRoom);
}

}  // namespace game
