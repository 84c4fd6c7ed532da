#pragma once

#include "shell/Upgrade.h"
#include "ui/UpgradeArt.h"
#include "ui/Widgets.h"

namespace game {

inline constexpr auto UpgradeTexts = "data/cFont/mFonts.xml";

/// What one upgrade does now, what its next grade brings and costs, and the buttons to buy it and to turn the page.
class UpgradePage : public Node {
public:
    struct Handlers {
        std::function<void()> left;
        std::function<void()> right;
        std::function<void()> upgrade;
    };

    UpgradePage(Upgrade upgrade, const Handlers& handlers);

    /// Shows the upgrade as the save has it now.
    void updateLabelString();

    /// The picture behind it all, which gives the page its size.
    const Node& panel() const { return *panel_; }
    const Node& nameStrip() const { return *nameStrip_; }
    const Node& costStrip() const { return *costStrip_; }
    /// The rows of what the upgrade does now and at its next grade.
    std::vector<const Node*> effectRows() const { return {effect_->parent(), nextEffect_->parent()}; }
    MenuItem& rightArrow() const { return *rightArrow_; }
    MenuItem& upgradeButton() const { return *upgradeButton_; }

private:
    void addHeader(const Handlers& handlers);
    void addStrips();
    void addCosts();

    Upgrade upgrade_;
    Ref<Sprite> panel_;
    Ref<Label> openGrades_;
    Ref<MenuItem> rightArrow_;
    Ref<Node> nameStrip_;
    Ref<Label> effect_;
    Ref<Label> nextEffect_;
    Ref<Sprite> costStrip_;
    Ref<Label> gold_;
    Ref<Label> diamonds_;
    Ref<Label> level_;
    Ref<MenuItem> upgradeButton_;
    Ref<Label> grade_;
};

}  // namespace game
