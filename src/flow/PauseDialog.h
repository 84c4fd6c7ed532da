#pragma once

#include "ui/BaseDialog.h"
#include "ui/Delegates.h"
#include "ui/PlayDescriptor.h"

namespace game {

/// Holds the music, and offers to continue, restart or leave the game.
class PauseDialog : public BaseDialog {
public:
    PauseDialog(PauseDialogDelegate& delegate, const PlayDescriptor& game);
};

}  // namespace game
