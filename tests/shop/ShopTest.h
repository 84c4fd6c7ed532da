#pragma once

#include "rules/Wallet.h"
#include "shop/ShopWidgets.h"
#include "support/GameTest.h"

namespace support {

inline constexpr auto MoreGold = "data_img_bar_05_002.png";
inline constexpr auto MoreDiamonds = "data_img_bar_05.png";

/// A player on the level map, whose money must add up at the end.
class ShopTest : public GameTest {
protected:
    ShopTest() { veteran(34).open(game::ScreenId::LevelMap); }
    ~ShopTest() override { expectMoneyAgrees(); }

    static game::Money wallet() { return {game::GlobalSchedule::gold(), game::GlobalSchedule::diamonds()}; }
    static game::BaseLayer& layer() { return *game::BaseLayer::current(); }

    static void setWallet(int gold, int diamonds) {
        save::setMoney(gold, diamonds);
        game::GlobalSchedule::loadPlayerRecord();
        layer().showPurchases();
    }

    static bool sees(std::string_view key) { return seesText(game::message(key)); }
    static std::string giftsBadge() { return layer().bottomBar().badge(game::ScreenId::Gifts).text(); }
};

}  // namespace support
