#pragma once

#include "board/LevelState.h"
#include "play/BoardGeometry.h"
#include "play/Depth.h"
#include "ui/Widgets.h"

/// The parts of the play screen. Each shows one side of the level; the rules are in `board`.
namespace game::play {

using board::BarrelType;
using board::Cells;
using board::Coord;
using board::Prop;

/// What to do when an animation is over.
using Then = std::function<void()>;

/// What all parts of the play screen work on.
struct Stage {
    Node& host;
    board::LevelState& level;
    const BoardGeometry& geometry;

    const board::Square& square(Coord cell) const { return level.board.getSquare(cell); }
};

/// The play screen's toast. It rises to `point`.
void alertPrompt(Node& host, Point point, Point anchor, const std::string& text);

inline constexpr Seconds FadeInTime = 1.7s;

/// Adds a node that fades in while the level opens.
template <class T>
Ref<T> addFading(Node& parent, const Draft<T>& node, Seconds time = FadeInTime) {
    Ref<T> added = parent.add(node.opacity(0));
    added->run(fadeIn(time));
    return added;
}

}  // namespace game::play
