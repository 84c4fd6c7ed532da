#pragma once

#include "shop/ShopWidgets.h"
#include "support/GameTest.h"

namespace support {

/// A dialog's opener that has the screen show what is paid.
template <class Delegate>
struct ShowsMoney : Delegate {
    void updateMoneyOrExperienceOrDiamond(game::Currency currency, int delta) override {
        game::BaseLayer::current()->updateMoneyOrExperienceOrDiamond(currency, delta);
    }
};

/// A player on the level map, whose money must add up at the end.
class ShopTest : public GameTest {
protected:
    ShopTest() { veteran(34).open(game::ScreenId::LevelMap); }
    ~ShopTest() override { expectMoneyAgrees(); }

    static game::BaseLayer& layer() { return *game::BaseLayer::current(); }

    static bool sees(std::string_view key) { return seesText(game::message(key)); }
    static std::string giftsBadge() { return layer().bottomBar().badge(game::ScreenId::Gifts).text(); }
};

}  // namespace support
