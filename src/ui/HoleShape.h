#pragma once

#include <span>

#include "engine/Node.h"

namespace game {

using namespace engine;

/// How round the corners of a hole over a node are, for the hole to take the shape of what the node shows: at each
/// corner, as round as the first of its pictures there is on the screen, as the atlas gives their shapes, scaled from
/// the node's box to the hole. A node that shows no picture is a rectangle. What is lit apart, in holes of its own, is
/// left out.
Corners cornersOf(const Node& target, const Rect& hole, std::span<const Node* const> litApart = {});

/// The box that a node's pictures fill on the screen, as the atlas gives where their pixels lie, and how round its
/// corners are; the node's own box, square, if it shows no picture.
std::pair<Rect, Corners> shownShape(const Node& node);

}  // namespace game
