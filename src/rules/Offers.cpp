/*
 * Rotates through three turns kept in `GlobalSchedule` and returns a pack only while its flag is
 * 0.
 */
#include "rules/Offers.h"

#include "shell/GlobalSchedule.h"

namespace rules {

std::optional<Offer> nextOfferAfterWin() {
    using game::GlobalSchedule;
    enum Turn { Starter, Value, Rest, TurnCount };

    const int turn = GlobalSchedule::isXinshoulibao;
    // Moved on before the checks, so empty turns pass too: 0, 1, 2, then 0.
    GlobalSchedule::isXinshoulibao = (turn + 1) % TurnCount;
    if (turn == Starter && GlobalSchedule::isxhlibao == 0) return Offer::StarterPack;
    if (turn == Value && GlobalSchedule::isChaozhilibao == 0) return Offer::ValuePack;
    return std::nullopt;
}

}  // namespace rules
