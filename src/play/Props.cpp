// The hammer and the colour change: arming, using and buying them.
#include "board/Props.h"

#include "play/OperateMainLayer.h"
#include "rules/Wallet.h"
#include "shop/BuyProp.h"

namespace game {
namespace {

using namespace play;

/// What analytics is told of a prop, in a numbered level and in city play.
template <class Code>
Code codeOf(Prop prop, bool numberedLevel) {
    // Gives 0 for the hammer and 1 for the colour change in a numbered level, and 2 and 3
    // otherwise. `Code` must number its values in that order.
    return static_cast<Code>((numberedLevel ? 0 : 2) + (prop == Prop::Hammer ? 0 : 1));
}

}  // namespace

// A locked prop only tells when it opens, and one that has run out leads to the shop. The guide
// hears of the prop only when it is really armed.
void OperateMainLayer::propCallback(Prop prop) {
    if (!checkUnlocked(prop)) return;
    if (level_.count(prop) <= 0) return open(make<BuyProp>(*this, descriptor_.startMode, prop));
    guide.propArmed();
    arm(prop);
}

/// Sells only what can be used here, so it asks what the prop's own button asks.
void OperateMainLayer::buyPropCallback(Prop prop) {
    if (!checkUnlocked(prop)) return;
    open(make<BuyProp>(*this, descriptor_.startMode, prop), entrance::Quick);
}

bool OperateMainLayer::checkUnlocked(Prop prop) {
    if (board::isUnlocked(prop, GlobalSchedule::highestLevelPassed())) return true;
    showLocked(board::levelToUnlock(prop));
    return false;
}

// `number` is the prop's enum value. Nothing is given unless the price could be paid, and the
// balance is read after the payment, so the report carries what is left.
void OperateMainLayer::excuteBuyProp(int number, int amount) {
    const Price price = isNumberedLevel() ? rules::diamonds(amount) : rules::gold(amount);
    if (!rules::spend(price)) return;
    const auto prop = static_cast<Prop>(number);
    ++level_.count(prop);
    (*hud_)[prop].refresh();
    showSpent(price);
    networkUtil::payMondy(codeOf<networkUtil::Movement>(prop, isNumberedLevel()), amount,
                          GlobalSchedule::balance(price.currency));
}

// An empty `prop` disarms. The highlights follow `armed_` here, so change it through this method.
void OperateMainLayer::arm(std::optional<Prop> prop) {
    armed_ = prop;
    hud_->showArmed(prop);
    if (picker_->cell()) picker_->setVisiblePropMenu();
}

// Needs an armed prop. The report comes a second later and so takes its own copy: a hammer blow
// lasts 0.5 s and has emptied `armed_` by then.
void OperateMainLayer::useArmedProp(Coord cell) {
    after(1s, [this, prop = *armed_] { checkProp(prop); });
    if (armed_ == Prop::Hammer) return strike(cell);
    picker_->propMenu(cell);
}

// The hammer is spent only as the blow lands. `moveRunning_` is set at once, so that
// `waitsForMove` is false during the swing. The square then goes the way of a chain, one cell
// long.
void OperateMainLayer::strike(Coord cell) {
    const auto hammerAnimateDone = [this, cell] {
        --level_.hammerCount;
        (*hud_)[Prop::Hammer].refresh();
        arm(std::nullopt);
        removeSquares({cell});
    };
    moveRunning_ = true;
    add(sprite(iconOf(Prop::Hammer)).at(geometry_.point(cell, 1.1, 0.2)).anchor(anchor::BottomRight).z(depth::Effect))
        ->run(sequence(rotateBy(0.3s, 60), rotateBy(0.2s, -100), call(hammerAnimateDone), removeSelf()));
}

void OperateMainLayer::chPropCallback(board::Type colour) {
    // A colour that the guide turns down changes nothing, and the prop stays armed.
    if (!guide.isColourPicked(colour)) return;
    // Read before `arm` below, which acts on the picker while it holds a cell. `value()` throws if
    // there is none.
    const Coord cell = picker_->cell().value();
    board::useColourChange(level_, cell, colour);
    barrels_[cell].refresh();
    (*hud_)[Prop::ColourChange].refresh();
    arm(std::nullopt);
}

void OperateMainLayer::checkProp(Prop prop) const {
    networkUtil::runEvent(networkUtil::Event::PropUsed, static_cast<int>(prop), static_cast<int>(descriptor_.startMode),
                          descriptor_.targetId);
    networkUtil::buyProp(codeOf<networkUtil::PropUse>(prop, isNumberedLevel()));
}

}  // namespace game
