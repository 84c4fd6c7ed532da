/*
 * Reads and claims the daily gifts, the level gifts and the one free gift. The id limit of 30 in
 * the queries separates the two kinds that share a table, and claiming only sets a mark, so the
 * rows remain for later reads.
 */
#include "shell/store/Gifts.h"

#include "shell/store/Sql.h"

// Daily gifts and level gifts share one table: the level gifts follow the thirty days, and their `getdate` says
// whether they are claimed.
namespace store {
namespace {

const std::string SelectDaily = "select id, money, diamon, getdate, prop1, prop2, prop3, isPull from dayGifts ";

DailyGift readDailyGift(Row row) {
    return {row["id"], game::Money{row["money"], row["diamon"]},
            game::BoosterFlags{row["prop1"], row["prop2"], row["prop3"]}, row["getdate"], row["isPull"]};
}

// Row 33 is the gift for level (33 - 30) * 10 = 30. A row with diamonds pays those alone; its gold
// counts only when the diamonds are 0.
LevelGift readLevelGift(Row row) {
    const int id = row["id"];
    const int diamonds = row["diamon"];
    return {(id - DailyGiftCount) * LevelsPerGift, diamonds > 0 ? game::Price{game::Currency::Diamonds, diamonds}
                                                                : game::Price{game::Currency::Gold, row["money"]}};
}

}  // namespace

std::vector<DailyGift> dailyGifts() {
    return selectAll(readDailyGift, SelectDaily + "where id <= 30 order by id asc");
}

// The limit on the id keeps a day above 30 from reading a level gift as a daily one.
std::optional<DailyGift> dailyGift(int day) {
    return selectFirst(readDailyGift, SelectDaily + "where id <= 30 and id = ?", day);
}

void setDailyGiftClaimed(int day) {
    execute("update dayGifts set isPull = 1 where id = ?", day);
}

// The query yields the id of a matching gift, or 0 when there is none. Ids start at 1, so any
// match differs from 0.
bool hasOpenDailyGiftOn(int date) {
    return number("select id from dayGifts where getdate == ? and id <= 30 and isPull == 0", date) != 0;
}

// Also finds gifts of earlier days that were left unclaimed. Dates written as yyyymmdd compare as
// numbers in calendar order.
bool hasOpenDailyGiftUpTo(int date) {
    return number("select id from dayGifts where getdate <= ? and id <= 30 and isPull == 0", date) != 0;
}

std::optional<LevelGift> nextLevelGift() {
    return selectFirst(readLevelGift,
                       "select id, diamon, money from dayGifts where id > 30 and getdate = 0 order by id asc limit 1");
}

// Reverses the calculation in `readLevelGift`: level 30 leads back to row 30 + 30 / 10 = 33.
void setLevelGiftClaimed(const LevelGift& gift) {
    execute("update dayGifts set getdate = 1 where id = ?", DailyGiftCount + gift.level / LevelsPerGift);
}

// A missing row counts as taken, so the gift isn't offered without its record.
bool isFreeGiftTaken() {
    return selectFirst(readNumber, "SELECT isOpen from giftsNotes where id = 1").value_or(1) == 1;
}

void setFreeGiftTaken() {
    execute("update giftsNotes set isOpen = 1 where id = 1");
}

}  // namespace store
