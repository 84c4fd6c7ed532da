#pragma once

#include <vector>

#include "tuner/Bot.h"
#include "tuner/LevelSource.h"

/// Many games of one level, and what they say about it.
namespace tuner {

/// What the rest of the game sets for a level.
struct Terms {
    board::Perks perks;     ///< Those of a player who has just got there and has bought nothing.
    board::Perks upgraded;  ///< The same player's after buying every upgrade that is open by then.
    int star2 = 0;
    int star3 = 0;
};

struct Seeds {
    int first = 1;
    int count = 200;
};

struct Game {
    enum class End { Won, OutOfMoves, NoChain };

    End end;
    int movesUsed;
    int points;  ///< The score of a win, without what the moves left add.
};

std::vector<Game> playGames(const LevelSource& level, const board::Perks& perks, Seeds seeds, Bot bot = Bot::Careful);

/// In percent.
struct Figures {
    double wins = 0;  ///< Of the games, as is the next.
    double noChain = 0;
    double twoStars = 0;  ///< Of the wins, as is the next. Three stars count as two as well.
    double threeStars = 0;
};

// Both say how the games would have gone with `moves`, which may be fewer than they had: a bot doesn't watch that
// number. The best score comes first.
std::vector<int> winningScores(const std::vector<Game>& games, int moves);
Figures figuresOf(const std::vector<Game>& games, int moves, const Terms& terms);

/// The win rate that a level is meant to have: falling through the game, and in waves of five.
double intendedWins(int level);

/// The levels that teach the game follow their lesson, not the curve.
bool isLesson(int level);

}  // namespace tuner
