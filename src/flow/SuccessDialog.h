#pragma once

#include "board/Score.h"
#include "ui/ShopDoor.h"

namespace game {

/// What the result of a numbered level shows. It has been stored already.
struct LevelWin {
    int level = 0;
    int star2 = 0;  ///< the scores that earn two and three stars
    int star3 = 0;
    board::Score score;
    bool medal = false;
    bool skipped = false;  ///< bought on the level map, not played
};

/// The dialog that closes every won game. Its three kinds are in result/; those of city play settle the rewards.
class SuccessDialog : public ShoppingDialog {
public:
    static Ref<SuccessDialog> ofLevel(SuccessDialogDelegate& delegate, const LevelWin& win);
    /// Of a task or a battle won on the board.
    static Ref<SuccessDialog> ofCityPlay(SuccessDialogDelegate& delegate, const PlayDescriptor& game);
    /// Of a task that a city's guards did on their own.
    static Ref<SuccessDialog> ofAutoTask(SuccessDialogDelegate& delegate, int cityId, int taskGrade);

protected:
    explicit SuccessDialog(SuccessDialogDelegate& delegate);

    void addCityTitle();

    SuccessDialogDelegate& delegate_;
    const Ref<Sprite> panel_;
};

}  // namespace game
