/*
 * Sells boosters and changes their stock, which `GlobalSchedule` keeps. Each change runs inside a
 * store transaction, so a purchase joins payment and stock in one step.
 */
#include "rules/Boosters.h"

#include "rules/Wallet.h"
#include "shell/GlobalSchedule.h"
#include "shell/store/Database.h"

namespace rules {

using game::Booster;
using game::GlobalSchedule;

game::Price boosterPrice(Booster booster) {
    constexpr std::array Prices{diamonds(8), diamonds(10), diamonds(15)};
    // Prices stand in `indexOf` order; `at` throws for an index beyond them.
    return Prices.at(indexOf(booster));
}

bool buyBooster(Booster booster) {
    return store::transaction([&] {
        if (!spend(boosterPrice(booster))) return false;
        GlobalSchedule::saveForeverProp(booster, 1);
        return true;
    });
}

void changeBoosterStocks(const game::BoosterFlags& boosters, int delta) {
    store::transaction([&] {
        for (const Booster booster : game::Boosters) {
            if (boosters[indexOf(booster)]) GlobalSchedule::saveForeverProp(booster, delta);
        }
    });
}

}  // namespace rules
