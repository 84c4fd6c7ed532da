/*
 * Checks the save through the real database file: its seeding, encryption, column lookup,
 * transactions, and what happens when it is damaged or can't be written. Most tests act through
 * store or save and then restart the player, so that what they read comes from the file and not
 * from memory. Failures are expected as engine::FatalError, with the earlier contents left in
 * place.
 */
#include <fstream>

#include "engine/Errors.h"
#include "engine/Files.h"
#include "shell/Date.h"
#include "shell/store/Database.h"
#include "shell/store/Gifts.h"
#include "shell/store/Guards.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using namespace support;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Save = GameTest;

// Asks the database and not the wallet in memory, so a write that was rolled back can't appear to
// have worked.
int storedGold() {
    return store::number("select money from users");
}

TEST_F(Save, AFirstStartSeedsEveryTable) {
    const std::vector<std::pair<std::string, int>> tables{
        {"cityGrade", 6},       {"tasksGrade", 6},       {"levelInfo", 160},
        {"guardType", 6},       {"configs", 1},          {"users", 1},
        {"citys", 7},           {"citysPosition", 3},    {"guard", 35},
        {"guardTechnical", 27}, {"guardOrTechnical", 2}, {"guardGrade", 20},
        {"tasks", 0},           {"tasksGuard", 0},       {"levelStar", 160},
        {"updateNum", 83},      {"taskNum", 1},          {"openProp", 3},
        {"dayGifts", 46},       {"overProp", 3},         {"giftsNotes", 1},
        {"rawRecruit", 1}};
    for (const auto& [table, rows] : tables) EXPECT_EQ(store::number("select count(*) from " + table), rows) << table;
    // Counts every schema object outside SQLite's own names, so a new table must be added to the
    // list above, and a named index or view would also upset the count.
    EXPECT_EQ(store::number("select count(*) from sqlite_master where name not like 'sqlite%'"), std::ssize(tables));

    EXPECT_EQ(store::number("select id from updateNum where types = 10 and aCol = 12"), 83);
    EXPECT_EQ(store::number("select levelOpen from guard where id = 30"), 84);
    EXPECT_EQ(store::freeGuardRows().size(), 30U);
    EXPECT_EQ(store::dailyGifts().front().date, today().number());
    // Today is the first day of the calendar, so its thirtieth gift falls 29 days later.
    EXPECT_EQ(store::dailyGifts().back().date, getNewDatex(today(), 29).number());
}

TEST(Dates, CountAcrossTheEndsOfMonthsAndYears) {
    EXPECT_EQ(getNewDatex({2030, 12, 31}, 1).number(), 20310101);
    // February 2031 has 28 days, so 29 days after 31 January is 1 March. In the leap year 2032 the
    // same step ends on 29 February.
    EXPECT_EQ(getNewDatex({2031, 1, 31}, 29).number(), 20310301);
    EXPECT_EQ(getNewDatex({2032, 1, 31}, 29).number(), 20320229);
    // 2100 divides by 100 but not by 400 and has no 29 February, while 2000 divides by 400 and has
    // one.
    EXPECT_EQ(getNewDatex({2100, 2, 28}, 1).number(), 21000301);
    EXPECT_EQ(getNewDatex({2000, 2, 28}, 1).number(), 20000229);
}

TEST_F(Save, ALaterStartLeavesItAsItIsAndItIsUnreadableWithoutTheKey) {
    const int playerNumber = GlobalSchedule::randno;
    const std::string before = engine::readFile(store::file());
    player.restart();
    // The whole file is compared byte by byte. EXPECT_TRUE keeps a failure from printing the
    // binary contents, as EXPECT_EQ would.
    EXPECT_TRUE(engine::readFile(store::file()) == before);
    EXPECT_EQ(GlobalSchedule::randno, playerNumber);
    // An unencrypted SQLite file starts with the first text and holds the second in its schema.
    for (const char* plain : {"SQLite format", "CREATE TABLE"}) EXPECT_EQ(before.find(plain), std::string::npos);
}

TEST_F(Save, ANameIsStoredWhateverItHolds) {
    // The quote would end a string literal if the name were pasted into the SQL, and the percent
    // sign would matter to a formatter.
    const std::string name = "O'Neil'; drop table guard; -- %s";
    store::fillGuardRow(1, 1, 10, "", name);
    EXPECT_EQ(store::guard(1).name, name);
}

TEST_F(Save, ARowIsReadByColumnNameAndANameThatIsMissingOrTwiceIsAFault) {
    struct Read {
        const char* select;
        const char* column;
        int value;          ///< what it reads
        const char* fault;  ///< or, if there is one, what it throws
    };
    const Read reads[] = {
        {"select id, 7 as strength from guard where id = 1", "strength", 7, ""},
        {"select 7 as Strength", "strength", 7, ""},
        {"select id, strength, cost from guard where id = 1", "ability", 0,
         "no column is called ability in: select id, strength, cost from guard"},
        {"select a.id, b.id from guard a, guard b where a.id = 1 and b.id = 2", "id", 0, "two columns are called id"},
    };
    for (const Read& read : reads) {
        // Kept as a callable because ThrowsMessage has to run the read itself to catch what it
        // throws.
        const auto value = [&] {
            return store::selectOne([&](store::Row row) -> int { return row[read.column]; }, read.select);
        };
        if (*read.fault != 0) {
            EXPECT_THAT(value, ThrowsMessage<engine::FatalError>(HasSubstr(read.fault))) << read.select;
        } else {
            EXPECT_EQ(value(), read.value) << read.select;
        }
    }
}

TEST_F(Save, OnlyTheOutermostTransactionCommits) {
    const auto failLate = [] {
        store::transaction([] {
            // The inner transaction ends without a fault. Had it committed by itself, the gold
            // would stay at 1 after the outer one fails on the table that doesn't exist.
            store::transaction([] { save::setMoney(1, 1); });
            store::execute("update nowhere set nothing = 0");
        });
    };
    EXPECT_THROW(failLate(), engine::FatalError);
    EXPECT_EQ(storedGold(), 10000);

    store::transaction([] { store::transaction([] { save::setMoney(2, 2); }); });
    player.restart();
    EXPECT_EQ(storedGold(), 2);
}

TEST_F(Save, ADamagedOneEndsTheStartAndIsLeftAlone) {
    const auto file = store::file();
    std::string damaged = engine::readFile(file);
    player.quit();
    for (const std::size_t place : {damaged.size() - 100, std::size_t{100}}) {
        // Flips a single bit. The first flip stays in place for the second round, which therefore
        // has damage both near the end and at byte 100.
        damaged[place] ^= 1;
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the player starts.
        std::ofstream(file, std::ios::binary) << damaged;
        EXPECT_THAT([&] { player.start(); },
                    ThrowsMessage<engine::FatalError>(AllOf(HasSubstr(file.string()), HasSubstr("can't be used"))));
        player.quit();
        EXPECT_TRUE(engine::readFile(file) == damaged);
    }
}

TEST_F(Save, OneThatCannotBeWrittenSaysWhyAndKeepsWhatItHad) {
    for (const auto& [obstacle, reason] :
         {std::pair("pragma query_only = 1", "readonly"), std::pair("pragma max_page_count = 1", "full")}) {
        store::execute(obstacle);
        const auto write = [] {
            store::transaction([] {
                // Comes before the write that needs the space, so the gold is back at 10000 only
                // if the whole transaction is undone.
                save::setMoney(1, 1);
                store::fillGuardRow(1, 1, 10, "", std::string(100000, 'a'));
            });
        };
        EXPECT_THAT(write, ThrowsMessage<engine::FatalError>(HasSubstr(reason)));
        player.restart();
        EXPECT_EQ(storedGold(), 10000);
    }
}

}  // namespace
