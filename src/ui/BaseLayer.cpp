/*
 * Builds the parts that screens share and keeps their figures up to date. A bare screen has no
 * bars, so the methods that may run on either kind test `bars_` first; `betweenBars`,
 * `setBarsEnabled` and `leadTo` do not, and need a screen built with an id. Changes of balance
 * pass through `updateMoneyOrExperienceOrDiamond` to `showSigns`, which refreshes the top bar, the
 * gifts badge and the subclass's own signs.
 */
#include "ui/BaseLayer.h"

#include "engine/Director.h"
#include "engine/Services.h"
#include "shell/Random.h"
#include "shell/bridge/DataSynchroniz.h"

namespace game {
namespace {

constexpr ToastStyle PlacedToast{font::Message, {40, 20}, 1.4s};
constexpr ToastStyle CentredToast{font::Message, {60, 40}, 1.9s};
constexpr Entrance FromTopBar = entrance::Drop.atZ(50000);
constexpr Colour Shade = black(180);
constexpr int HeadMenuZ = 2000;
constexpr Seconds BadgeRefresh = 4s;
constexpr auto OpensAtLevel = "info3";

int readyCityCount() {
    int ready = 0;
    for (int city = 0; city < GlobalSchedule::cityCount; ++city) {
        // A city counts when its flag is 1 and its time has run out: a time of 0 counts, a time of
        // 1 does not.
        if (GlobalSchedule::zhengshouArray2[city] == 1 && DataSynchroniz::getCityTime(city) < 1) ++ready;
    }
    return ready;
}

}  // namespace

BaseLayer* BaseLayer::current() {
    const auto& scene = director().runningScene();
    // Looks at the scene's first child alone, so a screen must be added before its siblings. The
    // cast gives null if that child is no `BaseLayer`.
    return scene ? dynamic_cast<BaseLayer*>(scene->children().front().get()) : nullptr;
}

BaseLayer::BaseLayer()
    : CommonLayer({PlacedToast, CentredToast}), ShopDoor(static_cast<CommonLayer&>(*this), entrance::DropInFront) {
    seedRandomFromClock();
}

BaseLayer::BaseLayer(ScreenId id) : BaseLayer() {
    initBg();
    // Must exist before the bars are built, because the top bar is handed this menu.
    headMenu = add(make<Menu>().z(HeadMenuZ));
    const auto buyExperienceCallBack = [this] { runBuyMoney(ExchangeReason::Asked, FromTopBar); };
    const auto buyMoneyCallBack = [this] { openDiamondShop(FromTopBar); };
    // The bars are built as a temporary and then moved into the optional. The callbacks therefore
    // capture the screen, whose address stays the same, and not a bar.
    bars_.emplace(Bars{id, TopBar(*this, *headMenu, buyExperienceCallBack, buyMoneyCallBack),
                       BottomBar(*this, id, [this](ScreenId tapped) { relaseSceneCallBack(tapped); })});
    // The badge setters do nothing until `bars_` is filled, so they come after it. `showSigns`
    // would not do here: during construction its virtual call cannot reach a subclass's override.
    setUpdateNum();
    setUpdateGiftsNum();
    _baseUpdate1();
    // City times run out without any event to announce it, so this badge is polled.
    every(BadgeRefresh, [this] { _baseUpdate1(); });
}

void BaseLayer::initBg() {
    add(backdrop().z(BackgroundZ));
}

void BaseLayer::dimBackground() {
    add(make<ColourLayer>(Shade));
}

void BaseLayer::onEnterTransitionDidFinish() {
    showSigns();
    if (bars_) playMusic(sound::MenuMusic);
}

void BaseLayer::keepClear(Spotlight& spotlight) const {
    if (!bars_) return;
    spotlight.keepClearOf(bars_->top.barPicture());
    spotlight.keepClearOf(bars_->bottom.barPicture());
}

Rect BaseLayer::betweenBars() const {
    const double bottom = screen.bottom + bars_->bottom.height();
    // The last value is a height. With the screen from 0 to 800, a bottom bar of 100 and a top bar
    // of 80, the room starts at 100 and is 800 - 80 - 100 = 620 high.
    return {screen.left, bottom, screen.right, screen.top - bars_->top.height() - bottom};
}

void BaseLayer::relaseSceneCallBack(ScreenId id) {
    // Locked buttons still take taps, and this is where such a tap turns into the toast.
    isOpen(id) ? goTo(id, ScreenFade) : showLocked(levelThatOpens(id));
}

void BaseLayer::showLocked(int levelToPass) {
    alertPrompt2(text(texts::Alerts, OpensAtLevel, levelToPass));
}

void BaseLayer::keyBackClicked() {
    if (bars_ && bars_->backKey && bars_->currentScene != ScreenId::Settings) goTo(ScreenId::Settings, ScreenFade);
}

void BaseLayer::setBarsEnabled(bool enabled) {
    headMenu->setEnabled(enabled);
    bars_->bottom.setEnabled(enabled);
    bars_->backKey = enabled;
}

void BaseLayer::leadTo(ScreenId id, int caption) {
    // With the target still locked there is nothing to lead to, so the bars are given back and the
    // player is not stuck.
    if (!isOpen(id)) return setBarsEnabled(true);
    // Must precede `enableOnly`: it switches off the whole bottom bar, including the button that
    // is about to be enabled.
    setBarsEnabled(false);
    bottomBar().enableOnly(id);
    spotlight().showTargetx(bottomBar().item(id), caption);
}

void BaseLayer::runAlertDialog(Alert alert, int first, int second) {
    open(make<alertDialog>(*this, alert, first, second));
}

void BaseLayer::updateMoneyOrExperienceOrDiamond(Currency currency, int delta) {
    // One transaction may report both currencies, one of them with 0; that one shows no change but
    // still refreshes the signs.
    if (bars_ && delta != 0) bars_->top.showChange(currency, delta);
    showSigns();
}

void BaseLayer::useDiamond(int diamonds) {
    updateMoneyOrExperienceOrDiamond(Currency::Diamonds, -diamonds);
    if (bars_) bars_->top.useRunDiamond();
}

void BaseLayer::showSigns() {
    if (bars_) bars_->top.refresh();
    setUpdateGiftsNum();
    showOwnSigns();
}

void BaseLayer::setUpdateNum() {
    if (bars_) bottomBar().setBadge(ScreenId::Upgrades, GlobalSchedule::updateGradeNum);
}

void BaseLayer::setUpdateGiftsNum() {
    if (bars_) bottomBar().setBadge(ScreenId::Gifts, GlobalSchedule::giftsNum);
}

void BaseLayer::_baseUpdate1() {
    // While the cities are locked the count is forced to 0, whatever the schedule holds.
    if (bars_) bottomBar().setBadge(ScreenId::Cities, isOpen(ScreenId::Cities) ? readyCityCount() : 0);
}

}  // namespace game
