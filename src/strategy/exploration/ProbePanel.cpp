/*
 * Shows one thing at a time on the board: a map, a found city with its two buttons, or a recruit
 * who flies off. Every change passes through clear, which keeps the buttons visible exactly while
 * a city is held; the owner's callbacks rely on this when they read foundCity.
 */
#include "strategy/exploration/ProbePanel.h"

#include "strategy/CityArt.h"
#include "ui/GuardArt.h"

namespace game {
namespace {

constexpr auto IdleMap = "data_img_05_008_90.png";
constexpr auto SearchingMap = "data_img_05_008_90_2.png";
constexpr auto EmptyMap = "data_img_05_008_90_3.png";
constexpr auto Clearing = "recruit_clearing.png";
constexpr ButtonArt Place{"data_img_05_001.png", "data_img_05_001_2.png"};
constexpr double BoardStretch = 1.1034694;
constexpr double ButtonGap = 10;
/// Of the clearing's width, the middle between its words and its meadow, which a recruit's name may take.
constexpr double NameShare = 0.3;

// The buttons are placed before any city is known, so the first grade's view stands for them all.
// Half this width left of the board's middle is the left edge of a view centred there.
double viewWidth() {
    return sizeOf(cityViewOf(1)).width * screen.artScale;
}

}  // namespace

ProbePanel::ProbePanel(double top, std::function<void()> onPlace, std::function<void()> onDiscard)
    : board_(add(picture(art::Card).scale(1, BoardStretch).anchor(anchor::Top).at(screen.centre.x, top))),
      display_(add(make<Node>())),
      // Keep at the left, where a lesson's arrow reaches it from below beside the scout button.
      place_(add(button(Place, std::move(onPlace))
                     .anchor(anchor::BottomLeft)
                     .at(board_->point(0.5, 0.11) - Point(viewWidth() / 2, 0)))),
      discard_(add(button(art::DiscardCity, std::move(onDiscard))
                       .anchor(anchor::BottomLeft)
                       .at(place_->point(1, 0) + Point(ButtonGap, 0)))) {
    // Hides the two buttons, which were added visible.
    showIdle();
}

void ProbePanel::clear() {
    display_->removeAllChildren();
    discard_->setVisible(false);
    place_->setVisible(false);
    city_.reset();
}

void ProbePanel::showMap(std::string_view name) {
    clear();
    display_->add(picture(name).scale(1.2).at(board_->box().centre()));
}

void ProbePanel::showIdle() {
    showMap(IdleMap);
}

void ProbePanel::showSearching() {
    showMap(SearchingMap);
}

void ProbePanel::showNothingFound() {
    showMap(EmptyMap);
}

void ProbePanel::showCity(const rules::FoundCity& city) {
    clear();
    // Copied after clear has reset city_, so `city` must not refer to the panel's own foundCity.
    city_ = city;
    const auto view = display_->add(picture(cityViewOf(city.grade)).at(board_->point(0.5, 0.65)).opacity(0));
    view->run(fadeIn(1.7s));
    display_->add(picture(cityNameOf(city.name))
                      .scale(1.2)
                      .anchor(anchor::Right)
                      .at(view->box().right(), place_->box().centre().y));
    discard_->setVisible(true);
    place_->setVisible(true);
}

void ProbePanel::showGuard(const store::Guard& guard, Point barracks, std::function<void()> onGone) {
    clear();
    const auto clearing = display_->add(picture(Clearing).at(board_->box().centre()));
    const auto knight = display_->add(picture(knightOf(guard.type)).at(board_->point(0.5, 0.58)));
    const auto name = display_->add(
        guardName(guard.name, 1, NameShare * clearing->width()).anchor(anchor::Top).at(knight->point(0.5, -0.04)));
    name->run(sequence(delay(1s), removeSelf()));
    // The knight waits 1 s, flies for 1.4 and fades for 0.4, so onGone comes at 2.8 s. Another
    // show method called before then would remove him on his way, which is why the owner keeps
    // touches off. showIdle comes last, as it clears away the knight whose sequence this is.
    knight->run(sequence(delay(1s), easeSineOut(moveTo(1.4s, barracks)), fadeOut(0.4s), call(std::move(onGone)),
                         call([this] { showIdle(); })));
}

}  // namespace game
