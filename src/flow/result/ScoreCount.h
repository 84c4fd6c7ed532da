#pragma once

#include <array>

#include "flow/SuccessDialog.h"

namespace game {

/// The counting up of a level's score, tick by tick.
class ScoreCount {
public:
    using Parts = std::array<int, 3>;
    enum class Event { Counted, StarEarned, Finished };

    explicit ScoreCount(const LevelWin& win);

    /// A tick earns one star at most, and the tick that earns one never finishes the count.
    Event stepScore();

    /// For the barrels, the houses and the moves left.
    const Parts& shownScores() const { return shown_; }
    int stars() const { return stars_; }
    /// From 0 to 1. The second star stands at the half, the third at the end.
    double barShare() const;

private:
    int shownTotal() const { return shown_[0] + shown_[1] + shown_[2]; }
    bool earnsStar() const;

    Parts parts_;
    int totalScore_;
    int starsDue_;
    int barMax_;
    int countStep_;
    Parts shown_{};
    int stars_ = 0;
};

}  // namespace game
