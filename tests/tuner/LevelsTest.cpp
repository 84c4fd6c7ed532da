/*
 * Tests the level sources, first the real ones and then a small sample. The real ones are compared
 * with their stored XML, searched for repeated shapes, and played to see that they can be won and
 * can give three stars. The sample is parsed, written back and made into a board, and then spoilt
 * in one place at a time to see the complaint.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "engine/Files.h"
#include "shell/store/Levels.h"
#include "support/Boards.h"
#include "tuner/Terms.h"

namespace tuner {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path LevelFolder = GAME_PROJECT_FOLDER "/assets/levels";

std::vector<LevelSource> allLevels() {
    std::vector<LevelSource> levels;
    for (const SourceFile& file : readSources(LevelFolder / "source")) {
        levels.insert(levels.end(), file.levels.begin(), file.levels.end());
    }
    // The order in which the files are read needn't be that of the numbers, and the first test
    // counts up through them.
    std::ranges::sort(levels, {}, &LevelSource::number);
    return levels;
}

TEST(Levels, EachHasTheFileThatItsSourceGives) {
    int expected = 0;
    for (const LevelSource& level : allLevels()) {
        // Numbers have to run from 1 without gap or repeat: after 1, 2, 4 the test stops, as 3 was
        // expected.
        ASSERT_EQ(level.number, ++expected);
        EXPECT_EQ(engine::readFile(LevelFolder / fmt::format("KUN{}VNT.xml", level.number)), level.xml())
            << "run \"tuner write\" for level " << level.number;
    }
    EXPECT_EQ(expected, store::LevelCount);
}

TEST(Levels, NoTwoHaveTheSameShape) {
    std::map<std::string, int> shapes;
    for (const LevelSource& level : allLevels()) {
        if (isLesson(level.number)) continue;
        std::string shape;
        // Only the holes make the shape, so two levels that differ just in their barrels count as
        // the same.
        for (const board::Coord cell : board::AllCells) shape += level.cells[cell].hole ? '.' : '#';
        // `emplace` keeps an entry that is there already. If levels 12 and 30 shared a shape, 30
        // would get 12 back and fail.
        EXPECT_EQ(shapes.emplace(shape, level.number).first->second, level.number);
    }
}

// Too few games to judge a level's balance, but enough to see that a change of the rules or of a level has spoilt it.
TEST(Levels, EachCanBeWonWithNothingBought) {
    const std::vector<Terms> terms = termsOfAllLevels();
    for (const LevelSource& level : allLevels()) {
        const Terms& its = terms[level.number - 1];
        const Figures figures = figuresOf(playGames(level, its.perks, {.count = 24}), level.moves, its);
        EXPECT_GT(figures.wins, isLesson(level.number) ? 0 : 20) << "level " << level.number;
    }
}

TEST(Levels, EachGivesThreeStarsWithTheUpgradesThatAreOpen) {
    const std::vector<Terms> terms = termsOfAllLevels();
    // The list starts at 0, so index 15 is level 16 and index 16 is level 17, the first to be
    // played with the extra move.
    EXPECT_EQ(terms[15].upgraded.movesBonus, 0) << "the first extra move is sold once level 16 is passed";
    EXPECT_EQ(terms[16].upgraded.movesBonus, 1);
    for (const LevelSource& level : allLevels()) {
        if (isLesson(level.number)) continue;
        const Terms& its = terms[level.number - 1];
        const auto games = playGames(level, its.upgraded, {.count = 60});
        // The games were played with the bonus moves, so the stars have to be reckoned from the
        // larger number too.
        EXPECT_GT(figuresOf(games, level.moves + its.upgraded.movesBonus, its).threeStars, 0)
            << "level " << level.number;
    }
}

constexpr auto Sample =
    "// Any words.\n"
    "level 7 Two words\n"
    "moves 9\n"
    "weights 5 3 2\n"
    "      .  R~ .  .  .  .  .  .\n"
    "      G  B* 1  1~ #  .  .  .\n"
    "fires 0  6  0  1  0  .  .  .\n";

TEST(LevelSource, BecomesTheBoardThatItDraws) {
    const std::vector<LevelSource> levels = parseLevels(Sample);
    EXPECT_EQ(formatLevels(levels), Sample);

    const board::LevelStrings strings = levels.at(0).strings();
    const board::Board board = board::Board::generate(strings, strings.colourCount());
    // The two cells marked 1 must share a colour, whichever of the three it is, while # may take
    // any; hence patterns instead of fixed letters.
    EXPECT_THAT(support::pictureOf(board),
                testing::ElementsAre(". r~", testing::MatchesRegex("g b\\* (r r|g g|b b)~ [rgb]")));
    EXPECT_EQ(board.moves, 9);
    EXPECT_THAT(board.colourWeights, testing::ElementsAre(5, 3, 2, 0, 0, 0));
    EXPECT_THAT(board.fireLevels, testing::ElementsAre(0, 6, 0, 1, 0, 0, 0, 0));
    // A column is flagged for having a place in the fires line, even with a 0: the first has no
    // fire but is flagged.
    EXPECT_THAT(board.columnFlags, testing::ElementsAre(1, 1, 1, 1, 1, 0, 0, 0));
}

TEST(LevelSource, AMistakeIsReportedWithItsLine) {
    const struct {
        std::string right, wrong, complaint;
    } cases[] = {
        {"R~", "X~", "line 5: \"X~\" is not a cell"},
        {"B* ", "", "line 6: a row has eight cells"},
        {"0  6", "0  7", "line 7: \"7\" is not a number from 0 to 6"},
        {"5 3 2", "5 3 3", "add up to 10"},
        {"fires 0", "fires .", "has no house"},
        {"G ", "K ", "has no weight"},
        {"fires", "// fires", "has no fires"},
    };
    for (const auto& [right, wrong, complaint] : cases) {
        std::string text = Sample;
        // Only the first match is replaced, and `right` must occur in the sample, or replace()
        // itself would throw. Changing "5 3 2" to "5 3 3" makes the sum 11, and "// fires" turns
        // the whole line into a comment.
        text.replace(text.find(right), right.size(), wrong);
        EXPECT_THAT([&] { parseLevels(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace tuner
