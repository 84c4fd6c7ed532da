/*
 * Draws a loading bar with a dot that walks in a circle of places, and on top of that class a
 * modal cover with a title picture and a tip.
 */
#include "ui/LoadingOverlay.h"

#include "shell/GlobalSchedule.h"

namespace game {
namespace {

constexpr auto Bar = "loadings.png";
constexpr auto Dot = "loadings_dot.png";
constexpr auto Shade = "zhezhao.png";
constexpr auto TipBox = "loadbox.png";
constexpr auto Tips = "data/fonts/loading.xml";
constexpr auto TipFont = "data/fonts/loading.fnt";
constexpr int DotPlaces = 6;
// The base class adds the bar first, so what belongs under it needs a lower z.
constexpr int Behind = -1;

// Counts from 1 and wraps: with three tips, 0 gives 1, 2 gives 3, and 3 gives 1 again. The result
// is stored for the next overlay to go on from.
int nextTip() {
    return GlobalSchedule::loadingNum = GlobalSchedule::loadingNum % GlobalSchedule::maxLoadingNum + 1;
}

}  // namespace

LoadingBar::LoadingBar() : bar_(add(picture(Bar).at(screen.centre))), dot_(add(picture(Dot))) {
    setZ(Z);
    setLoadingDotPosition(0);
}

void LoadingBar::setLoadingDotPosition(int tick) {
    // Tick 0 puts the dot 1.3 of its widths right of the bar's middle, tick 5 puts it 6.3, and
    // tick 6 starts over.
    dot_->setPosition(bar_->point(0.5, 0.2) + Point(dot_->width() * (1.3 + tick % DotPlaces), 0));
}

LoadingOverlay::LoadingOverlay() : LoadingOverlay(nextTip()) {}

LoadingOverlay::LoadingOverlay(int tip) {
    setModal(true);
    add(backdrop().z(Behind));
    add(picture(art::Logo).at(screen.centre + Point(0, 350)).z(Behind));
    add(backdrop(Shade).at(screen.centre).z(Behind));
    const auto box = add(picture(TipBox).anchor(anchor::Top).at(bar_->point(0.5, 0)));
    add(words(text(Tips, "lkey" + std::to_string(tip)), TipFont).scale(1.1).at(box->point(0.5, 0.8)));
}

}  // namespace game
