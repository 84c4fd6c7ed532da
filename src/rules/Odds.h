#pragma once

#include <optional>
#include <span>
#include <vector>

/// Weighted draws. Weights are parts of `Certainty`; what they leave of it is the chance of drawing nothing.
namespace rules {

inline constexpr int Certainty = 100000;

/// Fractions of 1 as weights, rounded down.
std::vector<int> weightsOf(std::span<const double> odds);

/// The number, from 1, of the first weight whose running sum reaches `roll`.
std::optional<int> pickWeighted(std::span<const int> weights, int roll);

/// The same for a random roll.
std::optional<int> drawWeighted(std::span<const int> weights);

}  // namespace rules
