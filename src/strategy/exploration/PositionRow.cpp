/*
 * Draws one city position from what the store says of it, and passes taps on to the delegate with
 * the position's id. The row keeps no copy of the state: whoever changes the store must call
 * refresh, which throws all children away and builds the locked, empty or waiting look afresh.
 */
#include "strategy/exploration/PositionRow.h"

#include <fmt/format.h>

#include "strategy/CityArt.h"

namespace game {
namespace {

constexpr auto EmptyCamp = "empty_camp.png";
constexpr auto NameStrip = "data_img_05_006.png";
constexpr ButtonArt Battle{"data_img_05_003.png", "data_img_05_003_2.png"};
constexpr ButtonArt TakeOver{"data_img_05_007.png", "data_img_05_008.png"};
constexpr double CardCorner = 40;
constexpr double CityScale = 0.9;
constexpr double StripGap = 4;
constexpr double SideMargin = 40;
constexpr double ButtonGap = 6;

}  // namespace

PositionRow::PositionRow(int positionId, double height, PositionRowDelegate& delegate)
    : positionId_(positionId), delegate_(delegate) {
    // The size must be set before refresh, which lays everything out by it.
    setContentSize({sizeOf(art::Card).width * screen.artScale, height});
    refresh();
}

void PositionRow::refresh() {
    removeAllChildren();
    // The old nodes have just left the row. Without the reset, a locked or empty position would
    // still offer them to a lesson.
    begin_ = nullptr;
    flourishing_ = nullptr;
    add(stretched(art::Card, contentSize(), CardCorner).anchor(anchor::BottomLeft));
    const store::CityPosition position = store::cityPosition(positionId_);
    if (position.locked) return addLock();
    if (!position.occupied) {
        add(picture(EmptyCamp).at(inside().centre()));
        return;
    }
    addCity(position);
    addButtons(position);
}

void PositionRow::addLock() {
    // An unseen button the size of the row takes the tap, with the chains drawn over it. Its two
    // scales differ, because the width follows the card's art while the height is given by the
    // owner.
    const Size card = sizeOf(art::Card);
    add(button({art::Card}, [this] { delegate_.openLockCall(positionId_); }).at(inside().centre()).opacity(0))
        ->setScale(width() / card.width, height() / card.height);
    add(chainedLock(width()).at(inside().centre()));
}

void PositionRow::addCity(const store::CityPosition& position) {
    const auto view = add(picture(cityViewOf(position.grade)).scale(CityScale).anchor(anchor::BottomLeft));
    const auto strip = add(picture(NameStrip).scale(CityScale).anchor(anchor::BottomLeft));
    // Centres the strip, the gap and the view as one stack. In a row 200 high, with a view of 120
    // and a strip of 40, the strip starts at 18, which leaves 18 above the view too.
    strip->setPosition({SideMargin * screen.artScale, (height() - view->height() - StripGap - strip->height()) / 2});
    view->setPosition(strip->point(0, 1) + Point(0, StripGap));
    add(picture(cityNameOf(position.name)).anchor(anchor::Left).at(strip->point(0.22, 0.5)));
    flourishing_ =
        add(words(position.flourishing, font::Amount).scale(0.6).anchor(anchor::Left).at(strip->point(0.77, 0.5)));
}

void PositionRow::addButtons(const store::CityPosition& position) {
    const Point right = inside().point(1, 0.5) - Point(SideMargin * screen.artScale, 0);
    const auto onBegin = [this] { delegate_.cityBeginCallBack(positionId_); };
    // The battle below the discard button, so that a lesson's arrow reaches it from below over nothing else.
    add(button(art::DiscardCity, [this] { delegate_.menuCallback(positionId_); })
            .anchor(anchor::BottomRight)
            .at(right));
    // Both looks share one callback; the delegate finds out from the store whether to fight or
    // take over. It is kept before the return below, so a conquered city has a begin button too.
    begin_ = add(button(position.conquered() ? TakeOver : Battle, onBegin)
                     .anchor(anchor::TopRight)
                     .at(right - Point(0, ButtonGap)));
    if (position.conquered()) return;
    const std::string progress = fmt::format("{}/{}", position.battlesWon, position.battlesNeeded);
    add(words(progress, font::Amount).scale(0.75).anchor(anchor::Left).at(begin_->point(0.56, 0.55)));
}

}  // namespace game
