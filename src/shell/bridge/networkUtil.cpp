/*
 * Reports play, purchases and currency movements to the analytics kit. Many reports go out twice:
 * once as a typed kit call with a readable name, and once through `runEvent` as a line of numbers
 * that starts with the player number. The enum values from the header serve as table indexes and
 * as reported numbers, so reordering an enum changes both. Nothing is kept between calls.
 */
#include "shell/bridge/networkUtil.h"

#include <fmt/chrono.h>

#include <array>

#include "analytics/Kit.h"
#include "engine/Clock.h"
#include "engine/Services.h"
#include "shell/GlobalSchedule.h"
#include "shell/bridge/PayCodes.h"

namespace game {
namespace {

using namespace analytics;

// The analytics service's words for the game's things.
constexpr Text Gold = "jinbi";
constexpr Text Diamonds = "zuanshi";
constexpr Text Props = "daoju";
constexpr Text Hammer = "chuizi";
constexpr Text ColourChange = "huanse";
constexpr Text CityHammer = "renwuzhongchuizi";
constexpr Text CityColourChange = "renwuzhonghuanse";
constexpr Text Failure = "shibai";
constexpr int TaskType = 2;

// The event code of a play is `firstEventCode` plus its id, so the id has to stay below the
// distance to the next kind's first code for the codes to remain distinct.
struct PlayKind {
    Text name;
    int firstEventCode;
};
// In the order of `Play`, which starts at 1, so the entry for a play is at its value less one.
constexpr std::array<PlayKind, 4> PlayKinds{
    {{"level", 0}, {"putong_renwu", 400}, {"chengzhen_renwu", 500}, {"zidong_renwu", 600}}};

// Indexed by purchase number less one: purchase 1 costs 20 and purchase 7 costs 0.1.
constexpr std::array<double, PurchaseCount> PackPrices{20, 9, 4, 2, 6, 20, 0.1, 12};
constexpr int FirstOrderId = 1'000'000'000;

// Makes the typed kit call only. The kit call for a task takes no id of its own, so the id reaches
// it inside `name`. `Left` makes no call here and shows up only in the event that `setLevel` sends
// afterwards.
void reportMilestone(bool isLevel, int id, Text name, networkUtil::Milestone milestone) {
    using enum networkUtil::Milestone;
    switch (milestone) {
        case Begun: return isLevel ? DCLevels::begin(id, name) : DCTask::begin(name, TaskType);
        case Completed: return isLevel ? DCLevels::complete(name) : DCTask::complete(name);
        case Failed: return isLevel ? DCLevels::fail(name, Failure) : DCTask::fail(name, Failure);
        case Left: return;
    }
}

// The event numbers purchases from 1 while `Movement` starts at 0, so `ColourChangeForGold`, value
// 3, is sent as 4. This holds only while the four prop purchases stay first in the enum.
void reportPropBought(networkUtil::Movement movement, Text prop, int price, Text coin) {
    DCItem::buy(prop, Props, 1, price, coin, "buy");
    networkUtil::runEvent(networkUtil::Event::PropBought, static_cast<int>(movement) + 1);
}

}  // namespace

void networkUtil::login() {
    DCAccount::login(std::to_string(GlobalSchedule::randno));
}

void networkUtil::logout() {
    DCAccount::logout();
}

void networkUtil::loginGrade() {
    DCAccount::setLevel(GlobalSchedule::highestLevelPassed());
}

// Joins player number, event code, the four values and the local time with bars. A paid pack 3
// gives the player number followed by |300|3|1|0|0| and the time. Values that the caller omits are
// sent as 0, so the number of fields stays the same.
void networkUtil::runEvent(Event event, int w, int x, int y, int z) {
    DCEvent::onEvent("pexo", fmt::format("{}|{}|{}|{}|{}|{}|{:%m%d-%H%M%S}", GlobalSchedule::randno,
                                         static_cast<int>(event), w, x, y, z, engine::gameClock().localTime()));
}

void networkUtil::setLevel(Play play, int id, Milestone milestone, int x, int y, int z) {
    // Keeps the table index below within the four kinds.
    if (play < Play::Level || play > Play::AutoTask) return;
    const PlayKind& kind = PlayKinds[static_cast<int>(play) - 1];
    const bool isLevel = play == Play::Level;
    reportMilestone(isLevel, id, fmt::format("{}-{}", kind.name, id), milestone);

    // A start, and a completed level, carry no extra values, whatever the caller passed. A
    // completed task keeps its values.
    if (milestone == Milestone::Begun || (isLevel && milestone == Milestone::Completed)) x = y = z = 0;
    // Comes after `reportMilestone`, so a task that was left counts as failed (2) in the event
    // without a failure call to the kit. A level that was left is sent as 3.
    if (milestone == Milestone::Left && !isLevel) milestone = Milestone::Failed;
    // Battle 11 completed is sent as event 511 with first value 1.
    runEvent(static_cast<Event>(kind.firstEventCode + id), static_cast<int>(milestone), x, y, z);
}

void networkUtil::payMondy(Movement movement, int amount, int balance) {
    using enum Movement;
    switch (movement) {
        case HammerForDiamonds: return reportPropBought(movement, Hammer, amount, Diamonds);
        case ColourChangeForDiamonds: return reportPropBought(movement, ColourChange, amount, Diamonds);
        // Gold purchases report the gold lost, with the balance, and then the prop. The diamond
        // purchases above report just the prop, so `balance` goes unused there.
        case HammerForGold:
            DCCoin::lost(CityHammer, Gold, amount, balance);
            return reportPropBought(movement, Hammer, amount, Gold);
        case ColourChangeForGold:
            DCCoin::lost(CityColourChange, Gold, amount, balance);
            return reportPropBought(movement, ColourChange, amount, Gold);
        case SkillReroll: return DCCoin::lost("xuexijineng", Gold, amount, balance);
        case Probe: return DCCoin::lost("tansuo", Gold, amount, balance);
        case Levy: return DCCoin::gain("zhengshou", Gold, amount, balance);
        case GuardDismissed: return DCCoin::gain("chushou", Gold, amount, balance);
        case GuardsDismissed: return DCCoin::gain("piliangchushou", Gold, amount, balance);
        case GoldInHand: return DCCoin::setCoinNum(amount, Gold);
    }
}

void networkUtil::buyMoneySuccess(int purchaseNumber) {
    // An unknown number would read outside `PackPrices`.
    if (!isPurchase(purchaseNumber)) return;
    DCVirtualCurrency::paymentSuccess(std::to_string(FirstOrderId + purchaseNumber), PackPrices[purchaseNumber - 1],
                                      "RMB", "MM");
    runEvent(Event::PackPaid, purchaseNumber, 1);
}

void networkUtil::buyProp(PropUse use) {
    // In the order of `PropUse`, whose value is the index.
    constexpr std::array Names{Hammer, ColourChange, CityHammer, CityColourChange};
    DCItem::consume(Names[static_cast<int>(use)], Props, 1, "shiyong");
}

}  // namespace game
