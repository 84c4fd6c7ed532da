#include <unistd.h>

#include <iostream>

#include "app/StartScene.h"
#include "robustness/Audit.h"
#include "robustness/Dice.h"
#include "robustness/Errands.h"
#include "shell/store/Database.h"
#include "support/Child.h"
#include "support/GameTest.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;
using support::Player;
using testing::EndsWith;
using testing::Not;

/// Tells a second process of this test that it is the one to be killed.
constexpr auto VictimVariable = "ROBUSTNESS_VICTIM";

/// A first start and a day's errands. `pause` is called before and after each of these steps.
void liveADay(Player& player, const std::function<void()>& pause) {
    player.launch();
    pause();
    player.waitFor<game::StartScene>();
    pause();
    for (const Errand& errand : errands()) {
        errand.run();
        pause();
    }
}

/// Names its folder, and then writes a line at each pause.
void beTheVictim() {
    Player player;
    std::cerr << player.machine.playerFolder.path().string() << std::endl;
    liveADay(player, [] { std::cerr << std::endl; });
    sleep(60);
}

struct Pause {
    std::string save;
    steady_clock::duration stepBefore;
};

std::vector<Pause> rehearse() {
    Player player;
    std::vector<Pause> pauses;
    auto resumed = steady_clock::now();
    liveADay(player, [&] {
        const auto step = steady_clock::now() - resumed;
        pauses.push_back({dumpSave(), step});
        resumed = steady_clock::now();
    });
    return pauses;
}

/// Kills a victim some time after one of its pauses and moves its files to `folder`. Answers its last pause.
std::size_t killAfter(std::size_t pause, engine::Seconds time, const fs::path& folder) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    support::Child victim({std::string(VictimVariable) + "=1", fs::read_symlink("/proc/self/exe"),
                           std::string("--gtest_filter=*.") + test->name()});
    const fs::path itsFolder = victim.readLine().value();
    for (std::size_t seen = 0; seen <= pause; ++seen) EXPECT_EQ(victim.readLine(), "");
    // Steps are too short to sleep through a part of one.
    for (const auto end = steady_clock::now() + time; steady_clock::now() < end;) continue;
    victim.kill();
    while (victim.readLine()) ++pause;
    fs::rename(itsFolder, folder);
    return pause;
}

void expectSoundStart(Player& player) {
    player.waitFor<game::StartScene>().wait(Player::Frame);
    EXPECT_THAT(contradictions(), testing::IsEmpty());
    for (const auto& file : fs::directory_iterator(player.machine.playerFolder.path())) {
        EXPECT_THAT(file.path().string(), Not(EndsWith(".damaged")));
    }
}

TEST(Kill, AtAnyMomentLeavesEachActionWholeOrUndone) {
    if (std::getenv(VictimVariable)) return beTheVictim();
    const std::vector<Pause> pauses = rehearse();
    int inMidTransaction = 0;
    for (const int seed : seeds(10)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Dice dice(seed);
        Player player;
        const fs::path& folder = player.machine.playerFolder.path();
        const std::size_t aim = dice.below(pauses.size() - 1);
        const std::size_t last = killAfter(aim, pauses[aim + 1].stepBefore * dice.between(0, 1), folder);

        player.launch();
        inMidTransaction += fs::exists(store::file() += "-journal");
        EXPECT_EQ(store::selectOne([](store::Row row) -> std::string { return row[0]; }, "pragma integrity_check"),
                  "ok");
        const std::string save = dumpSave();
        EXPECT_TRUE(save == pauses.at(last).save || save == pauses.at(last + 1).save) << "after pause " << last;
        expectSoundStart(player);
    }
    std::cout << inMidTransaction << " of " << seeds(10).size() << " kills fell inside a transaction\n";
}

}  // namespace
}  // namespace robustness
