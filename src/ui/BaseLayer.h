#pragma once

#include "ui/BottomBar.h"
#include "ui/ShopDoor.h"
#include "ui/TopBar.h"
#include "ui/alertDialog.h"

namespace game {

/// The base of every screen. A subclass builds itself in its constructor. To hear of taps beside its buttons it
/// calls `listenForTouches` and overrides `ccTouchBegan`.
class BaseLayer : public CommonLayer, public ShopDoor, public alertDialogDelegate {
public:
    /// The screen on stage, or null when the running scene has none.
    static BaseLayer* current();

    void runAlertDialog(Alert alert, int first = 0, int second = 0);
    void runBuyDialog() override { ShopDoor::runBuyDialog(); }
    void runBuyExperienceDialog() override { runBuyMoney(ExchangeReason::ShortOfGold, entrance::DropInFront); }

    /// Shows a change that the wallet has made, and then `showSigns`. Without a top bar there is no change to show.
    void updateMoneyOrExperienceOrDiamond(Currency currency, int delta) override;
    /// Shows that this many diamonds were spent, with one flying off.
    void useDiamond(int diamonds);

    /// Shows again all that a purchase, a claim or a settlement may have changed: the balances, the gifts badge and the
    /// screen's own signs. A purchase may be credited at any moment and on any screen, so this runs when its answer
    /// arrives and when a screen appears, as well as with every change that is shown.
    void showSigns();

    // The badges of the upgrades, the gifts and the cities.
    void setUpdateNum();
    void setUpdateGiftsNum();
    void _baseUpdate1();

    /// Only a screen of the bottom bar has these.
    bool hasBars() const { return bars_.has_value(); }
    const TopBar& headBar() const { return bars_->top; }
    BottomBar& bottomBar() { return bars_->bottom; }

    void keyBackClicked() override;

protected:
    static constexpr int BackgroundZ = -1000;

    /// A bare screen.
    BaseLayer();
    /// A screen of the bottom bar, with the background, both bars, the back key and the music.
    explicit BaseLayer(ScreenId id);

    void initBg();
    /// Darkens the background behind a screen's cards.
    void dimBackground();
    void onEnterTransitionDidFinish() override;
    /// The marks and counts of the screen itself that follow the wallet and the gifts; see `showSigns`.
    virtual void showOwnSigns() {}
    /// The bars: their figures stay in view.
    void keepClear(Spotlight& spotlight) const override;

    /// The toast for something that opens once the player has passed this level.
    void showLocked(int levelToPass);

    /// The room between the bars.
    Rect betweenBars() const;
    /// Switches `headMenu`, the bottom bar and the back key off, or on again.
    void setBarsEnabled(bool enabled);
    /// A tutorial step: of the bars only this screen's button takes a tap, and the spotlight is on it.
    void leadTo(ScreenId id, int caption);

    /// The menu of the top bar, in which a screen may put buttons of its own.
    Ref<Menu> headMenu;

private:
    struct Bars {
        ScreenId currentScene;
        TopBar top;
        BottomBar bottom;
        bool backKey = true;
    };

    void relaseSceneCallBack(ScreenId id);

    std::optional<Bars> bars_;
};

}  // namespace game
