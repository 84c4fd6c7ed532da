/*
 * Drives the host's timers, purchases and error handling through the static bridge calls, with a
 * simulated clock and a temporary folder. The fixture starts with guards of strength 10, 4 and 0;
 * tests move time with `wait`, or close and reopen the host with `restartAfter`, and read the
 * timers back. What must outlive a restart lies in timers.txt; the strengths passed in play the
 * part of the save.
 */
#include <gmock/gmock.h>

#include "engine/Files.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/bridge/GameJniBridge.h"
#include "shell/bridge/PayCodes.h"
#include "support/Folders.h"
#include "support/JavaHost.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Java = DataSynchroniz;

constexpr int LevySeconds = 120;
constexpr int Veteran = 0, Novice = 1, EmptySlot = 2;
constexpr int City = 3;

/// The host through the bridge, with no game behind it.
class Host : public testing::Test {
protected:
    Host() { start("10,4,0", 0); }

    void start(const std::string& strengths, int highestLevel = 30) {
        host.emplace(folder.path(), now);
        Java::initJavaData(LevySeconds, strengths, highestLevel, true);
    }

    void restartAfter(std::chrono::milliseconds closed, const std::string& strengths) {
        // The old host goes before the clock moves, so it can't see the time that passes while
        // closed. The folder stays, and with it the saved timers.
        host.reset();
        now += closed;
        start(strengths);
    }

    void wait(std::chrono::milliseconds time) { host->setClock(now += time); }

    static void spend(int guard) {
        Java::setMaxGuardStrength(guard);
        Java::minusStrength(guard);
    }

    /// Strength, and seconds to the next point.
    static std::pair<int, int> state(int guard) {
        return {Java::getGuardStrength(guard), Java::getGuardStrengthTime(guard)};
    }

    // Declared before `host`, so that it is destroyed after it and the folder is there as long as
    // the host runs.
    support::TemporaryFolder folder;
    engine::WallTime now = std::chrono::sys_days(2030y / 5 / 17);
    std::optional<support::JavaHost> host;
};

TEST_F(Host, ALevyCoolsDownWhetherTheGameIsOpenOrClosed) {
    EXPECT_EQ(Java::getCityTime(City), 0);
    Java::setCityTime(City);
    wait(20s);
    EXPECT_EQ(Java::getCityTime(City), 100);
    EXPECT_EQ(Java::getCityTime(City + 1), 0);
    // 20 and 99.5 seconds of 120 are gone; the half second left shows as 1, as the seconds are
    // rounded up.
    restartAfter(99500ms, "10,4,0");
    EXPECT_EQ(Java::getCityTime(City), 1);
    wait(500ms);
    EXPECT_EQ(Java::getCityTime(City), 0);

    Java::updateZhengshouTime(60);
    Java::setCityTime(City);
    EXPECT_EQ(Java::getCityTime(City), 60);
    Java::setCitySoonTime(City, 0);
    restartAfter(0s, "10,4,0");
    EXPECT_EQ(Java::getCityTime(City), 0);
}

TEST_F(Host, AGuardRegainsAPointEveryThreeMinutesUpToTen) {
    wait(1h);
    // The wait for a point starts with the first one spent: a minute later, 120 of its 180 seconds
    // are left, though a second point is spent then.
    spend(Veteran);
    wait(1min);
    spend(Veteran);
    EXPECT_EQ(state(Veteran), std::pair(8, 120)) << "a second point spent doesn't restart the timer";
    wait(2min);
    EXPECT_EQ(state(Veteran), std::pair(9, 180));
    wait(1h);
    EXPECT_EQ(state(Veteran), std::pair(10, 0));
    EXPECT_EQ(state(EmptySlot), std::pair(0, 0));
}

TEST_F(Host, StrengthReturnsWhileTheGameIsClosedAndIsNeverCountedTwice) {
    for (int point = 0; point < 4; ++point) spend(Novice);
    // Four minutes closed give one point and a minute towards the next, though the save still says
    // 0.
    restartAfter(4min, "10,0,0");
    EXPECT_EQ(state(Novice), std::pair(1, 120));
    wait(2min);
    // This save already holds the point regained while open. So 3:10 closed adds one to its 2, and
    // leaves 170 seconds.
    restartAfter(3min + 10s, "10,2,0");
    EXPECT_EQ(state(Novice), std::pair(3, 170));
    EXPECT_EQ(state(EmptySlot), std::pair(0, 0));

    restartAfter(0s, "6,9,0");
    EXPECT_EQ(state(Veteran), std::pair(6, 180)) << "a save that the timers can't explain is believed";
    EXPECT_EQ(state(Novice), std::pair(9, 180));
}

TEST_F(Host, AClockSetBackNeverMakesAWaitLongerThanItsFullLength) {
    Java::setCityTime(City);
    // With the clock a day back, the levy's end lies 24 hours and 120 seconds ahead, but the wait
    // is cut to 120.
    wait(-24h);
    EXPECT_EQ(Java::getCityTime(City), LevySeconds);
    EXPECT_EQ(state(Novice), std::pair(4, 180));
    restartAfter(-24h, "10,4,0");
    wait(3min);
    EXPECT_EQ(Java::getCityTime(City), 0);
    EXPECT_EQ(state(Novice), std::pair(5, 180));
}

TEST_F(Host, RecruitsAndRefillsAreFullAndTheDismissedRegainNothing) {
    EXPECT_EQ(Java::getGuardStrength2(EmptySlot), 0);
    Java::setGuardStrength(EmptySlot);
    EXPECT_EQ(state(EmptySlot), std::pair(10, 0));
    EXPECT_EQ(Java::getGuardStrength2(EmptySlot), 1);
    Java::setGuardStrength2(EmptySlot, 0);
    EXPECT_EQ(Java::getGuardStrength2(EmptySlot), 0);

    Java::setGuardTimeClear(Novice);
    Java::setGuardStrength(Novice);
    EXPECT_EQ(state(Novice), std::pair(10, 0));

    Java::clearStrength(Novice);
    // The save's 0 looks like that of an exhausted guard, who would have recovered in this hour;
    // `clearStrength` has to be remembered across the restart.
    restartAfter(1h, "10,0,10");
    EXPECT_EQ(state(Novice), std::pair(0, 0));
}

TEST_F(Host, DamagedTimersAreSetAsideAndExhaustedGuardsStillRecover) {
    const std::vector<std::pair<std::string, std::string>> damages{
        {"timers.txt.damaged", ""},
        {"timers.txt.damaged2", "guard 1 1900000000000 4\ncity 3 19"},
        {"timers.txt.damaged3", "guard 1 1900000000000 99\nend\n"},
        {"timers.txt.damaged4", "\xff\xfe\nend\n"},
    };
    for (const auto& [aside, contents] : damages) {
        // The names of the files set aside count up, so the order of the cases matters. The file
        // is spoiled while the old host still runs; closing that host must not write it anew.
        engine::replaceFile(folder.path() / "timers.txt", contents);
        testing::internal::CaptureStderr();
        restartAfter(0s, "10,0,0");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("timers.txt is damaged"));
        EXPECT_EQ(engine::readFile(folder.path() / aside), contents);
        EXPECT_EQ(state(Novice), std::pair(0, 180));
    }
}

TEST_F(Host, AnExhaustedGuardRecoversThoughTheTimersWereLost) {
    ASSERT_TRUE(std::filesystem::remove(folder.path() / "timers.txt"));
    restartAfter(0s, "10,0,0");
    // The first start found no file and began a full wait, which this one must find again: 200
    // seconds are one point and 20 of the next 180.
    restartAfter(200s, "10,0,0");
    EXPECT_EQ(state(Novice), std::pair(1, 160));
}

TEST_F(Host, OffersTheFreeGiftUntilItIsTaken) {
    EXPECT_EQ(Java::getGifst(Java::FreeGiftQuestion), 4506);
    Java::setIsGifs(false);
    EXPECT_NE(Java::getGifst(Java::FreeGiftQuestion), 4506);
}

TEST_F(Host, HearsPurchasesAndTheQuit) {
    Java::buyMoneyInterface(1, productCode(1));
    EXPECT_THAT(host->purchases(), testing::ElementsAre(GAME_BILLING_APP_ID "04"));
    Java::updateUlalArray7(31);
    EXPECT_FALSE(host->exitAsked());
    Java::exitGame();
    EXPECT_TRUE(host->exitAsked());
}

TEST_F(Host, TheBridgeOutlivesJavaExceptionsAndLeaksNoReferences) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GameJniBridge::getStaticMethodInfo("noSuchMethod", "()V"));
    Java::initJavaData(LevySeconds, "no number", 0, true);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("NumberFormatException"));
    // JNI allows few calls while an exception is pending, so the bridge must have cleared Java's.
    EXPECT_FALSE(GameJniBridge::getJNIEnv()->ExceptionCheck());

    // Leaked, these strings would not fit the VM's heap.
    const std::string longText = "10" + std::string(1'000'000, ',');
    for (int call = 0; call < 40; ++call) Java::initJavaData(call, longText, 0, true);
    Java::setCityTime(City);
    EXPECT_EQ(Java::getCityTime(City), 39);
}

TEST(PayCodes, MapPurchasesToProductCodesAndBack) {
    int number = 0;
    // The first four codes run backwards, 1 to "04" and 4 to "01"; from 5 on, number and code
    // agree.
    for (const std::string item : {"04", "03", "02", "01", "05", "06", "07", "08"}) {
        EXPECT_EQ(productCode(++number), GAME_BILLING_APP_ID + item);
        EXPECT_EQ(purchaseNumber(GAME_BILLING_APP_ID + item), number);
    }
    for (const char* unknown : {"", "04", "99999999999904", GAME_BILLING_APP_ID "09", GAME_BILLING_APP_ID "041"}) {
        EXPECT_EQ(purchaseNumber(unknown), 0) << unknown;
    }
}

}  // namespace
}  // namespace game
