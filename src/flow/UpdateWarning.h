#pragma once

#include "ui/BaseDialog.h"
#include "ui/Delegates.h"

namespace game {

/// The notice of the upgrade grades that passing a level has unlocked.
class UpdateWarning : public BaseDialog {
public:
    UpdateWarning(UpdateWarningDelegate& delegate, int level);

private:
    void explain(const Node& line);
};

}  // namespace game
