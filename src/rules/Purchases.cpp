/*
 * Turns payment answers into gold and diamonds and passes each result to a waiting screen through
 * a one-place mailbox held in GlobalSchedule. requestPurchase clears the mailbox,
 * receivePurchaseAnswer credits the pack and then posts the result, and collectPurchaseAnswer
 * reads and clears it, so an answer is handed out once. The second payment path credits by code
 * and leaves the mailbox alone.
 */
#include "rules/Purchases.h"

#include <algorithm>
#include <array>

#include "rules/Wallet.h"
#include "shell/GlobalSchedule.h"
#include "shell/SettingKeys.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/bridge/PayCodes.h"
#include "shell/bridge/networkUtil.h"
#include "shell/store/Database.h"

namespace rules {
namespace {

using game::GlobalSchedule;
using game::Money;

// Gold and diamonds at index pack number minus one, so the order must follow the Pack enum.
// Starter is number 5 and finds entry 4: 50000 gold and 100 diamonds.
constexpr std::array<Money, game::PurchaseCount> Contents{
    {{0, 300}, {0, 120}, {0, 50}, {0, 20}, {50000, 100}, {100000, 500}, {1000, 10}, {50000, 240}}};

struct PayHelperPack {
    std::string_view code;
    int diamonds;
};

constexpr std::array<PayHelperPack, 4> PayHelperPacks{{{"001", 20}, {"002", 40}, {"003", 120}, {"004", 450}}};

void credit(Money contents) {
    store::transaction([&] {
        earn(contents);
        GlobalSchedule::giftsNumUpdate();
    });
}

/// Most gift packs stop being offered once they are bought.
void rememberBought(Pack pack) {
    // Rescue and the four diamond packs match no branch and leave no record.
    if (pack == Pack::Starter) {
        GlobalSchedule::setleng(game::setting::StarterPackBought, 1);
        GlobalSchedule::isxhlibao = 1;
    } else if (pack == Pack::Value) {
        GlobalSchedule::setleng(game::setting::ValuePackBought, 1);
        GlobalSchedule::isChaozhilibao = 1;
    } else if (pack == Pack::Hero) {
        GlobalSchedule::setleng(game::setting::HeroPackBought, 1);
        GlobalSchedule::is12Lingqu = true;
    }
}

void emptyMailbox() {
    GlobalSchedule::listenMoneyUpdate = 0;
    GlobalSchedule::isSuccessMoneyUpdate = false;
}

}  // namespace

Money contentsOf(Pack pack) {
    return Contents.at(static_cast<int>(pack) - 1);
}

void requestPurchase(Pack pack) {
    const int number = static_cast<int>(pack);
    // Emptied before the request goes out, so that an answer left from an earlier purchase can't
    // be taken for this one's.
    emptyMailbox();
    game::DataSynchroniz::buyMoneyInterface(number, game::productCode(number));
}

void receivePurchaseAnswer(int purchaseNumber, int result) {
    // Tested before the cast below, because contentsOf throws on a number outside its table.
    if (result == game::PaymentMade && !game::isPurchase(purchaseNumber)) result = game::PaymentFailed;
    if (result == game::PaymentMade) {
        const auto pack = static_cast<Pack>(purchaseNumber);
        credit(contentsOf(pack));
        rememberBought(pack);
        game::networkUtil::buyMoneySuccess(purchaseNumber);
    }
    // Comes after the credit, so the money is already there when a screen finds the answer.
    // Failures are posted too.
    GlobalSchedule::updateListenMoney(purchaseNumber, result);
}

std::optional<PurchaseAnswer> collectPurchaseAnswer() {
    if (GlobalSchedule::listenMoneyUpdate != 1) return std::nullopt;
    PurchaseAnswer answer{GlobalSchedule::isSuccessMoneyUpdate, {}};
    // The pack number is looked at for paid answers only, as a failed one may name no pack.
    if (answer.paid) answer.credited = contentsOf(static_cast<Pack>(GlobalSchedule::listenMoneyUpdateNumberInt));
    emptyMailbox();
    return answer;
}

void receivePayHelperAnswer(std::string_view code, std::string_view status) {
    const auto pack = std::ranges::find(PayHelperPacks, code, &PayHelperPack::code);
    // An unknown code credits nothing, even with "success"; "002" credits 40 diamonds.
    if (status == "success" && pack != PayHelperPacks.end()) credit({0, pack->diamonds});
}

}  // namespace rules
