#pragma once

#include <array>

namespace game {

/// The three "forever props", which are kept in stock and act once at the start of a game.
enum class Booster {
    Water = 1,  ///< fills three plain barrels with water
    Colour,     ///< turns the rarest colour into the commonest
    Moves,      ///< adds five moves
};

inline constexpr std::array Boosters{Booster::Water, Booster::Colour, Booster::Moves};

constexpr int indexOf(Booster booster) {
    return static_cast<int>(booster) - 1;
}

/// One flag per booster, at `indexOf(booster)`.
using BoosterFlags = std::array<bool, Boosters.size()>;

}  // namespace game
