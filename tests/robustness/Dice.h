#pragma once

#include <cstdlib>
#include <numeric>
#include <random>
#include <ranges>
#include <vector>

namespace robustness {

/// The seeds of a test's trials. For a long run, SOAK=<n> makes them n times as many, and SEED=<n> says where they
/// begin. A seed always gives the same trial.
inline std::vector<int> seeds(int count) {
    const auto setting = [](const char* name) { return std::getenv(name) ? std::atoi(std::getenv(name)) : 1; };
    std::vector<int> all(count * setting("SOAK"));
    std::iota(all.begin(), all.end(), setting("SEED"));
    return all;
}

/// Chance for a test, apart from the game's own.
class Dice {
public:
    explicit Dice(int seed) : generator_(seed) {}

    std::size_t below(std::size_t limit) { return generator_() % limit; }
    bool oneIn(std::size_t cases) { return below(cases) == 0; }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(generator_); }
    auto among(const std::ranges::random_access_range auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937_64 generator_;
};

}  // namespace robustness
