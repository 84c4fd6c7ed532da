#include "play/GuardFigure.h"

#include "ui/GuardArt.h"

namespace game::play {
namespace {

constexpr double HomeScale = 0.8;
/// The guards stand in a row on the path at the foot of the screen: the first one's feet this far, in art points, from
/// the column's left edge, each next one a place further, and all of them this high above the screen's lower edge.
constexpr double FirstPlaceX = 150;
constexpr double PlaceWidth = 130;
constexpr double PlaceY = 60;
/// A guard's name hangs this far below his feet, and keeps this far clear of his neighbours' names.
constexpr double NameDrop = 5;
constexpr double NameGap = 8;
/// Of the pictures drawn for a screen 640 wide: a guard grows while he walks to his work, and more while he leaps.
constexpr double WalkingScale = 1.2;
constexpr double LeapingScale = 1.5;
constexpr Seconds LeapTime = 0.7s;

}  // namespace

GuardFigure::GuardFigure(Stage stage, int place, const store::Guard& guard)
    : stage_(stage),
      name_(guard.name),
      home_(screen.column.x + (FirstPlaceX + place * PlaceWidth) * screen.artScale, PlaceY) {
    const auto figure = picture(knightOf(guard.type)).scale(HomeScale);
    figure_ = addFading(stage.host, figure.at(home_).anchor(anchor::Bottom).z(depth::Guard));
    const auto name = guardName(name_, HomeScale, (PlaceWidth - NameGap) * screen.artScale);
    addFading(stage.host, name.at(home_ - Point(0, NameDrop)).anchor(anchor::Top).z(depth::GuardName));
}

double GuardFigure::heightAtHome() const {
    return figure_->contentSize().height * HomeScale * screen.artScale;
}

void GuardFigure::walk(Point target, Seconds time, Then then) const {
    const double scale = WalkingScale * stage_.geometry.playScale;
    go(spawn(moveTo(time, keptOnScreen(target, scale)), scaleTo(time, scale)), std::move(then));
}

void GuardFigure::leap(Point target, Then then) const {
    const double scale = LeapingScale * stage_.geometry.playScale;
    go(spawn(easeSineOut(moveTo(LeapTime, keptOnScreen(target, scale))), scaleTo(LeapTime, scale)), std::move(then));
}

void GuardFigure::stepOn(Point target, Seconds time, Then then) const {
    go(moveTo(time, keptOnScreen(target, figure_->scaleX())), std::move(then));
}

void GuardFigure::runActionGuard() const {
    figure_->run(sequence(delay(0.4s), spawn(moveTo(0.7s, home_), scaleTo(0.7s, HomeScale * screen.artScale))));
}

void GuardFigure::go(Action way, Then then) const {
    figure_->stopAllActions();
    figure_->setOpacity(Opaque);
    figure_->run(sequence(std::move(way), call(std::move(then))));
}

Point GuardFigure::keptOnScreen(Point feet, double scale) const {
    const Size size = figure_->contentSize();
    return {std::min(feet.x, screen.right - size.width * scale / 2),
            std::min(feet.y, screen.top - size.height * scale)};
}

}  // namespace game::play
