/*
 * Decides which props chains can earn, and spends colour changes.
 */
#include "board/Props.h"

#include "board/Chain.h"

namespace board {

PropEarning propEarning(int highestLevelPassed, int hammerChain, int colourChangeChain) {
    const auto onceUnlocked = [=](Prop prop, int length) {
        return isUnlocked(prop, highestLevelPassed) ? std::optional(length) : std::nullopt;
    };
    return {onceUnlocked(Prop::Hammer, hammerChain), onceUnlocked(Prop::ColourChange, colourChangeChain)};
}

// Has to be asked before the chain's barrels are removed, as `isPlayable` looks at the board.
std::optional<Prop> generateProp(const LevelState& level, const Cells& chain) {
    if (!isPlayable(level.board, chain)) return std::nullopt;
    const auto reaches = [&](std::optional<int> length) { return length && std::ssize(chain) >= *length; };
    // The colour change goes first, so a chain that reaches both lengths earns that alone. With
    // lengths of 7 and 10, a chain of 8 earns a hammer and one of 10 a colour change.
    if (reaches(level.earning.colourChangeChain)) return Prop::ColourChange;
    if (reaches(level.earning.hammerChain)) return Prop::Hammer;
    return std::nullopt;
}

// The barrel keeps its liquid. The caller makes sure that a colour change is left.
void useColourChange(LevelState& level, Coord cell, Type colour) {
    level.board.squares[cell].colour = colour;
    --level.chColorCount;
}

}  // namespace board
