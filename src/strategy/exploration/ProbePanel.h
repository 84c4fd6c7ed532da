#pragma once

#include "rules/Exploration.h"
#include "ui/Widgets.h"

namespace game {

/// The top of the exploration screen: the scouts' map, or what they found. It is laid out in the screen's coordinates.
class ProbePanel : public Node {
public:
    /// It hangs from the height `top`.
    ProbePanel(double top, std::function<void()> onPlace, std::function<void()> onDiscard);

    void showIdle();
    void showSearching();
    void showNothingFound();
    void showCity(const rules::FoundCity& city);
    /// After a second he flies to `barracks`; then the panel is idle, and `onGone` is called.
    void showGuard(const store::Guard& guard, Point barracks, std::function<void()> onGone);

    /// The city on show, which waits to be placed or discarded.
    const std::optional<rules::FoundCity>& foundCity() const { return city_; }
    const Sprite& board() const { return *board_; }
    MenuItem& placeButton() const { return *place_; }

private:
    /// Takes away what was on show.
    void clear();
    void showMap(std::string_view name);

    Ref<Sprite> board_;
    Ref<Node> display_;
    Ref<MenuItem> place_;
    Ref<MenuItem> discard_;
    std::optional<rules::FoundCity> city_;
};

}  // namespace game
