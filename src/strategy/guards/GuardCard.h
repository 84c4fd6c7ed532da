#pragma once

#include "shell/store/Guards.h"
#include "ui/Widgets.h"

namespace game {

/// Such as "7/10".
std::string strengthText(int strength);

/// An owned guard on the guard screen.
class GuardCard : public Node {
public:
    struct Handlers {
        std::function<void()> refill;
        std::function<void()> skills;
        std::function<void()> dismiss;
    };

    GuardCard(const store::Guard& guard, const Handlers& handlers);

    /// Shows grade, ability, experience and value as the save has them now.
    void showFigures();
    /// Shows the strength and the wait for its next point, which the Java side keeps.
    void updateTime();
    /// The skills and dismiss buttons.
    void setButtonsVisible(bool visible);

    const store::Guard& guard() const { return guard_; }
    const Sprite& face() const { return *portrait_; }
    /// The value with its coin, on the screen.
    Rect valueBox() const;
    MenuItem& skillsButton() const { return *skills_; }
    MenuItem& dismissButton() const { return *dismiss_; }

private:
    void addFigures();

    store::Guard guard_;
    Ref<Sprite> portrait_;
    Ref<Sprite> ground_;
    Ref<Label> grade_;
    Ref<Label> ability_;
    Ref<Label> value_;
    Ref<ProgressTimer> experience_;
    Ref<Label> strength_;
    Ref<Label> countdown_;
    Ref<MenuItem> refill_;
    Ref<MenuItem> skills_;
    Ref<MenuItem> dismiss_;
};

/// A place for a guard that is still locked. The whole card is a button.
class LockedCard : public Node {
public:
    explicit LockedCard(std::function<void()> onTap);
};

}  // namespace game
