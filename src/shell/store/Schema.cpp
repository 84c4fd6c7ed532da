/*
 * Creates the tables of a save and fills them, in one of two ways: `openBalance` makes a database
 * in memory with just the tuning data, and `createAndSeed` makes a complete new save. Both run the
 * same script, so a changed table reaches both. The script creates its tables unconditionally and
 * therefore needs a database that has none of them; a second run on the same one throws
 * `engine::FatalError`.
 */
#include "shell/store/Database.h"
#include "shell/store/Seed.h"
#include "shell/store/Sql.h"

namespace store {
namespace {

/// There are no versions and no migrations: a save that has its tables is used as it is. The readers' structs in this
/// folder say what the lettered columns mean.
constexpr auto Schema = R"(
CREATE TABLE cityGrade (id integer primary key, bRow NUMERIC, cRow NUMERIC, dRow NUMERIC, eRow NUMERIC, fRow NUMERIC,
    gRow NUMERIC, hRow NUMERIC, iRow NUMERIC, jRow NUMERIC, kRow NUMERIC, lRow NUMERIC);
CREATE TABLE tasksGrade (id integer primary key, bRow NUMERIC, cRow NUMERIC, dRow NUMERIC, eRow NUMERIC, fRow NUMERIC,
    gRow NUMERIC, hRow NUMERIC, iRow NUMERIC, jRow NUMERIC, kRow NUMERIC, lRow NUMERIC, mRow NUMERIC, nRow NUMERIC);
CREATE TABLE levelInfo (id integer primary key, score NUMERIC, isPast NUMERIC, isMedal NUMERIC, star NUMERIC);
CREATE TABLE guardType (id integer primary key, bRow TEXT, cRow NUMERIC, dRow NUMERIC, eRow NUMERIC, fRow NUMERIC,
    gRow NUMERIC, hRow NUMERIC, iRow NUMERIC, jRow NUMERIC, kRow NUMERIC, lRow NUMERIC, mRow NUMERIC, nRow NUMERIC,
    oRow NUMERIC);
CREATE TABLE configs (id integer primary key, updateType1 NUMERIC, updateType2 NUMERIC, updateType3 NUMERIC,
    updateType4 NUMERIC, updateType5 NUMERIC, updateType6 NUMERIC, updateType7 NUMERIC, updateType8 NUMERIC,
    updateType9 NUMERIC, updateType10 NUMERIC);
CREATE TABLE users (id integer primary key, money NUMERIC, grade NUMERIC, experience NUMERIC, diamond NUMERIC);
CREATE TABLE citys (id integer primary key, popularFeelings NUMERIC, cost NUMERIC, flourishing NUMERIC, types NUMERIC,
    names NUMERIC, CountWarNum NUMERIC, warNum NUMERIC, Takeover NUMERIC, cityPic TEXT, cityPicPhot TEXT,
    isExtra NUMERIC, openGrade NUMERIC, zhengshouTime NUMERIC);
CREATE TABLE citysPosition (id integer primary key, cityId NUMERIC, isLock NUMERIC, flourishing NUMERIC,
    types NUMERIC, names NUMERIC, CountWarNum NUMERIC, warNum NUMERIC, isNot NUMERIC);
CREATE TABLE guard (id integer primary key, ability NUMERIC, experience NUMERIC, grade NUMERIC, types NUMERIC,
    cost NUMERIC, strength NUMERIC, technicalAbility NUMERIC, cityId NUMERIC, picUrl TEXT, isNot NUMERIC,
    isTask NUMERIC, isLock NUMERIC, name TEXT, abilityV NUMERIC, costV NUMERIC, isRaw NUMERIC, levelOpen NUMERIC,
    strengthTime NUMERIC);
CREATE TABLE guardTechnical (id integer primary key, names TEXT, grade NUMERIC, brief TEXT);
CREATE TABLE guardOrTechnical (id integer primary key autoincrement, guardId NUMERIC, technicalId NUMERIC);
CREATE TABLE guardGrade (id integer primary key, aExperience NUMERIC, aAbility NUMERIC, aCost NUMERIC,
    bExperience NUMERIC, bAbility NUMERIC, bCost NUMERIC, cExperience NUMERIC, cAbility NUMERIC, cCost NUMERIC,
    dExperience NUMERIC, dAbility NUMERIC, dCost NUMERIC, eExperience NUMERIC, eAbility NUMERIC, eCost NUMERIC,
    fExperience NUMERIC, fAbility NUMERIC, fCost NUMERIC);
CREATE TABLE tasks (id integer primary key autoincrement, isDone NUMERIC, cityId NUMERIC, minxin NUMERIC,
    jingyan NUMERIC, jibie NUMERIC, taskNum NUMERIC, autoAbility NUMERIC);
CREATE TABLE tasksGuard (id integer primary key autoincrement, taskId NUMERIC, guardId NUMERIC);
CREATE TABLE levelStar (id integer primary key, star2 NUMERIC, star3 NUMERIC);
CREATE TABLE updateNum (id integer primary key, types NUMERIC, aCol NUMERIC, bCol NUMERIC, cCol NUMERIC, dCol NUMERIC,
    eCol NUMERIC);
CREATE TABLE taskNum (id integer primary key, num NUMERIC);
CREATE TABLE openProp (id integer primary key, isOpen1 NUMERIC, isOpen2 NUMERIC);
CREATE TABLE dayGifts (id integer primary key, money NUMERIC, diamon NUMERIC, prop1 NUMERIC, prop2 NUMERIC,
    prop3 NUMERIC, getdate NUMERIC, isPull NUMERIC);
CREATE TABLE overProp (id integer primary key, number NUMERIC, isOpen NUMERIC);
CREATE TABLE giftsNotes (id integer primary key autoincrement, types NUMERIC, number NUMERIC, isOpen NUMERIC);
CREATE TABLE rawRecruit (id integer primary key, isRawRecruit NUMERIC, stepHome2 NUMERIC, stepHome3 NUMERIC,
    stepHome4 NUMERIC);
)";

}  // namespace

// Creates the player's tables as well, but leaves them and the skills without rows. Reads such as
// `playerRecord` then return their defaults, where a missing table would throw. Because
// `seedSkills` is left out, this works without the game's texts.
void openBalance() {
    // This comes first because the next two calls work on the connection that is open at the time.
    openInMemory();
    executeScript(Schema);
    seedBalance();
}

void createAndSeed() {
    // The steps belong in one transaction because a save that has its tables is used as it is: if
    // seeding stopped halfway, a later start would not add the rows that are still missing. It
    // also spares SQLite a separate commit for each of the many single inserts.
    transaction([] {
        // In SQLite, creating a table is part of the transaction too, so a rollback removes the
        // tables along with their rows.
        executeScript(Schema);
        seedBalance();
        seedSkills();
        // The gift guard's slots refer to skills by id alone. The schema declares no foreign keys,
        // so SQLite wouldn't report an id without a skill; `skillSlots` would just not list it.
        seedPlayer();
    });
}

}  // namespace store
