/*
 * Supplies the random draws and the tuning values for generated levels. Dice carries its own
 * generator state, so its sequence depends on nothing else in the program that draws numbers.
 */
#include "board/Difficulty.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace board {

// Gives 0 to count - 1 and moves the state on by one draw. The count must be above 0, since it is
// used as a divisor.
int Dice::below(int count) {
    return static_cast<int>(nrand48(state_.data()) % count);
}

// The table is built at the first call and lasts as long as the program, so callers may keep the
// reference. Difficulties outside 1 to 6 are clamped: 0 reads the first entry and 9 the last. When
// editing an entry, keep the digits of each weight string adding up to ten, as "622" does, because
// getRandBarrel treats them as tenths. `generousMoves` has to lie within the range of `moves` for
// both sets of weights to come up; in the first entry only a roll of 11 reaches the even ones.
const Difficulty& difficultyTable(int difficulty) {
    // clang-format off
    static const std::array<Difficulty, 6> table{{
        {.cutColumns = {{0, 1, 6, 7}, {0, 6, 7}}, .cutRows = {{7, 2, 1, 0}, {7, 1, 0}},
         .border = {{2, 3}, 7}, .inner = {{0, 1}, 1}, .fires = {1, 2}, .fireSpread = {0, 1},
         .moves = {8, 11}, .generousMoves = 11, .weights = "73", .evenWeights = "55",
         .groups = 2, .groupSize = {5, 7}, .water = {3, 4}, .groupChance = 7, .oilRows = 2, .oil = {0, 0}},

        {.cutColumns = {{0, 6, 7}, {0, 7}}, .cutRows = {{7, 1, 0}, {7, 0}},
         .border = {{3, 5}, 7}, .inner = {{2, 3}, 2}, .fires = {2, 3}, .fireSpread = {0, 2},
         .moves = {10, 13}, .generousMoves = 13, .weights = "811", .evenWeights = "721",
         .groups = 2, .groupSize = {4, 7}, .water = {3, 5}, .groupChance = 6, .oilRows = 3, .oil = {1, 2}},

        {.cutColumns = {{0, 7}, {0}, {}}, .cutRows = {{7, 0}},
         .border = {{4, 7}, 6}, .inner = {{3, 5}, 3}, .fires = {3, 5}, .fireSpread = {1, 2},
         .moves = {16, 21}, .generousMoves = 20, .weights = "622", .evenWeights = "7111",
         .groups = 2, .groupSize = {4, 6}, .water = {3, 4}, .groupChance = 5, .oilRows = 3, .oil = {2, 3}},

        {.cutColumns = {{0}, {}}, .cutRows = {{0}},
         .border = {{6, 9}, 6}, .inner = {{4, 6}, 4}, .fires = {6, 8}, .fireSpread = {2, 2},
         .moves = {22, 27}, .generousMoves = 26, .weights = "4222", .evenWeights = "3331",
         .groups = 3, .groupSize = {3, 6}, .water = {3, 3}, .groupChance = 4, .oilRows = 4, .oil = {3, 4}},

        {.cutColumns = {}, .cutRows = {},
         .border = {{8, 11}, 5}, .inner = {{5, 8}, 5}, .fires = {8, 9}, .fireSpread = {2, 3},
         .moves = {28, 35}, .generousMoves = 33, .weights = "52111", .evenWeights = "42211",
         .groups = 3, .groupSize = {3, 5}, .water = {2, 4}, .groupChance = 3, .oilRows = 5, .oil = {3, 4}},

        {.cutColumns = {}, .cutRows = {},
         .border = {{10, 14}, 4}, .inner = {{6, 9}, 6}, .fires = {10, 11}, .fireSpread = {3, 3},
         .moves = {36, 43}, .generousMoves = 41, .weights = "32221", .evenWeights = "22222",
         .groups = 3, .groupSize = {3, 4}, .water = {2, 5}, .groupChance = 2, .oilRows = 6, .oil = {4, 5}},
    }};
    // clang-format on
    return table[std::clamp(difficulty, 1, static_cast<int>(table.size())) - 1];
}

}  // namespace board
