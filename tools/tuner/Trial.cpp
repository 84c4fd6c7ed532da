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
    return {Game::End::Won, level.board.moves - level.bouts, score.total() - score.movesBonus};
}

double percent(int part, int whole) {
    return whole == 0 ? 0 : 100.0 * part / whole;
}

}  // namespace

std::vector<Game> playGames(const LevelSource& level, const Terms& terms, Seeds seeds, Bot bot) {
    const board::LevelStrings strings = withPerks(level.strings(), terms.perks);
    std::vector<Game> games;
    for (int seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        game::seedRandom(seed * SeedSpread + level.number);
        games.push_back(play(strings, bot));
    }
    return games;
}

Figures figuresOf(const std::vector<Game>& games, int moves, const Terms& terms) {
    int wins = 0, noChain = 0, twoStars = 0, threeStars = 0;
    for (const Game& game : games) {
        noChain += game.end == Game::End::NoChain && game.movesUsed < moves;
        if (game.end != Game::End::Won || game.movesUsed > moves) continue;
        const int score = game.points + (moves - game.movesUsed) * board::PointsPerMoveLeft;
        ++wins;
        twoStars += score >= terms.star2;
        threeStars += score >= terms.star3;
    }
    const int played = static_cast<int>(games.size());
    return {percent(wins, played), percent(noChain, played), percent(twoStars, wins), percent(threeStars, wins)};
}

double intendedWins(int level) {
    const double progress = static_cast<double>(level - FirstTunedLevel) / (store::LevelCount - FirstTunedLevel);
    return std::lerp(FirstWins, LastWins, progress) + Wave[(level - 1) % Wave.size()];
}

bool isLesson(int level) {
    return level < FirstTunedLevel || std::ranges::count(LateLessons, level) > 0;
}

}  // namespace tuner
