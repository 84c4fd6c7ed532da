/*
 * Plays two timed shows over the screen, a levy's and an auto-task's, each on a darkened ground.
 * The levy show starts all its actions at once and lines them up through delays. The auto-task
 * show is a chain in which each stage's last actions call the next: sendOut, challenge, tussle,
 * celebrate, sendHome, finish. Its length is thus spread over several methods, while its shade is
 * timed once at the start, so a change to one stage's duration must be carried over to the shade.
 */
#include "strategy/cities/Shows.h"

#include <fmt/format.h>

#include <array>

#include "engine/Caches.h"
#include "shell/TeamLimits.h"

namespace game {
namespace {

constexpr auto LevyArrow = "orangeArrow.png";
constexpr auto Challenge = "vsro.png";
constexpr auto Rays = "vsok.png";
constexpr auto ChallengeSound = "data/audio/sound27.ogg";
constexpr int TussleFrames = 7;
constexpr double TussleScale = 1.5;
constexpr int ShowZ = 20000;

// From the centre of the screen.
constexpr std::array<Point, LargestTeam> GuardPlaces{{{-100, 100}, {-200, 100}, {-150, 170}, {-150, 70}}};
constexpr Point TaskPlace(100, 100);
constexpr Point Stage(0, 100);

// The range is a percentage, so this suits a ProgressTimer; plain pictures fade in instead.
Action appear(Seconds duration) {
    return progressFromTo(duration, 0, 100);
}

/// Sets a show off from the cards behind it, and starts to lift after `time`.
void shade(Node& show, Seconds time) {
    constexpr int Darkness = 150;
    constexpr Seconds Change = 0.4s;
    // The darkening counts towards `time`, which must therefore be at least Change. With 1.5 s it
    // darkens for 0.4, holds for 1.1 and lifts by 1.9.
    show.add(make<ColourLayer>(black(0)))
        ->run(sequence(fadeTo(Change, Darkness), delay(time - Change), fadeTo(Change, 0)));
}

std::string tussleFrame(int number) {
    return fmt::format("action{}.png", number);
}

}  // namespace

LevyShow::LevyShow(std::string_view cityPicture, Point purse, std::function<void()> onEnd) {
    setZ(ShowZ);
    shade(*this, 1.5s);
    const auto city = add(picture(cityPicture).at(screen.centre - Point(100, 0)).opacity(0));
    const auto arrow = addAfter(*city, LevyArrow);
    const auto coin = addAfter(*arrow, art::Coin);
    const auto finish = [this, onEnd = std::move(onEnd)] {
        removeFromParent();
        onEnd();
    };
    // The city stands until 1.5 s and is gone at 1.9, as is the arrow, which fills from 0.4 to
    // 1.1. The coin fills from 1.1 to 1.5, flies as the rest fades, and ends the show at 2.2.
    city->run(sequence(fadeTo(0.4s, Opaque), delay(1.1s), fadeOut(0.4s)));
    arrow->run(sequence(delay(0.4s), appear(0.7s), delay(0.4s), fadeOut(0.4s)));
    coin->run(sequence(delay(1.1s), appear(0.4s), moveTo(0.7s, purse), call(finish)));
}

Ref<ProgressTimer> LevyShow::addAfter(const Node& left, std::string_view name) {
    return add(make<ProgressTimer>(name).scale(screen.artScale).anchor(anchor::Left).at(left.point(1, 0.5)));
}

AutoTaskShow::AutoTaskShow(const std::vector<Ref<Sprite>>& guards, const Ref<Sprite>& task,
                           std::function<void()> onMeeting, std::function<void()> onEnd)
    : onEnd_(std::move(onEnd)) {
    setZ(ShowZ);
    shade(*this, 4.6s);
    // `at` throws for a guard beyond the places listed, rather than reading past them.
    for (std::size_t index = 0; index < guards.size(); ++index) sendOut(guards[index], GuardPlaces.at(index));
    sendOut(task, TaskPlace);
    run(sequence(delay(1s), call(std::move(onMeeting)), call([this] { challenge(); })));
}

void AutoTaskShow::sendOut(const Ref<Sprite>& onCard, Point fromCentre) {
    const auto onStage = add(sprite(onCard->picture()).scale(onCard->scaleX()).at(onCard->worldBox().centre()));
    onStage->run(spawn(easeSineOut(moveTo(1s, screen.centre + fromCentre)), scaleTo(1s, 1.4 * screen.artScale)));
    // Within the show only finish makes it visible again, so the chain has to run to its end.
    onCard->setVisible(false);
    travellers_.push_back({onCard, onStage});
}

void AutoTaskShow::challenge() {
    playSound(ChallengeSound);
    add(picture(Challenge).at(screen.centre + Stage))
        ->run(sequence(scaleTo(0.4s, 1.4 * screen.artScale), scaleTo(0.01s, screen.artScale), fadeOut(0.4s),
                       call([this] { tussle(); }), removeSelf()));
}

void AutoTaskShow::tussle() {
    const Animation animation = animationOf(TussleFrames, 0.2s, tussleFrame);
    add(make<Sprite>(animation.frames.front()).scale(TussleScale * screen.artScale).at(screen.centre + Stage))
        ->run(sequence(animate(animation), call([this] { celebrate(); }), removeSelf()));
}

void AutoTaskShow::celebrate() {
    const auto rays = add(picture(Rays).scale(2).at(screen.centre + Stage));
    rays->run(sequence(rotateBy(4s, 360), rotateBy(4s, -360)));
    // Runs beside the turning, which would take 8 s. The rays begin to fade at 1.4 s, just as the
    // travellers set off home, and are gone when finish comes.
    rays->run(sequence(delay(1.4s), fadeOut(0.7s)));
    add(picture(art::WellDone).at(screen.centre.x, screen.top))
        ->run(sequence(easeSineOut(moveTo(0.4s, screen.centre + Stage)), delay(1s), call([this] { sendHome(); }),
                       fadeOut(0.7s), call([this] { finish(); })));
}

void AutoTaskShow::sendHome() {
    for (const auto& [onCard, onStage] : travellers_) {
        // The card's place is read anew, not remembered from sendOut. The 0.7 s match the fade
        // before finish, so the doubles arrive as the originals reappear.
        onStage->run(spawn(moveTo(0.7s, onCard->worldBox().centre()), scaleTo(0.7s, onCard->scaleX())));
    }
}

void AutoTaskShow::finish() {
    for (const Traveller& traveller : travellers_) traveller.onCard->setVisible(true);
    playSound(sound::Success);
    removeFromParent();
    onEnd_();
}

}  // namespace game
