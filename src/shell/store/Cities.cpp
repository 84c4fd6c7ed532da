/*
 * Reads and writes the player's cities, the places where found cities await their battles, and the
 * grade table behind both. Rows of `citys` and `citysPosition` are slots: occupying, clearing and
 * unlocking update them in place, and rows are neither inserted nor deleted here. A found city is
 * written with `occupyPosition`, gathers victories through `addBattleWon`, and can then be entered
 * in a slot from `firstFreeCity` with `occupyCity`. Single reads that match no row answer with
 * defaults.
 */
#include "shell/store/Cities.h"

#include "shell/store/Database.h"
#include "shell/store/Sql.h"
#include "shell/store/Tasks.h"

namespace store {
namespace {

// `Takeover = 2` is computed by the database as 1 or 0, which fills `owned`. The readers name
// their columns, but list them in the order of the struct's fields, so a new field has to be
// placed alike in both.
const std::string SelectCity =
    "select id, types, names, flourishing, popularFeelings, Takeover = 2 as owned, isExtra, openGrade from citys ";
const std::string SelectGrade = "select bRow, cRow, dRow, eRow, jRow, kRow, lRow from cityGrade ";
const std::string SelectPosition =
    "select id, cityId, isLock, isNot, types, names, flourishing, CountWarNum, warNum from citysPosition ";

City readCity(Row row) {
    return {row["id"],    row["types"],   row["names"],    row["flourishing"], row["popularFeelings"],
            row["owned"], row["isExtra"], row["openGrade"]};
}

CityGrade readGrade(Row row) {
    return {row["bRow"], row["cRow"], row["dRow"], row["eRow"], row["jRow"], row["kRow"], row["lRow"]};
}

CityPosition readPosition(Row row) {
    return {row["id"],    row["cityId"],      row["isLock"],      row["isNot"], row["types"],
            row["names"], row["flourishing"], row["CountWarNum"], row["warNum"]};
}

}  // namespace

City city(int id) {
    return selectOne(readCity, SelectCity + "where id = ?", id);
}

// Free unlocked slots match neither condition and are left out. Sorting by `Takeover` downwards
// puts the owned cities, which have 2, ahead.
std::vector<City> listedCities() {
    return selectAll(readCity,
                     SelectCity + "where Takeover = 2 or isExtra = 1 order by Takeover desc, openGrade asc, id asc");
}

int countOwnedCities() {
    return number("SELECT count(*) from citys where Takeover = 2");
}

// Locked slots are passed over. Empty when no unlocked slot is free, so the caller has to handle
// that before occupying.
std::optional<int> firstFreeCity() {
    return selectFirst(
        readNumber, "SELECT id from citys where Takeover = 0 and isExtra = 0 order by openGrade asc, id asc limit 1");
}

// Overwrites the slot without checking that it is free. The values are bound in the order of the
// SQL text, not of the parameters. Popular feelings start at 20 for every new city.
void occupyCity(int id, int grade, int name, int flourishing) {
    execute(
        "update citys set popularFeelings = 20, cost = 0, flourishing = ?, types = ?, names = ?, Takeover = 2 "
        "where id = ?",
        flourishing, grade, name, id);
}

// City, guards and task change in one transaction, so a failure can't leave guards stationed in a
// city that is gone. `isExtra` isn't touched: an unlocked slot stays unlocked and becomes free
// again.
void clearCity(int id) {
    transaction([id] {
        execute(
            "update citys set popularFeelings = 0, cost = 0, flourishing = 0, types = 0, names = '', "
            "CountWarNum = 0, warNum = 0, Takeover = 0, cityPic = '', cityPicPhot = '' where id = ?",
            id);
        execute("update guard set cityId = 0 where cityId = ?", id);
        deleteTask(id);
    });
}

void unlockCity(int id) {
    execute("update citys set isExtra = 0 where id = ?", id);
}

void setCityFigures(int id, int popularFeelings, int flourishing) {
    execute("update citys set popularFeelings = ?, flourishing = ? where id = ?", popularFeelings, flourishing, id);
}

CityGrade cityGrade(int grade) {
    return selectOne(readGrade, SelectGrade + "where id = ?", grade);
}

// A number of battles that no grade has gives a default `CityGrade`, with one guard slot and zeros
// elsewhere.
CityGrade cityGradeWithBattles(int battles) {
    return selectOne(readGrade, SelectGrade + "where kRow = ?", battles);
}

std::vector<double> probeShares() {
    return selectAll([](Row row) -> double { return row[0]; }, "SELECT fRow from cityGrade order by id asc");
}

std::vector<CityPosition> cityPositions() {
    return selectAll(readPosition, SelectPosition + "order by isLock asc");
}

CityPosition cityPosition(int id) {
    return selectOne(readPosition, SelectPosition + "where id = ?", id);
}

// Takes the id under which the battles are played, as `addBattleWon` does. The other position
// functions take the row's own id.
CityPosition cityPositionPlayedAs(int cityId) {
    return selectOne(readPosition, SelectPosition + "where cityId = ?", cityId);
}

// Victories restart at 0, so those won against an earlier city don't count. With `battles` at 3,
// `conquered` turns true after the third `addBattleWon`.
void occupyPosition(int id, int grade, int name, int flourishing, int battles) {
    execute(
        "update citysPosition set flourishing = ?, types = ?, names = ?, CountWarNum = ?, warNum = 0, isNot = 1 "
        "where id = ?",
        flourishing, grade, name, battles, id);
}

// `isNot` has to be reset along with the counters: 0 of 0 battles would otherwise pass the
// comparison in `conquered`. The lock and the battle id stay as they are.
void clearPosition(int id) {
    execute(
        "update citysPosition set flourishing = 0, types = 0, names = 0, CountWarNum = 0, warNum = 0, isNot = 0 "
        "where id = ?",
        id);
}

void unlockPosition(int id) {
    execute("update citysPosition set isLock = 0 where id = ?", id);
}

void addBattleWon(int cityId) {
    execute("update citysPosition set warNum = warNum + 1 where cityId = ?", cityId);
}

}  // namespace store
