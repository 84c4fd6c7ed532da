/*
 * Turns colours and barrel kinds into picture names, and keeps one burst animation per colour in
 * the shared animation cache. Adding, removing and looking up all build their key through
 * burstName, so the three stay in step.
 */
#include "play/GameLogic.h"

#include <fmt/format.h>

#include "engine/Caches.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "ui/Widgets.h"

namespace game::play {
namespace {

constexpr std::array ColourNames{"Red", "Blue", "Green", "Brown", "Purple", "Black"};
constexpr std::array KindSuffixes{"", "_water", "_Oil"};
constexpr int BurstFrames = 9;
constexpr Seconds BurstFrameTime = 0.07s;

const char* nameOf(board::Type colour) {
    // Colours count from 1, so 1 gives Red; a 0 would wrap to a huge index, for which `at` throws.
    return ColourNames.at(static_cast<std::size_t>(colour) - 1);
}

std::string burstName(std::string_view colour) {
    return fmt::format("{}_BlastingAnim", colour);
}

std::string burstFrame(std::string_view colour, int number) {
    return fmt::format("{}_Blasting{}.png", colour, number);
}

}  // namespace

std::string GameLogic::getDisplayBarrel(const board::Square& square) {
    // Colour 1 with kind 1 gives Red_water1.png; the suffixes must stay in the order of the kinds'
    // values.
    return fmt::format("{}{}1.png", nameOf(square.colour), KindSuffixes[static_cast<std::size_t>(square.barrelKind)]);
}

std::string GameLogic::pickerItem(board::Type colour) {
    return fmt::format("ch{}.png", nameOf(colour));
}

std::string GameLogic::firstBurstFrame(board::Type colour) {
    return burstFrame(nameOf(colour), 1);
}

void GameLogic::initAnimaCache() {
    for (const char* colour : ColourNames) {
        const auto frameName = [colour](int number) { return burstFrame(colour, number); };
        animationCache().add(burstName(colour), animationOf(BurstFrames, BurstFrameTime, frameName));
    }
}

void GameLogic::releaseAnim() {
    for (const char* colour : ColourNames) animationCache().remove(burstName(colour));
}

Action GameLogic::burst(board::Type colour) {
    return animate(*animationCache().find(burstName(nameOf(colour))));
}

}  // namespace game::play
