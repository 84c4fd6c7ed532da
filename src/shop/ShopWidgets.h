#pragma once

#include <initializer_list>

#include "rules/Purchases.h"
#include "rules/Wallet.h"
#include "ui/Widgets.h"

// What the shop's dialogs and the gifts screen are made of.
namespace game {

namespace art {
inline constexpr auto ShopPanel = "data_img_13_01.png";
inline constexpr auto OfferRow = "data_img_14_13.png";
inline constexpr auto PriceDiamond = "data_img_14_20_8iu.png";
inline constexpr auto GetMark = "data_img_06_24.png";
inline constexpr auto ClaimedStamp = "data_img_14_06_06_032.png";
/// A padlock over "Not yet".
inline constexpr auto NotYetMark = "data_img_14_06_06_033.png";
inline constexpr ButtonArt Buy{"data_img_14_08.png", "data_img_14_09.png"};
inline constexpr ButtonArt PassLevel{"data_img_14_06_06_001.png", "data_img_14_06_06_001_2.png"};
inline constexpr ButtonArt Cancel{"data_img_14_20.png", "data_img_14_21.png"};
}  // namespace art

/// In the order in which they are listed.
inline constexpr std::array DiamondPacks{rules::Pack::Diamonds300, rules::Pack::Diamonds120, rules::Pack::Diamonds50,
                                         rules::Pack::Diamonds20};

/// The pieces side by side, as one node that is anchored at its left.
Draft<Node> lineOf(std::initializer_list<Ref<Node>> pieces);

/// An amount behind the icon of its currency.
Draft<Node> priceTag(Price price);

/// Where a row of the shop has its emblem, and its three lines of text.
Point emblemPlace(const Node& row);
Point linePlace(const Node& row, int line);

/// Indexes `rules::Exchanges` and `rules::OfferedExchanges`.
enum Hoard { SackOfGold, ChestOfGold };

/// Fills a row with the hoard's picture, name and gold, and with the price given.
void describeHoard(Node& layer, const Node& row, Hoard hoard, const Draft<Node>& price);

/// Adds a dialog's row that sells the hoard, with its top at `top`, and returns it.
Ref<Node> addHoardRow(Node& dialog, Menu& menu, Point top, Hoard hoard, const Draft<Node>& price,
                      std::function<void()> onBuy);

}  // namespace game
