#include "app/RouteTable.h"

#include "app/SettingLayer.h"
#include "flow/LevelLayer.h"

namespace game {
namespace {

Routes::Scene barScreen(ScreenId id) {
    switch (id) {
        case ScreenId::LevelMap: return LevelLayer::scene();

        case ScreenId::Upgrades: return nullptr;

        case ScreenId::Cities: return nullptr;

        case ScreenId::Guards: return nullptr;

        case ScreenId::Exploration: return nullptr;

        case ScreenId::Gifts: return nullptr;

        case ScreenId::Settings: break;
    }
    return SettingLayer::scene();
}

}  // namespace

Routes routeTable() {
    return {
        .barScreen = barScreen,

        .play = [](const PlayDescriptor&) { return nullptr; },

        .diamondOffer = [](BuyDiamondDelegate&) { return nullptr; },
        .diamondShop = [](BuyMoneyDelegate&) { return nullptr; },
        .goldExchange = [](BuyExperienceDelegate&, ExchangeReason) { return nullptr; },
        .goldOffer = [](PopDialogDelegate&) { return nullptr; },

        .help = [](ListTechDialogDelegate&, int) { return nullptr; },
        .teamSwap = [](GuardSelectDialogDelegate&, int, std::array<int, 3>) { return nullptr; },
    };
}

}  // namespace game
