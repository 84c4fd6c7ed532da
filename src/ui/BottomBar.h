#pragma once

#include <map>

#include "ui/Routes.h"
#include "ui/ScrollMenus.h"

namespace game {

/// The buttons of the seven screens, three of them with a count. The last lies beyond the edge: the bar scrolls.
/// A screen that is still locked has a grey button with a padlock; a tap on it says when it opens.
class BottomBar {
public:
    /// Builds it on `layer`. The button of the `current` screen stays down.
    BottomBar(Node& layer, ScreenId current, const std::function<void(ScreenId)>& onTap);

    double height() const { return board_->height(); }
    const Node& barPicture() const { return *board_; }
    MenuItem& item(ScreenId id) const { return *items_.at(id); }
    /// Of the upgrades, the cities or the gifts.
    const Label& badge(ScreenId id) const { return *badges_.at(id).count; }
    bool hasBadge(ScreenId id) const { return badges_.contains(id); }
    /// Only a count above 0 is red.
    void setBadge(ScreenId id, int count);

    /// Switches the buttons and the scrolling off, or on again.
    void setEnabled(bool enabled);
    /// Lets this button alone take taps.
    void enableOnly(ScreenId id);

private:
    struct Badge {
        Ref<Sprite> disc;
        Ref<Label> count;
    };

    void addBadge(ScreenId id);

    ScreenId current_;
    Ref<Sprite> board_;
    Ref<ScrollView> bottomScroll;
    Ref<HorizMenu> bottomMenu;
    std::map<ScreenId, Ref<MenuItem>> items_;
    std::map<ScreenId, Badge> badges_;
};

/// The highest level that must have been passed for a screen to open.
int levelThatOpens(ScreenId id);
/// Whether the player has passed it.
bool isOpen(ScreenId id);

}  // namespace game
