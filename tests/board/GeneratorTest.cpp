/*
 * Generates levels of each difficulty from many seeds, decodes them as the game would, and checks
 * the boards against ranges. The strings from generateLevel pass through Board::generate into a
 * LevelState, so generator and decoder are tested together. Each board must also have a sound
 * shape.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/BoardExt.h"
#include "support/Boards.h"

namespace board {
namespace {

// Both ends of a range are allowed. The weights are the complete set of strings that may occur.
struct Expected {
    int difficulty;
    std::pair<int, int> cells, moves, water, oil;
    int mostFires;
    std::set<std::string> weights;
};

auto within(std::pair<int, int> range) {
    return testing::AllOf(testing::Ge(range.first), testing::Le(range.second));
}

// A cell needs at least one present neighbour, or no chain could include it. The column flags must
// match the columns that have cells, and a column without cells must have no fire.
void expectSoundShape(const Board& board) {
    std::array<bool, Side> hasCells{};
    for (const Coord cell : AllCells) {
        if (!board.isPresent(cell)) continue;
        hasCells[cell.column] = true;
        EXPECT_TRUE(std::ranges::any_of(Neighbours, [&](Coord step) { return board.isPresent(cell + step); }));
    }
    EXPECT_EQ(board.columnFlags, hasCells);
    for (int column = 0; column < Side; ++column) EXPECT_TRUE(hasCells[column] || board.fireLevels[column] == 0);
}

TEST(Generator, KeepsToEachDifficultysRanges) {
    const Expected table[] = {
        {1, {10, 23}, {8, 11}, {0, 4}, {0, 0}, 2, {"73", "55"}},  // Groups may leave no free cell for water.
        {2, {14, 33}, {10, 13}, {3, 5}, {1, 2}, 3, {"811", "721"}},
        {3, {21, 44}, {16, 21}, {3, 4}, {2, 3}, 5, {"622", "7111"}},
        {4, {30, 49}, {22, 27}, {3, 3}, {3, 4}, 8, {"4222", "3331"}},
        {5, {41, 51}, {28, 35}, {2, 4}, {3, 4}, 9, {"52111", "42211"}},
        {6, {37, 48}, {36, 43}, {2, 5}, {4, 5}, 11, {"32221", "22222"}},
    };
    for (const auto& expected : table) {
        std::set<std::string> weights;
        // After the first failure no more seeds run, here or for later difficulties, so a mismatch
        // of weights that follows it says nothing.
        for (int seed = 0; seed < 400 && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "difficulty " << expected.difficulty << ", seed " << seed);
            const LevelStrings strings = generateLevel(expected.difficulty, 1'700'000'000 + seed);
            const LevelState level(Board::generate(strings, strings.colourCount()));
            const Board& board = level.board;
            weights.insert(strings.hex1_5);
            // There is one digit for each colour: 73 means two colours, 52111 five.
            EXPECT_EQ(board.colourCount, std::ssize(strings.hex1_5));
            EXPECT_THAT(std::ranges::count_if(AllCells, [&](Coord c) { return board.isPresent(c); }),
                        within(expected.cells));
            EXPECT_THAT(board.moves, within(expected.moves));
            EXPECT_THAT(std::ssize(board.barrelsOf(BarrelType::Water)), within(expected.water));
            EXPECT_THAT(std::ssize(board.barrelsOf(BarrelType::Oil)), within(expected.oil));
            // At least one fire must burn at the start.
            EXPECT_THAT(level.fireSum(), within({1, expected.mostFires}));
            expectSoundShape(board);
        }
        // Compared as whole sets, so a pattern that never turns up in 400 seeds fails as surely as
        // an unexpected one.
        EXPECT_EQ(weights, expected.weights);
    }
}

// Numbers below 1 count as 1 and those above 6 as 6; the seed must then give the very same
// strings.
TEST(Generator, TakesAnUnknownDifficultyAsTheNearest) {
    EXPECT_EQ(generateLevel(-3, 5), generateLevel(1, 5));
    EXPECT_EQ(generateLevel(9, 5), generateLevel(6, 5));
}

}  // namespace
}  // namespace board
