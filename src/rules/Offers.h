#pragma once

#include <optional>

namespace rules {

/// What the offer pop-up can show.
enum class Offer {
    SkipLevel = 1,
    CheaperUpgrade = 2,
    CheaperGold = 4,
    FreeGift = 6,
    HeroPack = 7,     ///< on entering the level map
    StarterPack = 8,  ///< after a win
    RescuePack = 9,   ///< after a loss
    ValuePack = 10,   ///< after a win
};

/// Wins take turns: the starter pack, the value pack, nothing. A pack that is bought leaves its turn empty.
/// Every call moves the turn on.
std::optional<Offer> nextOfferAfterWin();

}  // namespace rules
