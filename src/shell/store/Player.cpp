/*
 * Keeps the wallet, booster stock and tutorial progress in rows that seeding has already made. The
 * setters are updates, so a missing row is left missing without an error, and reading one gives 0
 * or false.
 */
#include "shell/store/Player.h"

#include <fmt/format.h>

#include "shell/store/Sql.h"

namespace store {

PlayerRecord playerRecord() {
    return selectOne(
        [](Row row) {
            return PlayerRecord{row["money"], row["diamond"], row["experience"]};
        },
        "SELECT money, diamond, experience from users");
}

// The sum is done in SQL, so a negative amount spends: 50 diamonds and -20 leave 30.
void addMoney(game::Currency currency, int amount) {
    execute(currency == game::Currency::Gold ? "update users set money = money + ? where id = 1"
                                             : "update users set diamond = diamond + ? where id = 1",
            amount);
}

void setFirstPurchase(int state) {
    // The state is kept in the column `experience`, which `playerRecord` reads back as
    // `firstPurchase`.
    execute("update users set experience = ? where id = 1", state);
}

int boosterStock(game::Booster booster) {
    return number("select number from overProp where id = ?", booster);
}

void setBoosterStock(game::Booster booster, int stock) {
    execute("update overProp set number = ? where id = ?", stock, booster);
}

TutorialRecord tutorialRecord() {
    return selectOne(
        [](Row row) {
            return TutorialRecord{row["isRawRecruit"], row["stepHome2"], row["stepHome3"], row["stepHome4"]};
        },
        "SELECT isRawRecruit, stepHome2, stepHome3, stepHome4 from rawRecruit where id = 1");
}

void setTutorialStep(game::TutorialStep step) {
    // A column name can't be bound to `?`, so the track's number is written into it; it has to be
    // 2, 3 or 4.
    execute(fmt::format("update rawRecruit set stepHome{} = ? where id = 1", static_cast<int>(step.track)),
            step.number);
}

void setTutorialFinished() {
    execute("update rawRecruit set isRawRecruit = 1 where id = 1");
}

}  // namespace store
