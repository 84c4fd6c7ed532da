/*
 * Builds one prop's button with its icon, highlight, count and buy button, and plays the
 * animations for props that are earned or given. The constructor places everything round the main
 * button, and `refresh` then chooses between the count and the buy button by the number in the
 * shared level state. The animations change no count themselves: they call `refresh` near their
 * end, so whoever starts one sees to the count. Their callbacks hold `this`, so the object has to
 * stay in place while they run.
 */
#include "play/PropButton.h"

#include "board/Props.h"
#include "flow/tutorial/NewbieGuideDelegate.h"
#include "shell/GlobalSchedule.h"

namespace game::play {
namespace {

constexpr ButtonArt Button{"img_data_2009_05.png"};
constexpr ButtonArt Buy{"img_data_2009_07.png"};
constexpr auto Highlight = "img_data_2009_09.png";
constexpr auto PlusOne = "PlusOne.png";
constexpr auto PlusTwo = "PlusTwo.png";
constexpr int FloatingOpacity = 200;
/// The prop buttons hang this far below the top of the screen, which the moves panel and the pause button touch.
constexpr double ButtonDrop = 10;
/// The count, or the buy button, sits at this point of its prop button, over its lower right corner.
constexpr Point CountSpot{1.1, 0.3};

struct PropArt {
    const char* icon;
    const char* earned;
    double fromCentre;  ///< Of the button's left edge, in art points right of the screen's middle.
    int tag;
};

const PropArt& artOf(Prop prop) {
    static constexpr PropArt Hammer{"chuizi.png", "img_data_2009_12.png", -108, playTag::HammerButton};
    static constexpr PropArt ColourChange{"img_data_2009_13.png", "img_data_2009_10.png", 50,
                                          playTag::ColourChangeButton};
    return prop == Prop::Hammer ? Hammer : ColourChange;
}

// One turn and one dip in size, 1.4 s in all. `scale` is the size to come back to, so repeated
// pulses neither grow nor shrink.
Action pulse(double degrees, double scale) {
    return sequence(rotateBy(1s, degrees), scaleTo(0.2s, 0.4 * scale), scaleTo(0.2s, scale));
}

}  // namespace

std::string_view iconOf(Prop prop) {
    return artOf(prop).icon;
}

// The draft has no position yet; the caller sets it with `at`.
Draft<Sprite> floatingIcon(Prop prop, const BoardGeometry& geometry) {
    return sprite(iconOf(prop)).scale(1.2 * geometry.playScale).opacity(FloatingOpacity).z(depth::Banner);
}

// `button_` has to be added first, since `box()` reads it and the icon, the highlight and the
// count are all placed by that box.
PropButton::PropButton(Stage stage, Menu& menu, Prop prop, Then onUse, Then onBuy)
    : stage_(stage), prop_(prop), locked_(!board::isUnlocked(prop, GlobalSchedule::highestLevelPassed())) {
    const PropArt& art = artOf(prop);
    const Colour tint = locked_ ? art::LockedTint : Colour{};
    const Point corner(screen.centre.x + art.fromCentre * screen.artScale, screen.top - ButtonDrop);
    button_ =
        addFading(menu, button(Button, std::move(onUse)).at(corner).anchor(anchor::TopLeft).tag(art.tag).tint(tint));
    addFading(stage.host, picture(art.icon).at(box().centre()).z(depth::Hud).tint(tint));
    highlight_ = stage.host.add(picture(Highlight).at(box().centre()).z(depth::Highlight).hidden());

    // A locked prop has a padlock where its count or its buy button would be, and a tap on either says when it opens.
    const Point beside = box().point(CountSpot.x, CountSpot.y);
    // The padlock is scaled to the height of the buy button's picture: one twice as high would be
    // drawn at 0.5.
    const auto buy =
        locked_
            ? button({art::Padlock}, std::move(onBuy)).scale(sizeOf(Buy.normal).height / sizeOf(art::Padlock).height)
            : button(Buy, std::move(onBuy));
    // The padlock is kept in `buyButton_` too, so `refresh`, `parts` and `setEnabled` need no case
    // of their own for a locked prop.
    buyButton_ = addFading(menu, buy.at(beside));
    badge_ = addFading(stage.host, picture(art::Badge).at(beside).z(depth::Hud));
    count_ = addFading(stage.host, words(0, font::Count).at(beside).z(depth::Hud));
    refresh();
}

// Exactly one of badge and buy button is visible afterwards, as they share one spot. A locked prop
// keeps its padlock even if the level counts some of it.
void PropButton::refresh() const {
    const int count = stage_.level.count(prop_);
    const bool showsCount = count > 0 && !locked_;
    count_->setNumber(count);
    count_->setVisible(showsCount);
    badge_->setVisible(showsCount);
    buyButton_->setVisible(!showsCount);
}

std::vector<const Node*> PropButton::parts() const {
    return {button_.get(), badge_->isVisible() ? static_cast<const Node*>(badge_.get()) : buyButton_.get()};
}

void PropButton::setEnabled(bool enabled) const {
    button_->setEnabled(enabled);
    buyButton_->setEnabled(enabled);
}

// With an empty `armed`, the button can be tapped again and the highlight goes. The old actions
// are stopped first, or a second call would leave two pulses running on one sprite.
void PropButton::showArmed(std::optional<Prop> armed) const {
    button_->setEnabled(!armed);
    highlight_->stopAllActions();
    highlight_->setVisible(armed == prop_);
    if (armed != prop_) return;
    const double scale = stage_.geometry.playScale;
    highlight_->setScale(scale);
    // The two pulses turn opposite ways, so each round of 2.8 s ends at the angle where it began.
    highlight_->run(repeatForever(sequence(pulse(-100, scale), pulse(100, scale))));
}

// Plays in two parts. The earned picture pops up, waits and shrinks for 1 s; then `fly` adds the
// icon, which waits 0.4 s and flies for 0.7 s. The count is thus refreshed about 2.1 s after the
// call.
void PropButton::runGenerateProp(Point from) const {
    const double scale = stage_.geometry.playScale;
    const auto fly = [this, from, scale] {
        // The level may have been won during the first part. Then no icon flies, and the count is
        // not refreshed from here.
        if (stage_.level.levelWon) return;
        stage_.host.add(floatingIcon(prop_, stage_.geometry).at(from))
            ->run(sequence(delay(0.4s), spawn(moveTo(0.7s, box().centre()), scaleTo(0.7s, scale)),
                           call([this] { refresh(); }), removeSelf()));
    };
    stage_.host.add(sprite(artOf(prop_).earned).at(from).scale(2 * scale).z(depth::Banner))
        ->run(sequence(easeBackOut(scaleTo(0.2s, scale)), delay(0.4s), scaleTo(0.4s, 0.4 * scale), call(fly),
                       removeSelf()));
}

// Any amount above 1 shows the "+2" picture. The sign grows for 0.7 s, then drifts off and fades
// for 0.4 s; `refresh` runs before `then`, so `then` finds the new count on show.
void PropButton::showGift(int amount, Then then) const {
    const auto sign = sprite(amount > 1 ? PlusTwo : PlusOne).at(box().point(1, 0.5)).anchor(anchor::Left).scale(0.7);
    stage_.host.add(sign.z(depth::Effect))
        ->run(sequence(scaleTo(0.7s, 1.1), spawn(moveTo(0.4s, box().point(0, 1) + Point(30, 60)), fadeOut(0.4s)),
                       call([this] { refresh(); }), call(std::move(then)), removeSelf()));
}

}  // namespace game::play
