/*
 * Shows one question or notice, looked up in a table that gives each alert its texts, its button
 * and the opener's method to call. The constructor builds the panel and words the message from the
 * first value; the second goes unused until the player confirms. Confirming passes both values
 * through the table's function to the delegate, then closes. The dialog keeps a plain reference to
 * that delegate, which must outlive it.
 */
#include "ui/alertDialog.h"

#include <fmt/core.h>

#include "rules/Prices.h"

namespace game {
namespace {

constexpr auto Title = "data_img_97_12.png";
constexpr auto Knight = "knight5_1.png";
constexpr ButtonArt GetMore{"data_img_14_08_jlo3.png", "data_img_14_08_jlo3_2.png"};
constexpr int UnlockPrice = rules::UnlockPrice.amount;

using Opener = alertDialogDelegate;

/// Which numbers go into the first text's "%d".
enum class Numbers { First, PriceThenFirst };

// One row of the table. What a row leaves out keeps its default: no action on confirming, the
// first value in the text and the usual button. Unused keys stay empty and are skipped.
struct Kind {
    Alert alert;
    std::array<std::string_view, 3> keys;  ///< of its lines
    void (*confirm)(Opener&, int first, int second) = [](Opener&, int, int) {};
    Numbers numbers = Numbers::First;
    ButtonArt confirmButton = art::Ok;
};

void unlock(Opener& opener, int id, int) {
    opener.openLockConfirm(id);
}

// Alerts carry the diamonds first, but confirmBuy takes the id first, so the two change places
// here.
void buy(Opener& opener, int diamonds, int id) {
    opener.confirmBuy(id, diamonds);
}

// Here `diamonds` is what the player has, not a price. Having exactly UnlockPrice is enough; one
// less leads to the offer to buy.
void unlockPosition(Opener& opener, int diamonds, int position) {
    diamonds >= UnlockPrice ? opener.openLockCallBack(position) : opener.openLockBuyCallBack(position);
}

// Turns a delegate's method without arguments into a plain function of the shape that
// Kind::confirm needs, dropping both values.
template <void (Opener::*Act)()>
void just(Opener& opener, int, int) {
    (opener.*Act)();
}

// Likewise for a method that takes the second value, such as a city, a guard or a position.
template <void (Opener::*Act)(int)>
void withSecond(Opener& opener, int, int second) {
    (opener.*Act)(second);
}

// Rows are found by their alert, so their order is free, but a new Alert needs a row before it can
// be shown. Two alerts may share a text and still differ in action, as DiscardFoundCity and
// EmptyPosition do with "key23".
const Kind Kinds[] = {
    {Alert::GoldMissing, {"key3", "key4", "key5"}, just<&Opener::runBuyExperienceDialog>, Numbers::First, GetMore},
    {Alert::DiamondsMissing, {"key6"}, just<&Opener::runBuyDialog>, Numbers::First, GetMore},
    {Alert::NoGoodwill, {"key1", "key2"}},
    {Alert::UnlockCitySlot, {"key7"}, unlock, Numbers::PriceThenFirst},
    {Alert::DismissGuard, {"key8", "key8_1"}, [](Opener& opener, int gold, int id) { opener.refreshData(id, gold); }},
    {Alert::UnlockGuardPlace, {"key9"}, unlock, Numbers::PriceThenFirst},
    {Alert::RestartLevel, {"key10"}, just<&Opener::_resatPauseGame>},
    {Alert::LeaveLevel, {"key11"}, just<&Opener::_backlevel>},
    {Alert::EndCooldown, {"key12"}, buy},
    {Alert::RefillStrength, {"key13", "key13_1"}, buy},
    {Alert::GiveUpCity, {"key14"}, withSecond<&Opener::backRemoveCity>},
    {Alert::GuardsTooWeak, {"key15"}},
    {Alert::NoRoomForRecruits, {"key16"}, just<&Opener::relaseToGM>},
    {Alert::DiscardFoundCity, {"key23"}, just<&Opener::clearCity>},
    {Alert::FoundCityWaits, {"key24"}},
    {Alert::NoOpenPosition, {"key25"}},
    {Alert::AllPositionsTaken, {"key26"}},
    {Alert::UnlockPosition, {"key27"}, unlockPosition, Numbers::PriceThenFirst},
    {Alert::EmptyPosition, {"key23"}, withSecond<&Opener::clearCity3>},
    {Alert::PlayCurrentLevel,
     {"key61"},
     [](Opener& opener, int level, int) { opener.popupWrning(level); },
     Numbers::First,
     {art::Ok.normal}},
    {Alert::GuardExhausted, {"key69"}, withSecond<&Opener::relaseToGM2>},
    {Alert::NoRoomToProbe, {"key71"}, just<&Opener::relaseToGM>},
};

const Kind& kindOf(Alert alert) {
    // Dereferences the search result directly, relying on the alert having a row.
    return *std::ranges::find(Kinds, alert, &Kind::alert);
}

std::string wording(const Kind& kind, int first) {
    // Passing `first` twice gives a text with two places the same number in both. With the price,
    // the order is fixed: UnlockPrice goes into the first place and `first` into the second.
    std::string all = kind.numbers == Numbers::PriceThenFirst ? message(kind.keys[0], UnlockPrice, first)
                                                              : message(kind.keys[0], first, first);
    // The "◆" is a gap that addMessage() later fills with an icon, so a strength refill reads as
    // one run of text with a diamond inside, while other texts go on separate lines.
    const auto joint = kind.alert == Alert::RefillStrength ? " ◆ " : "\n";
    for (const auto key : {kind.keys[1], kind.keys[2]}) {
        if (!key.empty()) all += joint + message(key);
    }
    // Dismissing a guard for 40 gold ends the text with " ◆ +40", where the gap becomes a coin.
    return kind.alert == Alert::DismissGuard ? fmt::format("{} ◆ +{}", all, first) : all;
}

}  // namespace

alertDialog::alertDialog(alertDialogDelegate& delegate, Alert alert, int first, int second)
    : delegate_(delegate), alert_(alert), first_(first), second_(second) {
    const auto panel = add(picture(art::Panel).at(screen.centre).z(1));
    add(picture(Knight).anchor(anchor::Bottom).at(panel->point(0.8, 0.95)));
    add(picture(Title).at(panel->point(0.5, 1)).z(2));
    // The inset's box is the room for the text, so the inset is added first.
    addMessage(add(picture(art::Inset).at(screen.centre + Point(0, 20)).z(2))->box());

    const auto confirm = dialogMenu->add(button(kindOf(alert).confirmButton, [this] { confirmMenuCallback(); })
                                             .scale(0.9)
                                             .anchor(anchor::BottomLeft)
                                             .at(panel->point(0.08, 0.08)));
    const auto cancel = dialogMenu->add(button(art::Close, [this] { cancelMenuCallback(); })
                                            .scale(0.9)
                                            .anchor(anchor::BottomRight)
                                            .at(panel->point(0.92, 0.08)));

    // While the tutorial teaches dismissing a guard, the player can only confirm.
    if (alert == Alert::DismissGuard && isAtStep(step::Dismissal)) {
        cancel->setEnabled(false);
        // The capture refers to the menu item itself and not to the local `confirm`, which ends
        // with the constructor. The menu holds the item.
        onceArrived([this, &confirm = *confirm] { spotlight().showTarget(confirm, DismissalCaption); });
    }
}

void alertDialog::addMessage(const Rect& room) {
    const Size inside = room.grown(-30 * screen.artScale).size();
    const auto lines =
        add(words(wording(kindOf(alert_), first_), font::Message).scale(1.35).fit(inside).at(room.centre()).z(3));
    // The icon has to suit the gaps that wording() wrote: gold for a dismissal, diamonds
    // elsewhere.
    fillGaps(*lines, alert_ == Alert::DismissGuard ? art::Coin : art::Diamond);
}

void alertDialog::confirmMenuCallback() {
    // The opener acts while the dialog is still there, and closing comes last because the call
    // reads the dialog's members. For alerts that merely tell something, the action is empty and
    // this just closes.
    kindOf(alert_).confirm(delegate_, first_, second_);
    closeLayer();
}

void alertDialog::cancelMenuCallback() {
    // Only the two questions about a level report a refusal, so that the opener can go on with the
    // game. For the others, closing is the whole answer.
    if (alert_ == Alert::RestartLevel || alert_ == Alert::LeaveLevel) delegate_.continueGame();
    closeLayer();
}

}  // namespace game
