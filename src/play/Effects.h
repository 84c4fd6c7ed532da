#pragma once

#include "play/Stage.h"

/// Small passing pictures that several parts of the play screen show.
namespace game::play {

/// A drop of water or oil, pointing down.
Draft<Sprite> drop(BarrelType liquid);
void playFlowSound(BarrelType liquid);

/// The turn that makes a picture that points down point from one place to another.
double aim(Point from, Point to);

void showPuff(Node& host, Point place, Seconds time);

}  // namespace game::play
