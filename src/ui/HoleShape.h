#pragma once

#include "engine/Node.h"

namespace game {

using namespace engine;

/// How round the corners of a hole over a node are, for the hole to take the shape of what the node shows: at each
/// corner, as round as the first of its pictures there is on the screen, as the atlas gives their shapes, scaled from
/// the node's box to the hole. A node that shows no picture is a rectangle.
Corners cornersOf(const Node& target, const Rect& hole);

}  // namespace game
