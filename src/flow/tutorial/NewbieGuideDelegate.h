#pragma once

#include "board/LevelState.h"
#include "engine/Menu.h"

namespace game {

/// The tags by which the in-level tutorial finds what it points at.
namespace playTag {
// Children of the play screen.
inline constexpr int MovesPanel = 9262;
inline constexpr int WaterGauge = 5102000;
inline constexpr int OilGauge = 5102001;
// Children of its button menu.
inline constexpr int HammerButton = 3046;
inline constexpr int ColourChangeButton = 3047;
/// A child of the colour picker's menu, the only one with its colour's number.
constexpr int colourItem(board::Type colour) {
    return static_cast<int>(colour);
}
}  // namespace playTag

/// How the in-level tutorial steers the play screen, once the level's opening is over.
class NewbieGuideDelegate {
public:
    virtual ~NewbieGuideDelegate() = default;

    /// Switches the button menu as a whole.
    virtual void setTouchEnableds(bool /*enabled*/) {}
    /// Switches each of its buttons.
    virtual void setTouchEnabledsItem(bool /*enabled*/) {}
    virtual engine::Menu* getMenu() { return nullptr; }
    /// A prop's button, and what shows beside it: its count, or the button that buys one.
    virtual std::vector<const Node*> propParts(board::Prop /*prop*/) const { return {}; }
    /// The colour picker's menu.
    virtual engine::Menu* getPropMenu() { return nullptr; }
    /// Switches the board's input.
    virtual void setTouchX(bool /*enabled*/) {}
    /// Advances the gauges that the tutorial has held back.
    virtual void doneBarrel() {}

    virtual const board::LevelState& level() const = 0;
    /// Whether the board would take a touch now.
    virtual bool waitsForMove() const = 0;
    /// Whether a banner, or a gauge's drop, is on its way across the board.
    virtual bool bannerFlies() const { return false; }
    virtual bool dropFlies() const { return false; }
    /// Whether a move is still being played out.
    virtual bool moveRuns() const { return false; }
    /// What tells the player how the level stands, which no caption covers: the gauge, the houses' fires.
    virtual std::vector<const Node*> figures() const { return {}; }
    /// Ends at once the pulses of the numbers that tell how the level stands, before a caption holds the board.
    virtual void settleFigures() {}
};

}  // namespace game
