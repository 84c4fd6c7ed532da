#pragma once

#include "play/Stage.h"

namespace game::play {

/// The ring of colours that opens round a barrel for a colour change.
class ColourPicker {
public:
    ColourPicker(Stage stage, const std::function<void(board::Type)>& onPick);

    Menu& menu() const { return *menu_; }
    /// The cell that it is open for, if it is.
    std::optional<Coord> cell() const { return cell_; }

    /// Opens it: offers the level's colours, but for the barrel's own.
    void propMenu(Coord cell);
    /// Closes it.
    void setVisiblePropMenu();

private:
    Stage stage_;
    Ref<Sprite> back_;
    Ref<Menu> menu_;
    std::array<Ref<MenuItem>, board::MaxColours> items_;
    std::optional<Coord> cell_;
};

}  // namespace game::play
