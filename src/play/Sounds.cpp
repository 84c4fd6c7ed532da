/*
 * Works out the paths of numbered sounds, and loads and unloads the play screen's effects. Both go
 * through the one list in `preloaded`, so whatever `initSound` loads, `unloadSound` drops.
 */
#include "play/Sounds.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Audio.h"
#include "engine/Services.h"
#include "ui/Art.h"

namespace game::play::sounds {
namespace {

constexpr int Notes = 14;
constexpr int Hisses = 3;

std::vector<std::string> preloaded() {
    std::vector<std::string> names{Burst,       WaterFlow,      OilFlow,    Puff, "data/audio/wateroutfire.mp3",
                                   BarrelLands, sound::Success, WrongColour};
    names.insert(names.end(), sound::Stars.begin(), sound::Stars.end());
    for (int note = 1; note <= Notes; ++note) names.push_back(select(note));
    return names;
}

}  // namespace

// Counts from 1; 14 and 20 both give `select14.mp3`.
std::string select(int number) {
    return fmt::format("data/audio/select/select{}.mp3", std::min(number, Notes));
}

// Calls with 0, 1, 2 and 3 give files 2, 3, 1 and 2.
std::string fireLowered(int timesBefore) {
    return fmt::format("data/audio/wateroutfire{}.mp3", (timesBefore + 1) % Hisses + 1);
}

void initSound() {
    for (const auto& name : preloaded()) engine::audio().preloadEffect(name);
}

void unloadSound() {
    for (const auto& name : preloaded()) engine::audio().unloadEffect(name);
}

}  // namespace game::play::sounds
