/*
 * Plays seeded games of a level with a bot and boils them down to percentages of wins, stuck games
 * and stars. The games are kept with the moves they used and their points without the bonus for
 * moves left, so that one batch can be judged again under different move limits without being
 * replayed. The target win rate and the choice of lessons are worked out here too.
 */
#include "tuner/Trial.h"

#include <algorithm>
#include <cmath>

#include "board/Score.h"
#include "shell/Random.h"
#include "shell/store/Levels.h"

namespace tuner {
namespace {

constexpr int FirstTunedLevel = 16;
constexpr std::array LateLessons{20, 26};

constexpr double FirstWins = 85;
constexpr double LastWins = 53;
/// Below 1, the win rate falls faster at first than later on.
constexpr double Bend = 0.6;
/// By the level's place in its ten.
constexpr std::array Wave{5, 3, 0, -2, -4, 4, 2, -1, -3, -5};

/// The generator's first numbers are alike for seeds that are close, so the seeds are spread out.
constexpr std::int64_t SeedSpread = 2654435761;

Game play(const board::LevelStrings& strings, Bot bot) {
    board::LevelState level(board::Board::generate(strings, strings.colourCount()));
    if (!playOut(level, bot)) {
        return {level.levelFailed ? Game::End::OutOfMoves : Game::End::NoChain, level.board.moves - level.bouts, 0};
    }
    const board::Score score = settleWin(level);
    // The bonus is taken off because `winningScores` adds it back for whichever limit is being
    // judged.
    return {Game::End::Won, level.board.moves - level.bouts, score.total() - score.movesBonus};
}

double percent(size_t part, size_t whole) {
    return whole == 0 ? 0 : 100.0 * part / whole;
}

}  // namespace

std::vector<Game> playGames(const LevelSource& level, const board::Perks& perks, Seeds seeds, Bot bot) {
    const board::LevelStrings strings = withPerks(level.strings(), perks);
    std::vector<Game> games;
    for (int seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        // Seeding before each game starts it from the same random state for a given seed and
        // level, whichever bot plays. The spread is a 64-bit number, so the product does not
        // overflow an int.
        game::seedRandom(seed * SeedSpread + level.number);
        games.push_back(play(strings, bot));
    }
    return games;
}

std::vector<int> winningScores(const std::vector<Game>& games, int moves) {
    std::vector<int> scores;
    for (const Game& game : games) {
        // A win in 18 moves counts under a limit of 20, with two moves left to reward, but is no
        // win under a limit of 17.
        if (game.end != Game::End::Won || game.movesUsed > moves) continue;
        scores.push_back(game.points + (moves - game.movesUsed) * board::PointsPerMoveLeft);
    }
    std::ranges::sort(scores, std::greater());
    return scores;
}

Figures figuresOf(const std::vector<Game>& games, int moves, const Terms& terms) {
    const std::vector<int> scores = winningScores(games, moves);
    const auto reaching = [&](int least) {
        return percent(std::ranges::count_if(scores, [&](int score) { return score >= least; }), scores.size());
    };
    // A game that lost its last chain just as the limit ran out counts as out of moves, not as
    // stuck.
    const auto isStuck = [&](const Game& game) { return game.end == Game::End::NoChain && game.movesUsed < moves; };
    return {percent(scores.size(), games.size()), percent(std::ranges::count_if(games, isStuck), games.size()),
            reaching(terms.star2), reaching(terms.star3)};
}

double intendedWins(int level) {
    const double progress = static_cast<double>(level - FirstTunedLevel) / (store::LevelCount - FirstTunedLevel);
    // Level 16 has progress 0 and wave entry 15 % 10 = 5, which gives 85 + 4 = 89. Progress is
    // held at 0 for earlier levels, because a negative number raised to a fractional power is not
    // a number.
    return std::lerp(FirstWins, LastWins, std::pow(std::max(progress, 0.0), Bend)) + Wave[(level - 1) % Wave.size()];
}

bool isLesson(int level) {
    return level < FirstTunedLevel || std::ranges::count(LateLessons, level) > 0;
}

}  // namespace tuner
