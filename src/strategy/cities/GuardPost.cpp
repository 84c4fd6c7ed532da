/*
 * Shows a tappable slot and, while a guard is stationed, his portrait and name on it. `station`
 * and `vacate` set and clear portrait, name and guard data together, so the portrait alone tells
 * whether the post is taken.
 */
#include "strategy/cities/GuardPost.h"

#include <fmt/format.h>

#include <utility>

#include "ui/GuardArt.h"

namespace game {
namespace {

constexpr ButtonArt Slot{"data_img_03_03.png"};
constexpr double SlotScale = 0.6;
constexpr Point WalkIn(200, 0);

std::string pictureOf(const store::Guard& guard) {
    return guard.strength > 0 ? knightOf(guard.type) : fmt::format("knight{}_1_n.png", guard.type);
}

}  // namespace

GuardPost::GuardPost(std::function<void()> onTap)
    : slot_(add(button(Slot, std::move(onTap)).scale(SlotScale).anchor(anchor::BottomLeft))) {
    setContentSize(slot_->box().size());
}

void GuardPost::station(const store::Guard& guard) {
    // Whoever stood here goes first, or his portrait and name would stay on the slot under the new
    // ones.
    vacate();
    guard_ = guard;
    portrait_ = add(picture(pictureOf(guard)).scale(0.8 * SlotScale).at(slot_->box().centre()));
    // The name stands on the slot's lower edge, inside the post, so that what lights the post lights it too.
    name_ = add(guardName(guard.name, 0.72, width()).anchor(anchor::Bottom).at(slot_->point(0.5, 0.02)));
}

void GuardPost::welcome(const store::Guard& guard) {
    station(guard);
    name_->setVisible(false);
    // He is set back by the same vector that the walk then adds, so he ends exactly in the slot's
    // centre. His name appears on arrival.
    portrait_->setPosition(portrait_->position() - WalkIn);
    portrait_->run(sequence(moveBy(WalkInTime, WalkIn), call([this] { name_->setVisible(true); })));
}

void GuardPost::vacate() {
    if (!portrait_) return;
    std::exchange(portrait_, nullptr)->removeFromParent();
    std::exchange(name_, nullptr)->removeFromParent();
    guard_ = {};
}

void GuardPost::showStrength(int strength) {
    guard_.strength = strength;
    if (portrait_) portrait_->setPicture(pictureOf(guard_));
}

}  // namespace game
