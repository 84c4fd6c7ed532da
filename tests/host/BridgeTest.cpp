/*
 * Runs the bridge together with the whole game on a simulated machine, and judges it by what
 * reaches the save's database and the analytics log. Strength is spent through the bridge, the
 * machine's clock moves on with the game open or closed, and the save is read. What Java's threads
 * report must leave the save alone until a frame has run.
 */
#include <fmt/chrono.h>

#include "engine/Files.h"
#include "shell/GlobalSchedule.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/bridge/PayCodes.h"
#include "shell/bridge/networkUtil.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace support;

/// The host and the analytics kit with the running game.
class Bridge : public GameTest {
protected:
    /// The one guard of a new save who has any strength.
    static constexpr int Guard = 13;

    static int savedStrength() { return store::number("select strength from guard where id = ?", Guard); }
    static int savedDiamonds() { return store::number("select diamond from users"); }

    // Empties the log first, so the answer holds just what `report` wrote, and an empty answer
    // means that it logged nothing.
    std::string journalOf(const std::function<void()>& report) {
        const auto file = player.machine.playerFolder.path() / "analytics.log";
        engine::replaceFile(file, "");
        report();
        return engine::readFile(file);
    }

    // 123 is the `randno` that the analytics test sets. The time is read when the expected text is
    // built, before the report runs, so the machine's clock must stand still in between.
    std::string event(std::string_view values) const {
        return fmt::format("DCEvent::onEvent(pexo, 123|{}|{:%m%d-%H%M%S})\n", values, player.machine.clock.localTime());
    }
};

TEST_F(Bridge, RegainedStrengthReachesTheSaveAlsoAfterTheGameWasClosed) {
    // The bridge counts guards from 0 and the save from 1, hence Guard - 1. Five points off a full
    // 10 leave 5.
    for (int point = 0; point < 5; ++point) {
        DataSynchroniz::setMaxGuardStrength(Guard - 1);
        DataSynchroniz::minusStrength(Guard - 1);
    }
    player.wait(179s);
    EXPECT_EQ(savedStrength(), 5);
    player.wait(2s);
    EXPECT_EQ(savedStrength(), 6);

    // One second of the next wait has run already, so six minutes closed make 361 seconds: two
    // more points, 6 to 8.
    player.quit().machine.clock.advance(6min);
    player.start().wait(Player::Frame);
    EXPECT_EQ(savedStrength(), 8);
    EXPECT_EQ(store::number("select sum(strength) from guard"), 8) << "empty slots regain nothing";
}

TEST_F(Bridge, WhatJavasThreadsSayTakesEffectOnTheMainThreadAndOnlyIfSound) {
    const int diamonds = savedDiamonds();
    JavaHost& host = player.host();
    // Of these reports, the strength of 3, product 4 with result 1 and the second path's "success"
    // count. Strength 11 is above the limit of 10, results 0 and 2 are no success, and "04" lacks
    // the app id.
    host.reportStrength(Guard, 3);
    host.reportStrength(Guard, 11);
    host.answer(productCode(4), 1);
    host.answer(productCode(1), 0);
    host.answer(productCode(1), 2);
    host.answer("04", 1);
    host.answer(std::nullopt, 1);
    host.answerBySecondPath("002", "success");
    host.answerBySecondPath("004", "faild");
    EXPECT_EQ(savedStrength(), 10);
    EXPECT_EQ(savedDiamonds(), diamonds);

    player.wait(Player::Frame);
    EXPECT_EQ(savedStrength(), 3);
    EXPECT_EQ(savedDiamonds(), diamonds + 20 + 40);
}

TEST_F(Bridge, AnalyticsHearsOfLevelsMoneyAndProps) {
    using Report = networkUtil;
    using enum Report::Play;
    using enum Report::Milestone;
    using Movement = Report::Movement;
    GlobalSchedule::randno = 123;

    // An event's first number joins kind and level: city task 3 gives 403, battle 2 gives 502,
    // auto task 1 gives 601, while a plain level keeps its own number. Levels also drop the extra
    // 5, 6 and 7 that a city task passes on.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {Report::login, "DCAccount::login(123)\n"},
        {[] { Report::runEvent(Report::Event::Quit); }, event("766|0|0|0|0")},
        {[] { Report::setLevel(Level, 12, Begun, 5, 6, 7); }, "DCLevels::begin(12, level-12)\n" + event("12|0|0|0|0")},
        {[] { Report::setLevel(Level, 12, Completed, 5, 6, 7); },
         "DCLevels::complete(level-12)\n" + event("12|1|0|0|0")},
        {[] { Report::setLevel(Level, 2, Left); }, event("2|3|0|0|0")},
        {[] { Report::setLevel(CityTask, 3, Completed, 5, 6, 7); },
         "DCTask::complete(putong_renwu-3)\n" + event("403|1|5|6|7")},
        {[] { Report::setLevel(Battle, 2, Left); }, event("502|2|0|0|0")},
        {[] { Report::setLevel(AutoTask, 1, Failed, 3); },
         "DCTask::fail(zidong_renwu-1, shibai)\n" + event("601|2|3|0|0")},
        {[] { Report::payMondy(Movement::ColourChangeForGold, 500, 70); },
         "DCCoin::lost(renwuzhonghuanse, jinbi, 500, 70)\nDCItem::buy(huanse, daoju, 1, 500, jinbi, buy)\n" +
             event("790|4|0|0|0")},
        {[] { Report::payMondy(Movement::GoldInHand, 12000); }, "DCCoin::setCoinNum(12000, jinbi)\n"},
        {[] { Report::buyMoneySuccess(7); },
         "DCVirtualCurrency::paymentSuccess(1000000007, 0.1, RMB, MM)\n" + event("300|7|1|0|0")},
        {[] { Report::buyMoneySuccess(0); }, ""},
        {[] { Report::buyProp(Report::PropUse::CityHammer); },
         "DCItem::consume(renwuzhongchuizi, daoju, 1, shiyong)\n"},
    };
    for (const auto& [report, expected] : cases) EXPECT_EQ(journalOf(report), expected);
}

}  // namespace
}  // namespace game
