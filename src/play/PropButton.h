#pragma once

#include "play/Stage.h"

namespace game::play {

std::string_view iconOf(Prop prop);
/// A prop's icon as it hovers over the board.
Draft<Sprite> floatingIcon(Prop prop, const BoardGeometry& geometry);

/// A prop in the head-up display: its button, and beside it the count or, without any, the button that buys one.
/// Before the prop opens, both are grey and a padlock stands beside them.
class PropButton {
public:
    PropButton(Stage stage, Menu& menu, Prop prop, Then onUse, Then onBuy);

    Rect box() const { return button_->box(); }
    /// The button, and what shows beside it: the count's badge, the buy button or the padlock.
    std::vector<const Node*> parts() const;

    /// Shows the level's count.
    void refresh() const;
    void setEnabled(bool enabled) const;
    /// While a prop is armed neither can be tapped, and the armed one pulses.
    void showArmed(std::optional<Prop> armed) const;

    /// Celebrates an earned prop at that place, flies it here, and then shows the count.
    void runGenerateProp(Point from) const;
    /// Lets a "+1" or "+2" rise from the button, and then shows the count.
    void showGift(int amount, Then then) const;

private:
    Stage stage_;
    Prop prop_;
    bool locked_;  ///< for the whole level, as no level is passed while it is played
    Ref<MenuItem> button_;
    Ref<MenuItem> buyButton_;
    Ref<Sprite> badge_;
    Ref<Label> count_;
    Ref<Sprite> highlight_;
};

}  // namespace game::play
