#include "app/RouteTable.h"

#include "app/SettingLayer.h"
#include "flow/LevelLayer.h"
#include "shop/BuyDiamond.h"
#include "shop/BuyExperience.h"
#include "shop/BuyMoney.h"
#include "shop/GiftsLayer.h"
#include "shop/PopDialog.h"

namespace game {
namespace {

Routes::Scene barScreen(ScreenId id) {
    switch (id) {
        case ScreenId::LevelMap: return LevelLayer::scene();

        case ScreenId::Upgrades: return nullptr;

        case ScreenId::Cities: return nullptr;

        case ScreenId::Guards: return nullptr;

        case ScreenId::Exploration: return nullptr;

        case ScreenId::Gifts: return GiftsLayer::scene();

        case ScreenId::Settings: break;
    }
    return SettingLayer::scene();
}

}  // namespace

Routes routeTable() {
    return {
        .barScreen = barScreen,

        .play = [](const PlayDescriptor&) { return nullptr; },

        .diamondOffer = [](BuyDiamondDelegate& opener) { return make<BuyDiamond>(opener); },
        .diamondShop = [](BuyMoneyDelegate& opener) { return make<BuyMoney>(opener); },
        .goldExchange = [](BuyExperienceDelegate& opener,
                           ExchangeReason why) { return make<BuyExperience>(opener, why); },
        .goldOffer = [](PopDialogDelegate& opener) { return make<PopDialog>(opener, rules::Offer::CheaperGold); },

        .help = [](ListTechDialogDelegate&, int) { return nullptr; },
        .teamSwap = [](GuardSelectDialogDelegate&, int, std::array<int, 3>) { return nullptr; },
    };
}

}  // namespace game
