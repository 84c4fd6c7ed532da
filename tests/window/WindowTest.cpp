// The game as a player gets it: the launcher, the Java host, a window and a mouse.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/Files.h"
#include "window/Desk.h"
#include "window/Rehearsal.h"

namespace window {
namespace {

using namespace support;
using std::chrono::steady_clock;
using testing::HasSubstr;

/// Only a game that is stuck takes this long.
constexpr auto Patience = 3min;

bool comesTrue(const std::function<bool()>& fact, engine::Seconds within = Patience) {
    for (const auto end = steady_clock::now() + within; !fact(); std::this_thread::sleep_for(20ms)) {
        if (steady_clock::now() > end) return false;
    }
    return true;
}

class RealGame : public testing::Test {
protected:
    std::vector<std::string> launcher(const std::string& display) const {
        return {"--unset=SDL_VIDEODRIVER",
                display,
                "XDG_DATA_HOME=" + home.path().string(),
                "SDL_RENDER_DRIVER=software",
                "SDL_AUDIODRIVER=dummy",
                buildFolder() / "barrel-brigade"};
    }

    bool journalSays(std::string_view call) const {
        return exists(journal) && engine::readFile(journal).find(call) != std::string::npos;
    }

    bool logsInAtLevel(int level) const {
        return comesTrue([&] { return journalSays(fmt::format("DCAccount::setLevel({})", level)); });
    }

    void expectRefusal(const std::string& display, const char* reason) const {
        Child game(launcher(display));
        EXPECT_THAT(game.readLine().value_or(""), HasSubstr(reason));
        EXPECT_EQ(game.readLine(), std::nullopt);
        EXPECT_EQ(game.wait(), EXIT_FAILURE);
    }

    const TemporaryFolder home;
    const std::filesystem::path journal = home.path() / "barrel-brigade" / "analytics.log";
};

/// A dialog may look ready a moment before it is, so the touch is repeated if it has come to nothing.
bool follow(const Desk& desk, const Cue& cue, const std::function<bool()>& hasWorked) {
    constexpr auto Glance = 500ms;
    constexpr auto SecondThoughts = 10s;
    for (const auto end = steady_clock::now() + Patience; steady_clock::now() < end;) {
        std::this_thread::sleep_for(Glance);
        if (desk.shows(*cue.picture, cue.landmark)) desk.stroke(cue.path);
        if (comesTrue(hasWorked, SecondThoughts)) return true;
    }
    return false;
}

TEST_F(RealGame, ALevelPassedWithTheMouseIsStillPassedAfterQuitting) {
    const Desk desk;
    Child first(launcher(desk.variable()));
    const std::vector<Cue> cues = rehearseFirstLevel();
    ASSERT_TRUE(logsInAtLevel(0));
    expectRefusal(desk.variable(), "already running");

    const auto isDue = [&](std::size_t step) {
        return step < cues.size() ? desk.shows(*cues[step].picture, cues[step].landmark)
                                  : journalSays("DCAccount::logout()");
    };
    ASSERT_TRUE(comesTrue([&] { return isDue(0); }));
    for (std::size_t step = 0; step < cues.size(); ++step) {
        ASSERT_TRUE(follow(desk, cues[step], [&] { return isDue(step + 1); })) << "at touch " << step + 1;
    }
    EXPECT_EQ(first.readLine(), std::nullopt);
    EXPECT_EQ(first.wait(), EXIT_SUCCESS);

    remove(journal);
    Child second(launcher(desk.variable()));
    EXPECT_TRUE(logsInAtLevel(1));

    // At rest on its title the game sleeps for a minute at a time, and must still hear that it is to end.
    ASSERT_TRUE(comesTrue([&] { return isDue(0); }));
    std::this_thread::sleep_for(1s);
    const auto asked = steady_clock::now();
    EXPECT_EQ(second.stop(), EXIT_SUCCESS);
    EXPECT_LT(steady_clock::now() - asked, 50s);
}

TEST_F(RealGame, WithoutADisplayItSaysSoAndFails) {
    expectRefusal("DISPLAY=", "no display");
}

}  // namespace
}  // namespace window
