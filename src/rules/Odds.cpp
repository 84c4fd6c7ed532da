/*
 * Turns fractions into integer weights and draws from them by a random roll.
 */
#include "rules/Odds.h"

#include "shell/Random.h"

namespace rules {

std::vector<int> weightsOf(std::span<const double> odds) {
    std::vector<int> weights;
    for (const double fraction : odds) weights.push_back(static_cast<int>(fraction * Certainty));
    return weights;
}

std::optional<int> pickWeighted(std::span<const int> weights, int roll) {
    for (int number = 1; const int weight : weights) {
        // With weights 20000 and 30000, a roll of 45000 leaves 25000, then -5000, and picks 2;
        // 50001 picks nothing.
        roll -= weight;
        if (roll <= 0) return number;
        ++number;
    }
    return std::nullopt;
}

std::optional<int> drawWeighted(std::span<const int> weights) {
    return pickWeighted(weights, game::random(1, Certainty));
}

}  // namespace rules
