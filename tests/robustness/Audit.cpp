/*
 * Looks for disagreement between places that hold the same facts: the rows of the SQLite save, the
 * global state in memory, the guards' strengths kept by the host and the numbers on the bars.
 * contradictions runs the checks one after another on a single Audit, which gathers a line for
 * each mismatch instead of stopping at the first, so an empty result means that none was found.
 * dumpSave turns the rows of the save into text.
 */
#include "robustness/Audit.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "flow/StartGame.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/store/Cities.h"
#include "shell/store/Gifts.h"
#include "shell/store/Guards.h"
#include "shell/store/Levels.h"
#include "shell/store/Player.h"
#include "shell/store/Sql.h"
#include "shell/store/Upgrades.h"
#include "shop/EverydayGifts.h"
#include "support/Looking.h"

namespace robustness {
namespace {

using namespace game;
using State = GlobalSchedule;

/// What no row of the save may be like.
constexpr const char* ImpossibleRows[]{
    "users where money < 0 or diamond < 0",
    "overProp where number < 0",
    "guard where strength not between 0 and 10",
    "guard where cityId != 0 and (isNot = 0 or cityId not in (select id from citys where Takeover != 0))",
    "citys where popularFeelings not between 0 and 20",
    "citysPosition where warNum > CountWarNum",
    "tasks where cityId not in (select id from citys where Takeover != 0)",
    "tasks group by cityId having count(*) > 1",
    "tasksGuard where guardId not in (select id from guard where isNot != 0)",
    "tasksGuard group by guardId having count(*) > 1",
    "guardOrTechnical group by guardId having count(*) > 4",
};

class Audit {
public:
    std::vector<std::string> findings;

    void save() {
        // Each entry is the rest of a query and so begins with its table. Where one groups rows, a
        // group over the limit gives its size, which can't be 0: two tasks in one city are
        // reported as 2 instead of 0.
        for (const std::string rows : ImpossibleRows) compare(rows, store::number("select count(*) from " + rows), 0);
    }

    void belongings() {
        const store::PlayerRecord player = store::playerRecord();
        compare("gold", State::gold(), player.gold);
        compare("diamonds", State::diamonds(), player.diamonds);
        compare("first purchase", static_cast<int>(State::firstPurchase()), player.firstPurchase);
        compare("free gift", State::isSuccessGits, store::isFreeGiftTaken());
        for (const Booster booster : Boosters) {
            compare("booster", State::getForeverProp(booster), store::boosterStock(booster));
        }
        for (const Upgrade upgrade : Upgrades) {
            // Where the store has no grade for what was bought, the effect of a default
            // UpgradeGrade is what the state must show.
            const auto bought = store::upgradeGrade(upgrade, store::boughtGrade(upgrade));
            compare("upgrade", State::upgradeEffect(upgrade), bought.value_or(store::UpgradeGrade{}).effect);
        }
        for (int id = 1; id <= State::cityCount; ++id) {
            // City ids start at 1 and the array at 0, so city 3 is found at index 2.
            compare("city owned", State::zhengshouArray2[id - 1], store::city(id).owned);
        }
    }

    void progress() {
        compare("highest level", State::highestLevelPassed(), store::highestLevelPassed());
        const store::TutorialRecord tutorial = store::tutorialRecord();
        compare("tutorial running", State::isRawRecruit, !tutorial.finished);
        // The steps are compared just while the tutorial runs; afterwards the two records of them
        // may differ.
        if (tutorial.finished) return;
        compare("cities step", State::getStep(Track::Cities), tutorial.citiesStep);
        compare("hammer step", State::getStep(Track::Hammer), tutorial.hammerStep);
        // This stands after the cities and hammer steps, so that an open StartGame excuses the
        // main step alone.
        if (support::showing<StartGame>()) return;  // Its lesson on the team is stored as it begins.
        compare("main step", State::getStep(Track::Main), tutorial.mainStep);
    }

    void host() {
        for (const store::Guard& guard : store::guardsByCost()) {
            compare("strength", DataSynchroniz::getGuardStrength(guard.id - 1), guard.strength);
            // The two conditions must agree: time is left to wait exactly when the guard is below
            // full strength. A full guard with a running timer is as wrong as a tired one without.
            compare("regaining strength", DataSynchroniz::getGuardStrengthTime(guard.id - 1) > 0,
                    guard.strength < State::fullStrength);
        }
    }

    void bars() {
        BaseLayer* const layer = BaseLayer::current();
        // Without bars there is nothing to compare, which counts as no contradiction.
        if (!layer || !layer->hasBars()) return;
        // std::stoi throws if a label doesn't begin with a number, so such a text reaches the
        // caller as an exception and not as a finding.
        const auto shown = [](const Label& label) { return std::stoi(label.text()); };
        compare("gold shown", shown(layer->headBar().labelOf(Currency::Gold)), State::gold());
        compare("diamonds shown", shown(layer->headBar().labelOf(Currency::Diamonds)), State::diamonds());
        compare("upgrades badge", shown(layer->bottomBar().badge(ScreenId::Upgrades)), State::updateGradeNum);
        // The gifts badge has to be compared last, because this return would skip whatever
        // followed it.
        if (support::showing<EverydayGifts>()) return;  // It updates the badge when it closes.
        compare("gifts badge", shown(layer->bottomBar().badge(ScreenId::Gifts)), State::giftsNum);
    }

private:
    // Flags arrive as 0 or 1, so a city that is owned in the save but not in memory reads "city
    // owned: 0 instead of 1".
    void compare(std::string_view what, int found, int expected) {
        if (found != expected) findings.push_back(fmt::format("{}: {} instead of {}", what, found, expected));
    }
};

// SQLite calls this for each row, with the pointer that was given to sqlite3_exec. A cell that is
// NULL comes as a null pointer and is written like an empty text, so a dump doesn't tell the two
// apart. Any result but 0, which is SQLITE_OK, would stop the query.
int appendRow(void* text, int count, char** cells, char** columns) {
    auto& dump = *static_cast<std::string*>(text);
    for (int index = 0; index < count; ++index) {
        dump.append(columns[index]).append("=").append(cells[index] ? cells[index] : "").append(" ");
    }
    dump += '\n';
    return SQLITE_OK;
}

}  // namespace

std::string dumpSave() {
    std::string dump;
    const auto readName = [](store::Row row) -> std::string { return row[0]; };
    // The names come from the save itself, so a new table shows up in the dump without a change
    // here.
    for (const std::string& table : store::selectAll(readName, "select name from sqlite_master")) {
        store::check(sqlite3_exec(State::pdb, ("select * from " + table).c_str(), appendRow, &dump, nullptr));
    }
    return dump;
}

std::vector<std::string> contradictions() {
    Audit audit;
    audit.save();
    audit.belongings();
    audit.progress();
    audit.host();
    audit.bars();
    return audit.findings;
}

}  // namespace robustness
