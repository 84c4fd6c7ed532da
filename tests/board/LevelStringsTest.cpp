/*
 * Checks how the strings that describe a level become a board, how perks rewrite them, and that
 * arbitrary bytes still give a level which can be played. The first string is a row of records of
 * twelve digits, and the others hold short fields at fixed places. Random choices come from a
 * seeded generator, so a failure can be repeated.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "board/Chain.h"
#include "board/Records.h"
#include "shell/Random.h"
#include "support/Boards.h"
#include "tuner/Bot.h"

namespace board {
namespace {

using testing::ElementsAre;

// A later record of the same kind wins, so the moves are 25 and not 12, and the incomplete record
// at the end is ignored. Short strings leave the remaining fields at 0.
TEST(LevelStrings, DecodeIntoTheLevelsNumbers) {
    const Board board = Board::generate({.hex1 = "990120000000"
                                                 "990250000000"
                                                 "960030000000"
                                                 "950010000000"
                                                 "930770000000"
                                                 "800110100000"
                                                 "99001",
                                         .hex1_2 = "0110",
                                         .hex1_3 = "00000030029",
                                         .hex1_4 = "030512",
                                         .hex1_5 = "72100099"},
                                        3);
    EXPECT_EQ(std::tuple(board.moves, board.hammers, board.colourChanges), std::tuple(25, 3, 1));
    EXPECT_EQ(std::tuple(board.oilGaugeCapacity, board.waterGaugeCapacity, board.levelBlood), std::tuple(3, 5, 12));
    EXPECT_THAT(board.columnFlags, ElementsAre(0, 1, 1, 0, 0, 0, 0, 0));
    EXPECT_THAT(board.fireLevels, ElementsAre(3, 0, 0, 2, 6, 0, 0, 0));
    EXPECT_THAT(board.colourWeights, ElementsAre(7, 2, 1, 0, 0, 0));
    EXPECT_EQ(board.barrelsOf(BarrelType::Plain).size(), 64);
}

// In cell (0, 0) the first record's colour 5 stands against the later 6, while the later liquid 2
// replaces the 1. With one colour in play, cells without a given colour come out as r.
TEST(LevelStrings, TheFirstColourAndTheLastLiquidOfACellHold) {
    const Board board = Board::generate({"000151000000"
                                         "000162000000"
                                         "100061000000"
                                         "200161000000"
                                         "200000100000"
                                         "300181000000"},
                                        1);
    EXPECT_EQ(support::pictureOf(board).back(), "p* r~ . _ r r r r");
}

// The third digit is the group: (3, 4) and (7, 7) have 1, (5, 6) has 0. Fifty seeds are tried
// because a single one could give the right colours by chance.
TEST(LevelStrings, AGroupSharesOneColourAndTheNextGroupGetsAnother) {
    for (int seed = 0; seed < 50; ++seed) {
        game::seedRandom(seed);
        const Board board = Board::generate({"341200000000"
                                             "560200000000"
                                             "771200000000"},
                                            3);
        EXPECT_TRUE(isOneColour(board, {{3, 4}, {7, 7}}));
        EXPECT_FALSE(isOneColour(board, {{3, 4}, {5, 6}}));
    }
}

// Each digit is a share in tenths, and what is missing from ten is spread evenly. For 4 the other
// six tenths give 0.2 to each colour, so the first has 0.6. In 0369 the fourth digit is ignored,
// since only three colours are in play.
TEST(LevelStrings, ColoursAreDrawnByWeightAndTheRestEvenly) {
    const std::map<std::string, std::array<double, 3>> shares{
        {"721", {0.7, 0.2, 0.1}}, {"55", {0.5, 0.5, 0}}, {"4", {0.6, 0.2, 0.2}}, {"0369", {0.03, 0.33, 0.63}}};
    game::seedRandom(1);
    for (const auto& [weights, expected] : shares) {
        const Board board = Board::generate({.hex1_5 = weights}, 3);
        std::array<double, 3> seen{};
        // Each draw adds a ten-thousandth, so the sums are shares. A colour beyond the third would
        // throw here.
        for (int i = 0; i < 10000; ++i) seen.at(static_cast<int>(board.numToType()) - 1) += 0.0001;
        EXPECT_THAT(seen, testing::Pointwise(testing::DoubleNear(0.02), expected)) << weights;
    }
}

TEST(LevelStrings, PerksAddMovesAndReplacePropsAndGauges) {
    const LevelStrings file{
        "990250000000"
        "960040000000"
        "943000000000"
        "123",
        "1", "2", "999999", "3"};
    // The moves go from 025 to 028 in their place. The old record of hammers is taken out and a
    // new one added, the unrelated record stays, and the incomplete 123 is dropped.
    EXPECT_EQ(withPerks(file, {.movesBonus = 3, .hammers = 7, .oilGauge = 4, .waterGauge = 15}),
              (LevelStrings{"990280000000"
                            "943000000000"
                            "960070000000"
                            "950000000000",
                            "1", "2", "041509", "3"}));
    // Three digits hold the moves, so 998 + 5 stops at 999.
    EXPECT_EQ(withPerks({"999980000000"}, {.movesBonus = 5}).moves(), 999);
    EXPECT_EQ(file.colourCount(), 3);
}

TEST(LevelStrings, AnyBytesMakeALevelThatCanBePlayedOut) {
    std::mt19937 random(7);
    // The share of digits differs from text to text, from none to all, so that both sheer rubbish
    // and nearly valid records turn up.
    const auto noise = [&](unsigned longest) {
        std::string text(random() % longest, 0);
        const unsigned digits = random() % 11;
        for (char& byte : text) byte = static_cast<char>(random() % 10 < digits ? '0' + random() % 10 : random());
        return text;
    };
    for (int i = 0; i < 1500; ++i) {
        // Braces evaluate from left to right, which keeps the sequence of random numbers the same
        // in each run.
        const LevelStrings strings{noise(1500), noise(12), noise(20), noise(9), noise(9)};
        // Colour counts from -2 to 9 are tried, including ones that make no sense.
        LevelState level(
            Board::generate(i % 2 ? strings : withPerks(strings, {}), static_cast<int>(random() % 12) - 2));
        // Few moves keep 1500 games short.
        level.bouts = std::min(level.bouts, 2);
        tuner::playOut(level);
        for (const Coord cell : AllCells) {
            const Square& square = level.board.getSquare(cell);
            ASSERT_LE(square.colour, square.hole ? Type::None : Type::Black);
            ASSERT_LE(square.barrelKind, square.hasBarrel() ? BarrelType::Oil : BarrelType::Plain);
        }
        ASSERT_THAT(level.peakFires, testing::Each(testing::Le(MaxFire)));
        // A game must come to its end unless initCheck rejects the board that is left.
        ASSERT_TRUE(level.isOver() || !level.board.initCheck());
    }
}

}  // namespace
}  // namespace board
