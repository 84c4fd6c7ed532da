#pragma once

#include "shell/store/Guards.h"
#include "ui/Widgets.h"

namespace game {

/// One guard of the team, with his skills and the buttons to swap him and to look the skills up. Its position is the
/// middle of its upper edge. Add it to a menu.
class TeamRow : public Node {
public:
    struct Buttons {
        std::function<void(int guardId)> swap;
        std::function<void()> help;
    };

    TeamRow(const store::Guard& guard, const Buttons& buttons);

    int guardId() const { return guardId_; }
    /// Another guard drops into the row.
    void welcome(const store::Guard& guard);
    void setButtonsEnabled(bool enabled);

    // What the tutorial points at.
    const Node& strip() const { return *strip_; }
    const Node& swapButton() const { return *swap_; }
    /// Null for a guard without skills.
    const Node* firstSkill() const;

private:
    /// The new guard has landed.
    void backSelectRunAction();
    void showPortrait(const store::Guard& guard);
    void showSkills();
    void setButtonsVisible(bool visible);

    int guardId_ = 0;
    Ref<Sprite> strip_;
    Ref<Node> skills_;
    Ref<Sprite> portrait_;
    Ref<MenuItem> swap_;
    Ref<MenuItem> help_;
};

}  // namespace game
