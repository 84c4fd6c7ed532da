/*
 * Supplies the drops, flow sounds, turns and puffs that parts of the play screen share, and keeps
 * no state.
 */
#include "play/Effects.h"

#include <cmath>
#include <numbers>

#include "play/Sounds.h"

namespace game::play {
namespace {

constexpr auto WaterDrop = "waters_down1.png";
constexpr auto OilDrop = "oil_down1.png";
constexpr auto Puff = "kong.png";

}  // namespace

Draft<Sprite> drop(BarrelType liquid) {
    return sprite(liquid == BarrelType::Water ? WaterDrop : OilDrop).z(depth::Effect);
}

void playFlowSound(BarrelType liquid) {
    playSound(liquid == BarrelType::Water ? sounds::WaterFlow : sounds::OilFlow);
}

// Measures from straight down: from (0, 100) to (0, 0) is atan2(0, 100), so 0 degrees, while a
// target straight to the left gives 90.
double aim(Point from, Point to) {
    return std::atan2(from.x - to.x, from.y - to.y) * 180 / std::numbers::pi;
}

void showPuff(Node& host, Point place, Seconds time) {
    host.add(sprite(Puff).at(place).z(depth::Puff))->run(sequence(delay(time), removeSelf()));
}

}  // namespace game::play
