/*
 * Ties the abstract routes to the concrete screens and dialogs, so that code which opens one needs
 * only the route and not the header of its class. Nothing is built while the table is made: each
 * entry is a function that makes its scene or dialog when it is called.
 */
#include "app/RouteTable.h"

#include "app/SettingLayer.h"
#include "flow/LevelLayer.h"
#include "play/OperateMainLayer.h"
#include "shell/TeamLimits.h"
#include "shop/BuyDiamond.h"
#include "shop/BuyExperience.h"
#include "shop/BuyMoney.h"
#include "shop/GiftsLayer.h"
#include "shop/PopDialog.h"
#include "strategy/cities/SelectCityLayer.h"
#include "strategy/exploration/ProbeCityLayer.h"
#include "strategy/guards/GuardManageLayer.h"
#include "strategy/guards/GuardSelectDialog.h"
#include "strategy/help/ListTech.h"
#include "strategy/upgrades/UpgradeLayer.h"

namespace game {
namespace {

// Lists the screens without a default, so a compiler that checks switches over enums can point out
// a new ScreenId that has no case here.
Routes::Scene barScreen(ScreenId id) {
    switch (id) {
        case ScreenId::LevelMap: return LevelLayer::scene();
        case ScreenId::Upgrades: return UpgradeLayer::scene();
        case ScreenId::Cities: return SelectCityLayer::scene();
        case ScreenId::Guards: return GuardManageLayer::scene();
        case ScreenId::Exploration: return ProbeCityLayer::scene();
        case ScreenId::Gifts: return GiftsLayer::scene();
        // Leaves the switch for the return below, which also gives a value for an id outside the
        // enum.
        case ScreenId::Settings: break;
    }
    return SettingLayer::scene();
}

}  // namespace

Routes routeTable() {
    // Designated initialisers have to follow the order in which Routes declares its fields.
    return {
        .barScreen = barScreen,
        .play = OperateMainLayer::scene,
        .diamondOffer = [](BuyDiamondDelegate& opener) { return make<BuyDiamond>(opener); },
        .diamondShop = [](BuyMoneyDelegate& opener) { return make<BuyMoney>(opener); },
        .goldExchange = [](BuyExperienceDelegate& opener,
                           ExchangeReason why) { return make<BuyExperience>(opener, why); },
        .goldOffer = [](PopDialogDelegate& opener) { return make<PopDialog>(opener, rules::Offer::CheaperGold); },

        .help = [](ListTechDialogDelegate& opener, HelpTab tab) { return make<ListTech>(opener, tab); },
        .teamSwap =
            [](GuardSelectDialogDelegate& opener, int replaced, TeamMates others) {
                // Packs the replaced member and the rest of the team into one argument that marks
                // the dialog as a swap.
                return make<GuardSelectDialog>(opener, GuardSelectDialog::TeamSwap{replaced, others});
            },
    };
}

}  // namespace game
