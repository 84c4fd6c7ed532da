/*
 * Shows a game's starting values on a panel picture. The constructor places the empty panel, and
 * show adds the four values, each fading in; it takes none away, so a second call would draw over
 * the first.
 */
#include "flow/start/GameValues.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr auto Panel = "data_img_09_02.png";
constexpr auto NotInPlay = "data_img_14_19_0312.png";

// In the panel's own picture: where the values end, and the middles of its rows.
constexpr double LeftColumn = 280;
constexpr double RightColumn = 582;
constexpr double UpperRow = 126;
constexpr double LowerRow = 52;

}  // namespace

GameValues::GameValues(Point top) : Sprite(Panel) {
    setScale(screen.artScale);
    setAnchor(anchor::Top);
    setPosition(top);
}

void GameValues::show(int moves, const board::Perks& perks, Seconds fade) {
    const auto showValue = [&](bool inPlay, const std::string& value, Point place) {
        // Both arms are turned into Ref<Node>, as the conditional needs one common type.
        const auto node = inPlay ? Ref<Node>(label(value, font::Amount).scale(0.9)) : Ref<Node>(sprite(NotInPlay));
        add(Draft(node).anchor(anchor::Right).at(place))->run(fadeIn(fade));
    };
    const auto showNumber = [&](int value, Point place) { showValue(value != 0, std::to_string(value), place); };
    // Locked only if both parts are 0: 20 moves without a bonus read "20+0".
    showValue(moves + perks.movesBonus != 0, fmt::format("{}+{}", moves, perks.movesBonus), {LeftColumn, UpperRow});
    showNumber(perks.waterGauge, {RightColumn, UpperRow});
    showNumber(perks.oilGauge, {LeftColumn, LowerRow});
    showNumber(perks.houseBlood, {RightColumn, LowerRow});
}

}  // namespace game
