/*
 * Draws an owned guard's card and keeps it current from two sources. The constructor lays out the
 * parts with empty labels, and then showFigures fills in what the save holds, while updateTime
 * fills in strength and waiting time through DataSynchroniz. The two can be called separately
 * later, but only once the labels, the portrait and the refill button exist. The card holds its
 * own copy of the guard, which showFigures replaces.
 */
#include "strategy/guards/GuardCard.h"

#include "rules/Guards.h"
#include "shell/GlobalSchedule.h"
#include "shell/bridge/DataSynchroniz.h"
#include "ui/Countdown.h"
#include "ui/GuardArt.h"

namespace game {
namespace {

constexpr auto Ground = "data_img_04_07.png";
constexpr auto BarFrame = "data_img_04_08.png";
constexpr auto BarFill = "data_img_04_09.png";
constexpr auto StationedMark = "data_img_04_10.png";
constexpr ButtonArt Skills{"data_img_04_03.png", "data_img_04_03_2.png"};
constexpr ButtonArt Dismiss{"data_img_04_02.png", "data_img_04_02_2.png"};
constexpr Point CardScale{0.98, 0.85};
constexpr double FigureScale = 0.74;

// The lines of the figures' ground, in its own coordinates.
constexpr double TopLine = 135, MiddleLine = 82, BottomLine = 27;
constexpr Rect ValueField{172, 57, 164, 50};

/// Makes `ground` the background and the size of `card`.
Rect lay(Node& card, const auto& ground) {
    // Works for a picture and for a button alike. The box is read after scaling and anchoring at
    // the bottom left, so it serves both as the card's size and as the frame in which the other
    // parts are placed.
    const Rect box = card.add(ground.scale(CardScale.x, CardScale.y).anchor(anchor::BottomLeft))->box();
    card.setContentSize(box.size());
    return box;
}

}  // namespace

std::string strengthText(int strength) {
    return fmt::format("{}/{}", strength, GlobalSchedule::fullStrength);
}

GuardCard::GuardCard(const store::Guard& guard, const Handlers& handlers) : guard_(guard) {
    const Rect card = lay(*this, picture(art::Card));
    portrait_ = add(portrait(guard.type, guard.name).anchor(anchor::Left).at(card.point(0.036, 0.5)));
    // Decided once, here: neither showFigures nor updateTime touches the mark, so a card has to be
    // built anew when its guard gains or leaves a city.
    if (guard.cityId > 0) add(picture(StationedMark).scale(0.9).at(portrait_->point(0.9, 0.9)));
    ground_ = add(picture(Ground).at(card.point(0.5, 0.5)));
    addFigures();
    refill_ = add(button(art::More, handlers.refill).scale(0.8).at(ground_->point(0.92, 0.17)));
    // Dismiss stands above Skills, so that nothing lies between Skills and the list below the card.
    dismiss_ = add(button(Dismiss, handlers.dismiss).scale(0.9).anchor(anchor::BottomLeft).at(card.point(0.762, 0.52)));
    skills_ = add(button(Skills, handlers.skills).scale(0.9).anchor(anchor::TopLeft).at(card.point(0.762, 0.48)));
    showFigures();
    updateTime();
}

void GuardCard::addFigures() {
    const auto figure = [this](double x, double y, double scale) {
        return ground_->add(label("", font::Amount).scale(scale).anchor(anchor::Left).at(x, y));
    };
    grade_ = figure(92, TopLine, 1);
    ability_ = figure(220, TopLine, FigureScale);
    value_ = figure(220, MiddleLine, FigureScale);
    strength_ = figure(116, BottomLine, FigureScale);
    countdown_ = figure(200, BottomLine, 0.67);
    const auto frame = ground_->add(sprite(BarFrame).at(102, MiddleLine));
    experience_ = ground_->add(make<ProgressTimer>(BarFill).at(frame->position()));
}

void GuardCard::showFigures() {
    // The id is the only part of the old copy that is relied on. Reading the guard again brings in
    // a promotion or other change saved since the card was built.
    guard_ = store::guard(guard_.id);
    grade_->setNumber(guard_.grade);
    ability_->setNumber(rules::guardAbility(guard_));
    value_->setNumber(rules::salePrice(guard_));
    // The progress is a fraction and the bar takes a percentage, so 0.25 fills a quarter as 25.
    experience_->setPercentage(100.0 * static_cast<double>(rules::gradeProgress(guard_)));
}

void GuardCard::updateTime() {
    // Guard ids begin at 1 and these records at 0, so guard 3 is read at index 2.
    const int index = guard_.id - 1;
    const int strength = DataSynchroniz::getGuardStrength(index);
    const bool tired = strength < GlobalSchedule::fullStrength;
    strength_->setText(strengthText(strength));
    // A wait that has already run out may be negative; it is shown as zero.
    countdown_->setText(countdownText(std::max(0, DataSynchroniz::getGuardStrengthTime(index))));
    countdown_->setVisible(tired);
    refill_->setVisible(tired);

    const int inColour = strength > 0 ? 1 : 0;
    // The guard screen calls this for its cards every second, so the flag is written only when it
    // changes, as when strength goes from 1 to 0.
    if (DataSynchroniz::getGuardStrength2(index) != inColour) DataSynchroniz::setGuardStrength2(index, inColour);
    portrait_->setPicture(portraitOf(guard_.type, strength > 0));
}

void GuardCard::setButtonsVisible(bool visible) {
    skills_->setVisible(visible);
    dismiss_->setVisible(visible);
}

Rect GuardCard::valueBox() const {
    // The result holds for the card's position at this moment. Ask again after the list has
    // scrolled.
    return ground_->worldTransform().apply(ValueField);
}

LockedCard::LockedCard(std::function<void()> onTap) {
    const Rect card = lay(*this, button({art::Card}, std::move(onTap)));
    add(chainedLock(card.width).at(card.centre()));
}

}  // namespace game
