#pragma once

#include "shell/store/Levels.h"
#include "ui/Widgets.h"

namespace game {

/// A level on the map: its number, its stars and its medal. It stands on the middle of its lower edge.
class LevelIcon : public MenuItem {
public:
    /// Unscaled.
    static Size size();

    /// The current level is lit like a passed one.
    LevelIcon(const store::Level& level, bool isCurrent, std::function<void()> onTap);

    /// It hangs over the icon's corner.
    const Node& medal() const { return *medal_; }

private:
    void addNumber(int number);
    void addAwards(const store::Level& level);

    Ref<Sprite> medal_;
};

}  // namespace game
