#pragma once

#include <variant>

#include "board/Score.h"
#include "rules/Settlement.h"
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

/// What a won task has earned.
struct TaskWin {
    int cityId = 0;
    rules::TaskSettlement settlement;
    bool firstLesson = false;  ///< the tutorial's first task, whose steps have moved on with it
};

/// What a won battle has earned.
struct BattleWin {
    PlayDescriptor game;
    std::vector<rules::GuardReward> team;
    std::optional<TutorialStep> lesson;  ///< the tutorial's step that it was at, which has moved on with it
};

using CityWin = std::variant<TaskWin, BattleWin>;

/// Store what a won task or battle earns, whole, as soon as the winning turn is over; the result then only shows it.
/// Quitting while the win or its result is on show so loses nothing.
TaskWin settleTaskWin(int cityId, int taskGrade, const rules::StrengthsAtStart& atStart);
CityWin settleCityWin(const PlayDescriptor& game);

/// The dialog that closes every won game. Its three kinds are in result/.
class SuccessDialog : public ShoppingDialog {
public:
    static Ref<SuccessDialog> ofLevel(SuccessDialogDelegate& delegate, const LevelWin& win);
    /// Of a task or a battle won on the board.
    static Ref<SuccessDialog> ofCityPlay(SuccessDialogDelegate& delegate, CityWin win);
    /// Of a task that a city's guards did on their own.
    static Ref<SuccessDialog> ofAutoTask(SuccessDialogDelegate& delegate, TaskWin win);

protected:
    explicit SuccessDialog(SuccessDialogDelegate& delegate);

    void addCityTitle();

    SuccessDialogDelegate& delegate_;
    const Ref<Sprite> panel_;
};

}  // namespace game
