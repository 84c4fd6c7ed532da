#pragma once

#include <array>

#include "rules/Wallet.h"
#include "shell/store/Levels.h"

/// The fixed prices that a dialog shows and a screen charges.
namespace rules {

/// Of an extra city slot, a city position or a guard row.
inline constexpr game::Price UnlockPrice = diamonds(10);

/// The gold exchange: small, then large.
inline constexpr std::array<Exchange, 2> Exchanges{{{100, 50000}, {400, 250000}}};
/// The same gold at the price of the special offer.
inline constexpr std::array<Exchange, 2> OfferedExchanges{{{70, 50000}, {280, 250000}}};

/// Props bought during a game cost diamonds in a numbered level and gold in city play.
constexpr game::Price hammerPrice(bool numberedLevel) {
    return numberedLevel ? diamonds(6) : gold(1500);
}

constexpr game::Price colourChangePrice(bool numberedLevel) {
    return numberedLevel ? diamonds(8) : gold(2000);
}

/// What lets a lost task or battle go on.
struct MoreMoves {
    int moves;
    game::Price price;
};

inline constexpr MoreMoves FiveMoreMoves{5, gold(5000)};
inline constexpr MoreMoves TenMoreMoves{10, gold(9000)};

/// Of passing a level without winning it.
constexpr game::Price getDiamond(int level) {
    constexpr int FirstBandEnd = 10;
    constexpr int BandLength = 30;
    if (level <= FirstBandEnd || level > store::LevelCount) return diamonds(10);
    return diamonds(20 + 10 * ((level - FirstBandEnd - 1) / BandLength));
}

}  // namespace rules
