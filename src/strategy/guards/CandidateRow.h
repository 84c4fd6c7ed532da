#pragma once

#include "shell/store/Guards.h"
#include "ui/Widgets.h"

namespace game {

/// A guard who can be chosen: portrait, figures, skills and the button that chooses.
class CandidateRow : public Node {
public:
    CandidateRow(const store::Guard& guard, ButtonArt choice, std::function<void()> onChoose);

    MenuItem& chooseButton() const { return *chooseButton_; }

private:
    void addFigures(const store::Guard& guard, const Node& frame);
    void addSkills(int guardId, const Node& frame);

    Ref<MenuItem> chooseButton_;
};

}  // namespace game
