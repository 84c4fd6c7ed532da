/*
 * Lays out the screen buttons from one table, which also decides at which level a screen opens.
 * The constructor turns the entries into buttons in a scroll view and then adds badges to three of
 * them. Looks are chosen at construction, so a screen that opens later shows its new button when
 * the bar is next built. Taps go to the `onTap` callback with the button's id, locked or not.
 */
#include "ui/BottomBar.h"

#include "shell/GlobalSchedule.h"

namespace game {
namespace {

struct Entry {
    ScreenId id;
    ButtonArt art;
    // On a screen 600 wide, 1.5 lies 150 from the left edge, and 6.5 lies at 650, beyond the right
    // edge.
    double sixths;  ///< its place, in sixths of the screen's width
    double scale = 1;
    int opensAt = 0;
    ButtonArt locked{};  ///< the button's pictures before it opens
};

// An entry with an `opensAt` above 0 needs its locked pictures too, or its button has empty names
// until it opens.
constexpr std::array<Entry, 7> Entries{{
    {ScreenId::LevelMap, {"menu_0.png", "menu_0_2.png"}, 0.53, 0.9},
    {ScreenId::Upgrades, {"menu_1.png", "menu_1_2.png"}, 1.5},
    {ScreenId::Cities, {"menu_2.png", "menu_2_2.png"}, 2.5, 1, 24, {"menu_2_locked.png", "menu_2_locked_2.png"}},
    {ScreenId::Guards, {"menu_3.png", "menu_3_2.png"}, 3.5, 1, 24, {"menu_3_locked.png", "menu_3_locked_2.png"}},
    {ScreenId::Exploration, {"menu_4.png", "menu_4_2.png"}, 4.5, 1, 31, {"menu_4_locked.png", "menu_4_locked_2.png"}},
    {ScreenId::Gifts, {"menu_5.png", "menu_5_2.png"}, 5.45},
    {ScreenId::Settings, {"menu_6.png", "menu_6_2.png"}, 6.5},
}};

/// How the button looks: down on its own screen, grey and locked before it opens.
ButtonArt artOf(const Entry& entry, ScreenId current) {
    // One picture fills both states, so the button looks the same whether touched or not. This
    // test comes first, so the current screen is never drawn as locked.
    if (entry.id == current) return {entry.art.pressed};
    if (!isOpen(entry.id)) return entry.locked;
    return entry.art;
}

constexpr auto Board = "data_img_bar_02.png";
constexpr auto IdleBadge = "badge_idle.png";
constexpr double ButtonLift = 37;
enum Z { BoardZ = 100, ScrollZ = 500 };

}  // namespace

int levelThatOpens(ScreenId id) {
    // The search result is used unchecked: an id without a row in the table must not be passed.
    return std::ranges::find(Entries, id, &Entry::id)->opensAt;
}

bool isOpen(ScreenId id) {
    // The level itself counts: with `opensAt` 24, a player who has passed 23 is still locked out,
    // and one who has passed 24 is let in.
    return GlobalSchedule::highestLevelPassed() >= levelThatOpens(id);
}

// The initialisers depend on the order of the members: `height()` reads `board_`, and the menu
// goes into the scroll view's container. The content is a sixth of the width for each entry, so
// seven entries on a screen 600 wide make 700 to scroll through.
BottomBar::BottomBar(Node& layer, ScreenId current, const std::function<void(ScreenId)>& onTap)
    : current_(current),
      board_(layer.add(picture(Board).anchor(anchor::Bottom).at(screen.centre.x, screen.bottom).z(BoardZ))),
      bottomScroll(layer.add(make<ScrollView>(Axis::Horizontal, Rect(0, 0, screen.right, height()),
                                              Size(screen.right / 6 * Entries.size(), height()))
                                 .z(ScrollZ))),
      bottomMenu(bottomScroll->container().add(make<HorizMenu>())) {
    for (const Entry& entry : Entries) {
        const ButtonArt art = artOf(entry, current);
        const Point place(screen.left + screen.right / 6 * entry.sixths, screen.bottom + ButtonLift * screen.artScale);
        items_[entry.id] = bottomMenu->add(
            button(art, [onTap, id = entry.id] { onTap(id); }).scale(entry.scale).anchor(anchor::Bottom).at(place));
    }
    // Comes after the loop, because `addBadge` takes its place from the finished button.
    for (const ScreenId id : {ScreenId::Upgrades, ScreenId::Cities, ScreenId::Gifts}) addBadge(id);
    setEnabled(true);
}

void BottomBar::addBadge(ScreenId id) {
    // The height hangs from the board's top: with the top at 120, a badge 40 high and an art scale
    // of 1, it is 120 - 28 = 92.
    const Point place(item(id).point(0.752, 0).x,
                      board_->box().top() - 0.7 * sizeOf(art::Badge).height * screen.artScale);
    // In the scrolled container, so that the badges move along with their buttons.
    Node& bar = bottomScroll->container();
    // A locked screen has nothing waiting on it, and its padlock says so.
    const bool open = isOpen(id);
    badges_[id] = {bar.add(picture(IdleBadge).scale(0.9).at(place).visible(open)),
                   bar.add(words(0, font::Count).at(place).visible(open))};
}

void BottomBar::setBadge(ScreenId id, int count) {
    // Throws for a screen without a badge; `hasBadge` tells which have one.
    const Badge& badge = badges_.at(id);
    badge.disc->setPicture(count > 0 ? art::Badge : IdleBadge);
    badge.count->setNumber(count);
    // Two digits need more room: 9 is drawn at 0.95 and 10 at 0.78.
    badge.count->setScale((count < 10 ? 0.95 : 0.78) * screen.artScale);
}

void BottomBar::setEnabled(bool enabled) {
    bottomScroll->setTouchEnabled(enabled);
    // The current screen's button stays off even when the bar is on, so a tap cannot open the same
    // screen again.
    for (const auto& [id, item] : items_) item->setEnabled(enabled && id != current_);
}

void BottomBar::enableOnly(ScreenId id) {
    setEnabled(false);
    // Scrolling is off by now, so the player could not bring the button back into view; the bar
    // returns to its start first.
    bottomScroll->setContentOffset({0, 0});
    item(id).setEnabled(true);
}

}  // namespace game
