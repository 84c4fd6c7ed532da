/*
 * Builds the rows in which the shop sells gold: a panel with an emblem, three lines of text beside
 * it and a buy button. `addHoardRow` makes the panel and the button and leaves the contents to
 * `describeHoard`, which places them by fractions of the row's size.
 */
#include "shop/ShopWidgets.h"

#include "rules/Prices.h"

namespace game {
namespace {

constexpr auto DiamondFont = "data/cFont/mNumbers.fnt";
constexpr std::array HoardPictures{"data_img_14_16.png", "data_img_14_15.png"};
constexpr std::array HoardNames{"data_img_06_11.png", "data_img_06_10.png"};
constexpr auto BeforePrice = "price_for.png";
constexpr double PieceGap = 7;
constexpr double LineHeight = 50;

}  // namespace

// Each piece starts where the one before it ended, plus a gap. With an art scale of 1, pieces 30
// and 50 wide stand at 0 and 37; x ends at 94, and taking off the last gap gives a width of 87.
Draft<Node> lineOf(std::initializer_list<Ref<Node>> pieces) {
    const auto line = make<Node>().anchor(anchor::Left);
    const double gap = PieceGap * screen.artScale;
    double x = 0;
    for (const Ref<Node>& piece : pieces) {
        piece->setAnchor(anchor::Left);
        piece->setPosition({x, 0});
        x += line->add(piece)->width() + gap;
    }
    return line.size({x - gap, 0});
}

Draft<Node> priceTag(Price price) {
    if (price.currency == Currency::Gold) return lineOf({picture(art::Coin), words(price.amount, font::Amount)});
    return lineOf({picture(art::PriceDiamond).scale(0.86), words(price.amount, DiamondFont)});
}

Point emblemPlace(const Node& row) {
    return row.point(0.18, 0.5);
}

Point linePlace(const Node& row, int line) {
    return row.point(0.343, 0.5) + Point(0, (2 - line) * LineHeight * screen.artScale);
}

void describeHoard(Node& layer, const Node& row, Hoard hoard, const Draft<Node>& price) {
    layer.add(picture(HoardPictures[hoard]).at(emblemPlace(row)));
    layer.add(picture(HoardNames[hoard]).anchor(anchor::Left).at(linePlace(row, 1)));
    layer.add(priceTag(rules::gold(rules::Exchanges[hoard].gold)).at(linePlace(row, 2)));
    layer.add(lineOf({picture(BeforePrice), price}).at(linePlace(row, 3)));
}

Ref<Node> addHoardRow(Node& dialog, Menu& menu, Point top, Hoard hoard, const Draft<Node>& price,
                      std::function<void()> onBuy) {
    const auto row = dialog.add(picture(art::OfferRow).anchor(anchor::Top).at(top));
    describeHoard(dialog, *row, hoard, price);
    menu.add(button(art::Buy, std::move(onBuy)).scale(0.72).anchor(anchor::Right).at(row->point(0.975, 0.49)));
    return row;
}

}  // namespace game
