#pragma once

#include "shop/ShopWidgets.h"
#include "ui/BaseLayer.h"

namespace game {

/// The gifts screen: the next level gift, the diamond packs, the gold exchanges, the calendar and the bonus for a
/// first purchase, in one list.
class GiftsLayer : public BaseLayer, public EverydayGiftsDelegate {
public:
    static Ref<Scene> scene() { return sceneOf<GiftsLayer>(); }

    GiftsLayer();

    void setUpdateGiftsNum() override { BaseLayer::setUpdateGiftsNum(); }

private:
    /// The level gift and the mark of the bonus.
    void showOwnSigns() override;

    void listGifts();
    /// Below the last one.
    Ref<MenuItem> addRow(std::string_view face, std::function<void()> onTap);
    void addCalendarRow();
    void addBonusRow();
    void showLevelGift();
    void showBonus();

    void claimLevelGift();
    void buyPack(rules::Pack pack);
    void exchange(Hoard hoard);
    void claimBonus();
    void setMenuEnabeld(bool enabled);

    Ref<Menu> giftsMenu;
    Point nextRowTop_;
    Ref<MenuItem> levelGiftRow_;
    Ref<Node> levelGiftDetails_;
    Ref<MenuItem> bonusRow_;
    Ref<Node> bonusMark_;
};

}  // namespace game
