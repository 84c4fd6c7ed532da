#pragma once

#include "shell/store/Tasks.h"
#include "ui/Widgets.h"

namespace game {

/// The right side of a city's card: its pending task, the rewards, and the two ways of doing it.
class TaskBoard : public Node {
public:
    /// In the card's coordinates: the panel hangs from `topRight`, and the buttons stand at the height `floor`.
    TaskBoard(Point topRight, double floor, std::function<void()> onBegin, std::function<void()> onAuto);

    void setViewTask(const store::Task& task);
    /// Fills the bar on the auto-task button.
    void showAbility(int ability, int needed);

    const Ref<Sprite>& taskPicture() const { return picture_; }
    MenuItem& beginButton() const { return *begin_; }
    MenuItem& autoButton() const { return *auto_; }
    /// On the screen: the panel with the rewards below it.
    Rect taskBox() const;

private:
    Ref<Label> addReward(std::string_view icon, Point left);

    Ref<Sprite> panel_;
    Ref<Sprite> picture_;
    Ref<Label> minxin_;
    Ref<Label> jingyan_;
    Ref<MenuItem> begin_;
    Ref<MenuItem> auto_;
    Ref<Sprite> abilityBar_;
};

}  // namespace game
