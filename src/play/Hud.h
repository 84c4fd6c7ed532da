#pragma once

#include <optional>

#include "play/PropButton.h"

namespace game::play {

/// The head-up display: the moves left, the two props and the pause button. Its buttons start disabled.
class Hud {
public:
    struct Taps {
        Then pause;
        std::function<void(Prop)> use;
        std::function<void(Prop)> buy;
    };

    Hud(Stage stage, const Taps& taps);

    Menu& buttonMenu() const { return *buttonMenu_; }
    Rect movesPanel() const { return movesPanel_->box(); }
    const PropButton& operator[](Prop prop) const { return prop == Prop::Hammer ? hammer_ : colourChange_; }

    void setMenuEnabelds(bool enabled) const;
    void showArmed(std::optional<Prop> armed) const;

    /// The number of moves grows in the middle of the screen and flies into its panel.
    void beginGameInfo(Then then);
    /// Shows the level's moves.
    void setBouts() const;
    /// The number of moves ends its pulse at once, and rests at its size; not while it still flies into its panel.
    void settle() const;

private:
    double movesScale(double wanted, double share) const;

    Stage stage_;
    Ref<Menu> buttonMenu_;
    Ref<Sprite> movesPanel_;
    Ref<MenuItem> pauseButton_;
    PropButton hammer_;
    PropButton colourChange_;
    Ref<Label> moves_;
    /// The size that the number's last pulse ends at, once it is in its panel.
    mutable std::optional<double> restingScale_;
};

}  // namespace game::play
