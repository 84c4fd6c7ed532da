/*
 * Lays out one upgrade's page and fills it from the rules' current state. The constructor builds
 * the fixed parts once, placing them by fractions of the panel picture, and keeps the labels whose
 * content can change. updateLabelString then writes those labels, and has to be called again after
 * a purchase, as nothing here watches the save. The page decides nothing about buying or turning:
 * its buttons only call the handlers it was given.
 */
#include "strategy/upgrades/UpgradePage.h"

#include <fmt/format.h>

#include "rules/Upgrades.h"

namespace game {
namespace {

constexpr auto Panel = "data_img_02_07.png";
constexpr auto Header = "data_img_02_03.png";
constexpr auto Plate = "data_img_02_33.png";
constexpr auto NameSign = "data_img_02_11.png";
constexpr auto NowSign = "data_img_02_10.png";
constexpr auto NextSign = "data_img_02_09.png";
constexpr auto CostStrip = "data_img_02_03_oio.png";
constexpr auto GoldSign = "data_img_02_34.png";
constexpr auto LevelSign = "data_img_02_36.png";
constexpr ButtonArt LeftArrow{"data_img_02_01.png", "data_img_02_01_2.png"};
constexpr ButtonArt RightArrow{"data_img_02_02.png", "data_img_02_02_2.png"};
constexpr ButtonArt UpgradeButton{"data_img_02_05.png", "data_img_02_05_2.png"};
constexpr auto Font = "data/font/fonts1.fnt";
constexpr auto FullyUpgraded = "info5";

constexpr Size StripSize{620, 94};
constexpr double StripCorner = 30;

std::string effectText(Upgrade upgrade, int effect) {
    const std::string key = fmt::format("des{}", static_cast<int>(upgrade));
    // This text takes two numbers, the effect in whole sixties and the rest: 150 gives 2 and 30.
    // The other texts take the effect as it is.
    if (upgrade == Upgrade::LevyTime) return text(UpgradeTexts, key, effect / 60, effect % 60);
    return text(UpgradeTexts, key, effect);
}

/// Adds a strip with a sign and a plate, and returns the label on the plate.
Ref<Label> addStrip(Node& page, Point place, std::string_view sign) {
    // The scale sits on the strip, so the sign, plate and label inside it are placed in the
    // strip's unscaled units, at half its height: 94 / 2 = 47.
    const auto strip = page.add(stretched(art::Strip, StripSize, StripCorner).scale(screen.artScale).at(place));
    const double middle = StripSize.height / 2;
    strip->add(sprite(sign).at(66, middle));
    const auto plate = strip->add(sprite(Plate).at(360, middle));
    // The label is a direct child of the strip, not of the plate: effectRows() finds the strip as
    // the label's parent.
    return strip->add(label("", Font).at(plate->position()));
}

}  // namespace

// The panel is made in the initialiser list because everything else is positioned from it.
UpgradePage::UpgradePage(Upgrade upgrade, const Handlers& handlers) : upgrade_(upgrade), panel_(add(picture(Panel))) {
    addHeader(handlers);
    addStrips();
    addCosts();
    // The button stands between what the upgrade brings and what it costs, and the costs at the panel's foot.
    upgradeButton_ = add(button(UpgradeButton, handlers.upgrade).at(panel_->point(0.5, 0.236)));
    grade_ = add(words("", font::Amount).scale(1.1).at(panel_->point(0.835, 0.24)));
    // Comes last, since it writes to labels that the steps above create.
    updateLabelString();
}

void UpgradePage::addHeader(const Handlers& handlers) {
    const auto header = add(picture(Header).at(panel_->point(0.5, 0.805)));
    const auto illustration = add(picture(illustrationOf(upgrade_)).at(header->position()));
    const auto badge = add(picture(art::Badge).scale(1.15).at(illustration->point(1, 0.97)));
    openGrades_ = add(words("", font::Count).scale(1.1).at(badge->position()));
    add(button(LeftArrow, handlers.left).at(panel_->point(0.115, 0.805)));
    rightArrow_ = add(button(RightArrow, handlers.right).at(panel_->point(0.885, 0.805)));
}

void UpgradePage::addStrips() {
    const auto name = addStrip(*this, panel_->point(0.5, 0.585), NameSign);
    name->setText(text(UpgradeTexts, fmt::format("key{}", static_cast<int>(upgrade_))));
    name->setScale(1.35);
    // addStrip returns the label, so the strip itself is picked up as the newest child. This must
    // happen before anything else is added to the page.
    nameStrip_ = children().back();
    effect_ = addStrip(*this, panel_->point(0.5, 0.472), NowSign);
    nextEffect_ = addStrip(*this, panel_->point(0.5, 0.359), NextSign);
}

void UpgradePage::addCosts() {
    costStrip_ = add(picture(CostStrip).at(panel_->point(0.5, 0.119)));
    // `across` is a fraction of the cost strip's width. Icon and number are anchored on their
    // left, so a longer number grows to the right and keeps its 8 units of distance from the icon.
    const auto addCost = [this](std::string_view sign, double across) {
        const auto icon = add(picture(sign).anchor(anchor::Left).at(costStrip_->point(across, 0.5)));
        return add(words("", font::Amount).anchor(anchor::Left).at(icon->point(1, 0.5) + Point(8, 0)));
    };
    gold_ = addCost(GoldSign, 0.03);
    diamonds_ = addCost(art::Diamond, 0.42);
    level_ = addCost(LevelSign, 0.68);
}

void UpgradePage::updateLabelString() {
    const rules::UpgradeState state = rules::upgradeState(upgrade_);
    // At the top grade there is no next one, and a default grade stands in so that the cost and
    // level labels can still be written. The effect row checks state.next itself, to show the
    // closing text instead.
    const store::UpgradeGrade next = state.next.value_or(store::UpgradeGrade{});
    openGrades_->setNumber(state.openGrades);
    effect_->setText(effectText(upgrade_, state.current.effect));
    nextEffect_->setText(state.next ? effectText(upgrade_, next.effect) : text(UpgradeTexts, FullyUpgraded));
    gold_->setNumber(next.cost.gold);
    diamonds_->setNumber(next.cost.diamonds);
    level_->setNumber(next.level);
    // Grade 3 of 10 reads "3/10".
    grade_->setText(fmt::format("{}/{}", state.current.grade, state.topGrade));
}

}  // namespace game
