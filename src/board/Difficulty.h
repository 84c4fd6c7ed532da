#pragma once

#include <cstdint>
#include <vector>

#include "board/Draw.h"
#include "shell/Random.h"

/// The level generator's tables, and the draws that read them.
namespace board {

using game::Range;

/// A run of the 48-bit generator that leaves the game's shared one alone.
class Dice {
public:
    explicit Dice(std::int64_t seed) : state_(game::seededState(seed)) {}

    /// From 0 to `count` - 1.
    int below(int count);
    int roll(Range range) { return range.least + below(range.most - range.least + 1); }
    bool chance(int tenths) { return below(10) < tenths; }

    /// Takes a random element out of a list that isn't empty.
    template <class T>
    T take(std::vector<T>& list) {
        return takeAt(list, below(static_cast<int>(list.size())));
    }

private:
    game::GeneratorState state_;
};

struct Cuts {
    Range count;
    int continueChance;  ///< In tenths: that a cut goes on beside the last one.
};

struct Difficulty {
    /// Columns from the left and rows from the bottom that are cut away whole; one choice of each is drawn.
    std::vector<std::vector<int>> cutColumns;
    std::vector<std::vector<int>> cutRows;
    Cuts border;
    Cuts inner;
    Range fires;
    Range fireSpread;  ///< Columns from one fire to the next.
    Range moves;
    int generousMoves;  ///< From this many moves on, the colours are mixed more evenly.
    const char* weights;
    const char* evenWeights;
    int groups;
    Range groupSize;
    Range water;
    int groupChance;  ///< In tenths: that a water barrel lies in a group.
    int oilRows;      ///< Oil keeps to this many rows from the top while there is room.
    Range oil;
};

const Difficulty& difficultyTable(int difficulty);

}  // namespace board
