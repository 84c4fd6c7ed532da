#pragma once

#include "shell/store/Upgrades.h"
#include "ui/BaseDialog.h"
#include "ui/Delegates.h"

namespace game {

/// The notice of the upgrade grades that passing a level has unlocked.
class UpdateWarning : public BaseDialog {
public:
    UpdateWarning(UpdateWarningDelegate& delegate, int level);

private:
    std::vector<Rect> layOut(const std::vector<store::UnlockedGrade>& grades, const std::vector<Ref<Label>>& lines,
                             Point middle);
    void explain(const Rect& line, const Node& title);
};

}  // namespace game
