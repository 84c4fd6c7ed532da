/*
 * Fills a new save with the rows that a player starts from. Fixed rows come from SQL scripts,
 * while the levels and guards are inserted in loops because their values follow from the id.
 * Inserts have to run before the updates that complete them: the daily gifts get their dates, and
 * the gift guard his type, strength and name, only once their rows exist. The player's number is
 * the exception, as it goes to `GlobalSchedule` and its settings and not through a statement here.
 */
#include <algorithm>
#include <array>

#include "engine/Texts.h"
#include "shell/Date.h"
#include "shell/GlobalSchedule.h"
#include "shell/SettingKeys.h"
#include "shell/store/Gifts.h"
#include "shell/store/Guards.h"
#include "shell/store/Levels.h"
#include "shell/store/Seed.h"
#include "shell/store/Skills.h"
#include "shell/store/Sql.h"

namespace store {
namespace {

using game::GlobalSchedule;

// Rows with a higher id than this start locked.
constexpr int UnlockedGuardRows = 30;
// Skill ids, in the order in which the guard's slots list them.
constexpr std::array GiftGuardSkills{1, 4};
// A key in `ConfigTexts`. The text found under it is what the save stores, not the key.
constexpr auto GiftGuardName = "keyInfo2";

/// The first city is owned, the last two slots are locked.
constexpr auto Cities = R"(
insert into citys (id, popularFeelings, cost, flourishing, types, names, CountWarNum, warNum, Takeover, cityPic,
    cityPicPhot, isExtra, openGrade, zhengshouTime) values
    (1, 1, 0, 50, 1, 1, 4, 4, 2, '', '', 0, 0, 0),
    (2, 0, 0,  0, 0, 0, 0, 0, 0, '', '', 0, 0, 0),
    (3, 0, 0,  0, 0, 0, 0, 0, 0, '', '', 0, 0, 0),
    (4, 0, 0,  0, 0, 0, 0, 0, 0, '', '', 0, 0, 0),
    (5, 0, 0,  0, 0, 0, 0, 0, 0, '', '', 0, 0, 0),
    (6, 0, 0,  0, 0, 0, 0, 0, 0, '', '', 1, 1, 0),
    (7, 0, 0,  0, 0, 0, 0, 0, 0, '', '', 1, 1, 0);
)";

/// Only the first position is open.
constexpr auto CityPositions = R"(
insert into citysPosition (id, cityId, isLock, flourishing, types, names, CountWarNum, warNum, isNot) values
    (1, 10, 0, 0, 0, '', 0, 0, 0),
    (2, 11, 1, 0, 0, '', 0, 0, 0),
    (3, 12, 1, 0, 0, '', 0, 0, 0);
)";

/// The thirty daily gifts, which get their dates from the first start.
constexpr auto DailyGifts = R"(
insert into dayGifts (id, money, diamon, prop1, prop2, prop3, isPull) values
    ( 1,  5000,  0, 0, 0, 0, 0), ( 2,  5000, 10, 1, 0, 0, 0), ( 3,  5000, 10, 0, 1, 0, 0),
    ( 4,  5000, 15, 0, 0, 1, 0), ( 5,  5000, 15, 1, 0, 0, 0), ( 6,  8000, 15, 0, 1, 0, 0),
    ( 7,  8000, 20, 0, 0, 1, 0), ( 8,  8000,  0, 0, 0, 0, 0), ( 9,  8000,  0, 0, 0, 0, 0),
    (10,  8000, 20, 1, 0, 0, 0), (11, 10000,  0, 0, 1, 0, 0), (12, 10000,  0, 0, 0, 1, 0),
    (13, 10000,  0, 0, 0, 0, 0), (14, 10000,  0, 0, 0, 0, 0), (15, 10000, 20, 1, 1, 0, 0),
    (16, 12000,  0, 1, 0, 1, 0), (17, 12000,  0, 0, 1, 1, 0), (18, 12000,  0, 0, 0, 0, 0),
    (19, 12000,  0, 0, 0, 0, 0), (20, 12000, 20, 1, 1, 0, 0), (21, 15000,  0, 1, 0, 1, 0),
    (22, 15000,  0, 0, 1, 1, 0), (23, 15000,  0, 0, 0, 0, 0), (24, 15000,  0, 0, 0, 0, 0),
    (25, 15000, 30, 1, 1, 0, 0), (26, 20000,  0, 1, 0, 1, 0), (27, 20000,  0, 0, 1, 1, 0),
    (28, 20000,  0, 1, 1, 0, 0), (29, 20000,  0, 1, 0, 1, 0), (30, 20000, 50, 0, 1, 1, 0);
)";

/// A gift for every tenth level: diamonds and gold by turns.
constexpr auto LevelGifts = R"(
insert into dayGifts (id, money, diamon, getdate, prop1, prop2, prop3) values
    (31,      0, 20, 0, 0, 0, 0), (32,   5000,  0, 0, 0, 0, 0),
    (33,      0, 20, 0, 0, 0, 0), (34,  10000,  0, 0, 0, 0, 0),
    (35,      0, 30, 0, 0, 0, 0), (36,  20000,  0, 0, 0, 0, 0),
    (37,      0, 30, 0, 0, 0, 0), (38,  40000,  0, 0, 0, 0, 0),
    (39,      0, 40, 0, 0, 0, 0), (40,  60000,  0, 0, 0, 0, 0),
    (41,      0, 40, 0, 0, 0, 0), (42,  80000,  0, 0, 0, 0, 0),
    (43,      0, 50, 0, 0, 0, 0), (44, 100000,  0, 0, 0, 0, 0),
    (45,      0, 60, 0, 0, 0, 0), (46, 120000,  0, 0, 0, 0, 0);
)";

/// Wallet, upgrades, boosters, the free gift and the tutorial.
constexpr auto Belongings = R"(
insert into configs (id, updateType1, updateType2, updateType3, updateType4, updateType5, updateType6, updateType7,
    updateType8, updateType9, updateType10) values (1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
insert into users (id, money, grade, experience, diamond) values (1, 10000, 1, 0, 50);
insert into taskNum (id, num) values (1, 0);
insert into openProp (id, isOpen1, isOpen2) values (1, 0, 0), (2, 0, 0), (3, 0, 0);
insert into overProp (id, number, isOpen) values (1, 2, 0), (2, 2, 0), (3, 2, 0);
insert into giftsNotes (id, types, number, isOpen) values (1, 1, 1, 0);
insert into rawRecruit (id, isRawRecruit, stepHome2, stepHome3, stepHome4) values (1, 0, 1, 1, 0);
)";

// Each level gets its row up front, because `setLevelPassed` updates and never inserts.
void seedLevels() {
    for (int id = 1; id <= LevelCount; ++id) {
        execute("insert into levelInfo(id, score, isPast, isMedal, star)values(?,0,0,0,0)", id);
    }
}

// Makes all the guard rows as empty places of type 0, without name or strength, then turns one of
// them into the gift guard.
void seedGuards() {
    for (int id = 1; id <= GlobalSchedule::_guardNum; ++id) {
        const bool locked = id > UnlockedGuardRows;
        // The first eight rows get 40, and each later unlocked row 2 more than the one before: row
        // 9 gets 42 and row 30 gets 40 + 2 * 22 = 84. Locked rows get 0.
        const int levelOpen = locked ? 0 : 40 + 2 * std::max(0, id - 8);
        execute(
            "insert into guard (id, ability, experience, grade, types, cost, strength, technicalAbility, cityId, "
            "picUrl, isNot, isTask, isLock, name, abilityV, costV, isRaw, levelOpen, strengthTime) "
            "values (?, 0, 0, 1, 0, 0, 0, 0, 0, '', 0, 0, ?, '', 0, 0, 0, ?, 0)",
            id, locked, levelOpen);
    }
    // This has to follow the loop, since an update can't create the row. Columns that it doesn't
    // name keep what the loop gave them, such as grade 1 and a `cityId` of 0.
    execute("update guard set types = 3, strength = 10, name = ? where id = ?",
            engine::text(ConfigTexts, GiftGuardName), GiftGuardId);
    // The slots' row ids ascend with each insert, so `skillSlots` lists skill 1 before skill 4.
    for (const int skill : GiftGuardSkills) addSkillSlot(GiftGuardId, skill);
}

void dateDailyGifts(game::Datex firstDay) {
    for (int day = 1; day <= DailyGiftCount; ++day) {
        // Day 1 has an offset of 0, so the first gift falls on the very day of the first start.
        // The gifts for levels share this table but keep the date 0 from their script.
        execute("update dayGifts set getdate = ? where id = ?", game::getNewDatex(firstDay, day - 1).number(), day);
    }
}

void makePlayerNumber(game::Datex firstDay) {
    // The date is added to the six-digit draw, not put in front of it, so it can't be read back
    // out of the result.
    GlobalSchedule::randno = firstDay.number() + GlobalSchedule::random(100000, 999999);
    GlobalSchedule::setleng(game::setting::PlayerNumber, GlobalSchedule::randno);
}

}  // namespace

void seedPlayer() {
    // Columns that a script leaves out are NULL, such as `isPull` in the gifts for levels. A
    // `Cell` reads that as 0, but in SQL a comparison such as `isPull = 0` doesn't match it.
    for (const char* rows : {Cities, CityPositions, DailyGifts, LevelGifts, Belongings}) executeScript(rows);
    seedLevels();
    seedGuards();
    // Today is read once, so the gifts and the player's number agree on the date even if midnight
    // passes in between.
    const game::Datex firstDay = game::today();
    dateDailyGifts(firstDay);
    makePlayerNumber(firstDay);
}

}  // namespace store
