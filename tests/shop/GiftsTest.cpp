/*
 * Plays through the gifts screen: level gifts, the two exchange rows, the calendar and the
 * first-purchase bonus. The fixture opens the screen, the tests tap rows by picture and position,
 * and the results are read from the wallet, the marks on the rows and the badge. The badge adds up
 * different kinds of gift, so a test that expects 1 or 2 depends on which others are still
 * waiting. Tests that loop over cases keep one save throughout and must reset the rows they use at
 * the start of each round.
 */
#include <fmt/format.h>

#include <set>

#include "rules/Gifts.h"
#include "shell/bridge/PayCodes.h"
#include "shop/BuyDiamond.h"
#include "shop/ShopTest.h"
#include "support/Buttons.h"

namespace {

using namespace game;
using namespace support;

/// The rows that have that picture, from the top.
enum Row { LevelGift, Chest, Sack, Calendar, Bonus };

struct Gifts : ShopTest {
    Gifts() { player.open(ScreenId::Gifts); }

    // Days count from 1, while the pictures on the calendar count from 0.
    Player& tapDay(int day) { return player.tap(art::OfferRow, day - 1); }
};

TEST_F(Gifts, LevelGiftsAreClaimedInOrderUpToTheLevelReached) {
    player.shoot("shop-gifts");
    for (const Money after : {Money{10000, 70}, Money{15000, 70}, Money{15000, 90}}) {
        // Three gifts are within reach at first, yet the badge shows 1 before each claim: level
        // gifts count once, however many are waiting.
        EXPECT_EQ(giftsBadge(), "1");
        player.tap(buttons::GiftRow, LevelGift);
        EXPECT_EQ(wallet(), after);
    }
    player.tap(buttons::GiftRow, LevelGift);
    // The fourth gift covers levels 31 to 40 and asks for level 40, so the tap gives a message and
    // leaves the wallet alone.
    EXPECT_TRUE(seesText(message("key64", 40)));
    EXPECT_TRUE(seesText("31-40"));
    EXPECT_EQ(giftsBadge(), "0");
    EXPECT_EQ(wallet(), (Money{15000, 90}));
}

/// What stands at the right of a row: what a tap on it gives, or why it gives nothing yet.
std::set<std::string> marksOn(Row row) {
    static const std::set<std::string> marks{art::GetMark, art::NotYetMark, art::ClaimedStamp, art::Padlock};
    // Row values are positions among the pictures, so the enum has to follow the screen's order
    // from top to bottom.
    const Rect box = picturesOf(buttons::GiftRow).at(row)->worldBox();
    std::set<std::string> found;
    for (const Sprite* sprite : findAll<Sprite>()) {
        const std::string picture(sprite->picture());
        // Tests the centre of the mark, so one that merely overlaps the edge of a neighbouring row
        // isn't counted for this one.
        if (marks.contains(picture) && box.contains(sprite->worldBox().centre())) found.insert(picture);
    }
    return found;
}

TEST_F(Gifts, AGiftOutOfReachSaysWhatOpensItWhereAReachableOneSaysGet) {
    struct Case {
        int highestPassed;
        FirstPurchase purchase;
        std::set<std::string> levelGift;
        std::set<std::string> bonus;
    };
    // The first level gift opens at level 10, so 9 and 10 are the two sides of its limit. The
    // bonus depends on the purchase state alone, whatever the level.
    const std::vector<Case> cases{
        {9, FirstPurchase::NotMade, {art::Padlock}, {art::NotYetMark}},
        {10, FirstPurchase::NotMade, {art::GetMark}, {art::NotYetMark}},
        {19, FirstPurchase::BonusWaiting, {art::GetMark}, {art::GetMark}},
        {10, FirstPurchase::BonusClaimed, {art::GetMark}, {art::ClaimedStamp}},
    };
    for (const Case& game : cases) {
        SCOPED_TRACE(testing::Message() << "after level " << game.highestPassed);
        // The last case goes back from level 19 to 10, so levels passed in an earlier case have to
        // be cleared.
        store::execute("update levelInfo set isPast = 0 where id > ?", game.highestPassed);
        // The tap at the end of a case may claim the gift, and the next case needs it unclaimed.
        // The first 30 rows are the calendar's and stay as they are.
        store::execute("update dayGifts set getdate = 0 where id > 30");
        // The experience column holds the purchase state as the number of its enumerator.
        store::execute(fmt::format("update users set experience = {}", static_cast<int>(game.purchase)));
        veteran(game.highestPassed).open(ScreenId::Gifts);
        if (game.highestPassed == 9) player.shoot("shop-gifts-out-of-reach");
        EXPECT_EQ(marksOn(LevelGift), game.levelGift);
        EXPECT_EQ(marksOn(Bonus), game.bonus);
        const bool reachable = game.levelGift.contains(art::GetMark);
        EXPECT_EQ(seesText(message("key83", 10)), !reachable) << "the requirement stands in place of the mark";

        const Money before = wallet();
        player.tap(buttons::GiftRow, LevelGift);
        // Compares two truths: the diamonds must grow if the gift is within reach and must not if
        // it isn't.
        EXPECT_EQ(wallet().diamonds > before.diamonds, reachable);
        EXPECT_EQ(seesText(message("key64", 10)), !reachable);
    }
}

TEST_F(Gifts, AFinishedLevelGiftRowChangesNothing) {
    // With one gift for each ten levels, the 160 levels have 16, in rows 31 to 46. This leaves
    // just the last one to claim.
    store::execute("update dayGifts set getdate = 1 where id between 31 and 45");
    store::execute("update users set experience = 1");
    veteran(160).open(ScreenId::Gifts).shoot("shop-gifts-last");
    player.tap(buttons::GiftRow, LevelGift).tap(buttons::GiftRow, LevelGift).shoot("shop-gifts-all-claimed");
    // What still waits is the purchase bonus, set by the experience of 1 above.
    EXPECT_EQ(giftsBadge(), "1");
    // The first tap brings 120000 gold on top of 10000, and the second finds nothing left to
    // claim.
    EXPECT_EQ(wallet(), (Money{130000, 50}));
}

TEST_F(Gifts, AnExchangeRowTradesAtOnceOrOpensTheShop) {
    // The chest costs 400 and leaves 99, one short of the 100 for the sack, so the second tap
    // opens the shop and trades nothing.
    setWallet(0, 499);
    player.tap(buttons::GiftRow, Chest);
    EXPECT_TRUE(sees("key79"));
    player.tap(buttons::GiftRow, Sack);
    EXPECT_TRUE(showing<BuyDiamond>());
    EXPECT_EQ(wallet(), (Money{250000, 99}));
}

TEST_F(Gifts, TheBonusFollowsTheFirstPurchaseOnce) {
    player.tap(buttons::GiftRow, Bonus).shoot("shop-gifts-end");
    EXPECT_TRUE(sees("key70"));
    player.tap("data_img_14_06_06_024.png").tap(buttons::GiftRow, Bonus, 3s);
    player.tap("data_img_14_06_06_024.png").tap(buttons::GiftRow, Bonus, 3s).shoot("shop-gifts-bonus-claimed");
    // Two packs of 20 diamonds raise 50 to 90, but the bonus of 50000 gold is added once, although
    // its row is tapped after each purchase.
    EXPECT_EQ(wallet(), (Money{60000, 90}));
    EXPECT_EQ(giftsBadge(), "1");
}

// These three must name the same pack: its picture on the gifts screen, its picture in the shop,
// and the number from which productCode makes its code.
constexpr auto SmallestPackRow = "data_img_14_06_06_024.png";
constexpr auto SmallestPackInShop = "data_img_14_06_06_020.png";
constexpr int SmallestPack = 4;

/// How a purchase of the smallest pack reaches the game: what the player does until its answer is due, with the gifts
/// screen open and the pack unpaid, and then how the answer comes, after which the gifts screen is open again.
struct PurchasePath {
    const char* name;
    std::function<void(Player&)> ask;
    std::function<void(Player&)> answer;
};

void askAndWait(Player& player) {
    // Under Hold the host keeps the answer back until the test sends it, so the state in between
    // can be checked.
    player.host().setBilling(JavaHost::Billing::Hold);
    player.tap(SmallestPackRow);
}

TEST_F(Gifts, APurchaseShowsOnTheOpenScreenHoweverItsAnswerArrives) {
    const std::set<std::string> notYet{art::NotYetMark};
    const std::set<std::string> get{art::GetMark};
    const std::set<std::string> claimed{art::ClaimedStamp};
    const std::vector<PurchasePath> paths{
        {"the first path", askAndWait, [](Player& player) { player.host().approve(); }},
        {"the first path, in the shop over the screen",
         [](Player& player) {
             player.host().setBilling(JavaHost::Billing::Hold);
             player.tap(buttons::MoreDiamonds).tap(SmallestPackInShop);
         },
         [](Player& player) {
             player.host().approve();
             player.wait(1s).tap(art::Cancel);
         }},
        {"the second path", [](Player&) {}, [](Player& player) { player.host().answerBySecondPath("001", "success"); }},
        {"after a restart",
         [](Player& player) {
             askAndWait(player);
             // The run that asked has ended, so the answer has to name its pack by product code.
             player.restart().open(ScreenId::Gifts);
         },
         [](Player& player) { player.host().answer(productCode(SmallestPack), PaymentMade); }},
        {"while the player comes back from another screen", askAndWait,
         [](Player& player) {
             // Early in the fade, the map still shows and the gifts screen is already built.
             player.tap(ScreenId::LevelMap).tap(ScreenId::Gifts, 0.2s);
             player.host().approve();
         }},
    };
    for (const PurchasePath& path : paths) {
        SCOPED_TRACE(path.name);
        // Every path must begin as a first purchase, though the previous one ended with the bonus
        // claimed.
        store::execute("update users set experience = 0");
        veteran(34).open(ScreenId::Gifts);
        path.ask(player);
        EXPECT_EQ(marksOn(Bonus), notYet);
        EXPECT_EQ(giftsBadge(), "1");

        path.answer(player);
        player.wait(Player::Settle);
        EXPECT_EQ(marksOn(Bonus), get);
        // One for the level gift that is never claimed here and one for the bonus.
        EXPECT_EQ(giftsBadge(), "2");
        expectMoneyAgrees();

        // Gold and diamonds pile up from path to path, so the bonus is measured from the wallet as
        // it stands after the pack.
        const Money paid = wallet();
        const engine::Sprite& row = *picturesOf(buttons::GiftRow).at(Bonus);
        player.scrollTo(row).wait(1s);
        if (&path == &paths.front()) player.shoot("shop-gifts-bonus-waiting");
        // Taken after scrolling, which moves the row, and kept as a point so that both taps land
        // in the same place while the screen fades.
        const Point bonus = row.worldBox().centre();
        player.tap(bonus, 0s).tap(bonus, 0s);
        EXPECT_EQ(marksOn(Bonus), claimed) << "at once, on the screen that is fading out";
        EXPECT_EQ(giftsBadge(), "1");
        // A third tap, once the screen has settled, must not pay the bonus again either.
        player.wait(3s).tap(buttons::GiftRow, Bonus);
        EXPECT_EQ(marksOn(Bonus), claimed);
        EXPECT_EQ(wallet(), (Money{paid.gold + rules::FirstPurchaseBonus.amount, paid.diamonds}));
    }
}

/// Where a day of the calendar is claimed: with the calendar that the level map opens for today's gift, or with the one
/// of the gifts screen.
struct CalendarPlace {
    const char* name;
    std::function<void(Player&)> open;
};

TEST_F(Gifts, ADayClaimedInTheCalendarShowsOnTheBadgeAtOnce) {
    const std::vector<CalendarPlace> places{
        {"the level map", [](Player& player) { player.open(ScreenId::LevelMap); }},
        {"the gifts screen", [](Player& player) { player.open(ScreenId::Gifts).tap(buttons::GiftRow, Calendar); }},
    };
    for (const CalendarPlace& place : places) {
        SCOPED_TRACE(place.name);
        save::silencePopUps();
        // Makes the first day claimable again, since the round before has claimed it. The restart
        // then reads the changed row.
        store::execute("update dayGifts set isPull = 0 where id = 1");
        player.restart();
        place.open(player);
        // The day's gift and a level gift. The claim below removes the first of them.
        EXPECT_EQ(giftsBadge(), "2");
        tapDay(1);
        EXPECT_EQ(giftsBadge(), "1") << "with the calendar still open";
        expectMoneyAgrees();
        player.tap(art::Close);
        EXPECT_EQ(giftsBadge(), "1");
    }
}

TEST_F(Gifts, TheCalendarGivesTodaysGiftAndSellsMissedOnes) {
    // The calendar begins on the day of the first start, so two days later it is at day 3: day 2
    // is missed and day 4 is still to come.
    player.quit().machine.clock.advance(48h);
    player.start().open(ScreenId::Gifts);
    setWallet(0, 4);
    player.tap(buttons::GiftRow, Calendar).shoot("shop-calendar");
    tapDay(1);
    EXPECT_TRUE(sees("key82"));
    tapDay(4);
    EXPECT_TRUE(sees("key81"));
    tapDay(2);
    EXPECT_TRUE(showing<BuyDiamond>());
    player.tap(art::Cancel).tap(art::Cancel);
    EXPECT_EQ(wallet(), (Money{0, 4}));

    // Day 3 has to come before day 2, because 4 diamonds weren't enough for the missed day and
    // today's gift brings more. The repeated taps must neither give nor charge anything.
    for (const int day : {3, 3, 2, 2}) tapDay(day);
    EXPECT_EQ(wallet(), (Money{10000, 19}));
    EXPECT_THAT(GlobalSchedule::foreverProp, testing::ElementsAre(3, 0, 3, 0, 2, 0));
    EXPECT_EQ(giftsBadge(), "1");
    tapDay(30).wait(2s).shoot("shop-calendar-end").tap(art::Close);
    EXPECT_EQ(giftsBadge(), "1");
}

TEST_F(Gifts, AMissedDayMadeUpInALaterRunLeavesTheOtherGiftsOnTheBadge) {
    player.quit().machine.clock.advance(48h);
    player.start().open(ScreenId::Gifts).tap(buttons::GiftRow, Calendar);
    tapDay(3).wait(2s).tap(art::Close);
    player.restart().open(ScreenId::Gifts);
    const std::string othersWaiting = giftsBadge();
    player.tap(buttons::GiftRow, Calendar);
    tapDay(2).wait(2s).tap(art::Close);
    // A missed day isn't among the gifts the badge counts, so making it up must not take one off.
    EXPECT_EQ(giftsBadge(), othersWaiting);
}

}  // namespace
