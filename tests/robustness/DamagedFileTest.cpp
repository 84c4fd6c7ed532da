/*
 * Damages one file of a veteran's game, an asset or one of the player's own, then launches the
 * game and tours its screens. A run may go through to the end or stop with a FatalError that names
 * the damaged file; any other standard exception fails the test. Each kind of file is a test of
 * its own, and the seed decides the career, the file, the damage and what is done on the tour.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

#include "engine/Errors.h"
#include "engine/Files.h"
#include "flow/RestartGame.h"
#include "robustness/Careers.h"
#include "robustness/Damage.h"
#include "robustness/Monkey.h"
#include "rules/Cities.h"
#include "support/Playing.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using namespace game;
using namespace support;

constexpr int Level = 45;

struct Kind {
    const char* name;
    // A regular expression that is searched for in the full path. It must stay declared before
    // siblings, whose default is copied from it.
    const char* files;
    /// Those that may take the place of one, if not just the same.
    const char* siblings = files;

    // The name also becomes part of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    friend void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
};

constexpr Kind Kinds[]{
    {"Level", R"(/KUN45VNT\.xml)", "/KUN"},
    {"Dictionary", R"(/(cFont|fonts)/.*\.xml)"},
    {"Font", R"(\.fnt|charmap\.plist)"},
    {"Atlas", R"(/res/.*\.plist)"},
    {"Archive", R"(\.pvr\.ccz)"},
    {"Picture", R"(\.png)"},
    {"Settings", R"(/settings\.xml)"},
    {"Timers", R"(/timers\.txt)"},
    {"Save", "/nx[0-9]+$"},
};

/// A veteran's game with a copy of the assets.
class DamagedFile : public testing::TestWithParam<Kind> {
protected:
    // The damage is done to a copy, so the built assets stay whole. With the 2x folder gone,
    // anyFile can't choose a file that lies in it.
    DamagedFile() {
        fs::copy(buildFolder() / "assets", assets_.path(), fs::copy_options::recursive);
        fs::remove_all(assets_.path() / "2x");
    }

    /// Leaves a player's files as they are in the middle of a level.
    void prepare(Player& player, Dice& dice) const {
        player.machine.assetFolder = assets_.path();
        // Passing 44 levels makes 45 the next one, which is the level stored below and played on
        // the tour.
        startAsVeteran(player.start(), Level - 1, dice);
        std::ignore = rules::levy(1);
        board::LevelStrings::ofLevel(Level).save();
        player.quit();
    }

    fs::path anyFile(const char* pattern, const Player& player, Dice& dice) const {
        const std::regex wanted(pattern);
        std::vector<fs::path> files;
        for (const fs::path& folder : {assets_.path(), player.machine.playerFolder.path()}) {
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (std::regex_search(entry.path().string(), wanted)) files.push_back(entry.path());
            }
        }
        // A directory is listed in no particular order, so without sorting, the same seed could
        // choose another file.
        std::ranges::sort(files);
        return dice.among(files);
    }

private:
    TemporaryFolder assets_;
};

/// Every screen, a task on the stored board and a level, with whatever the monkey opens there, all of it painted.
void tour(Player& player, Dice& dice) {
    Monkey monkey(player, dice);
    const auto lookAround = [&](int glances) {
        // Paints once before the monkey starts and again after each romp, so 3 glances make 4
        // paintings. A picture or font may first be needed when it is drawn.
        for (player.engine().draw(); glances > 0; --glances) {
            monkey.romp(4);
            player.engine().draw();
        }
    };
    player.launch().engine().draw();
    player.wait(5s).engine().draw();
    for (const PlayDescriptor& game : {PlayDescriptor{StartMode::Task, 1, 1}, PlayDescriptor{.targetId = Level}}) {
        PlayDescriptor again = game;
        again.replay = true;
        player.open(RestartGame::scene(again)).wait(2s).engine().draw();
        Newcomer newcomer(player);
        for (int acts = 0; acts < 80; ++acts) newcomer.act();
        lookAround(3);
    }
    // Relies on the ids from LevelMap to Settings being consecutive, each with a screen to open.
    for (int id = static_cast<int>(ScreenId::LevelMap); id <= static_cast<int>(ScreenId::Settings); ++id) {
        player.open(static_cast<ScreenId>(id));
        lookAround(1);
    }
}

TEST_P(DamagedFile, IsNamedInAnErrorOrDoesNoHarm) {
    int errors = 0;
    for (const int seed : seeds(2)) {
        Dice dice(seed);
        Player player;
        prepare(player, dice);
        const fs::path file = anyFile(GetParam().files, player, dice);
        // Kept so that the file can be restored below. The copied assets serve all seeds of the
        // test, and damage left in them would add to the next seed's and blame the wrong file.
        const std::string sound = engine::readFile(file);
        // The sibling may turn out to be the file itself, in which case damaged picks a mishap
        // instead of a swap.
        engine::replaceFile(file, damaged(sound, engine::readFile(anyFile(GetParam().siblings, player, dice)), dice));
        // Printed before the tour, so that the seed and the file are known even if the process
        // dies on it.
        fmt::print(stderr, "seed {}: {}\n", seed, file.filename().string());

        player.machine.onReport = [](const std::string&) {};
        try {
            tour(player, dice);
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
            ++errors;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Reached after an exception as well, since both handlers fall through to it.
        engine::replaceFile(file, sound);
    }
    fmt::print("{} of {} ended in an error\n", errors, seeds(2).size());
}

INSTANTIATE_TEST_SUITE_P(, DamagedFile, testing::ValuesIn(Kinds), testing::PrintToStringParamName());

}  // namespace
}  // namespace robustness
