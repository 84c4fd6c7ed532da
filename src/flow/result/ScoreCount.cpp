#include "flow/result/ScoreCount.h"

namespace game {
namespace {

constexpr int CountingTicks = 24;

int fullBar(const LevelWin& win) {
    const int total = win.score.total();
    return std::max(total > win.star2 ? std::max(total, win.star3) : 2 * win.star2, 1);
}

}  // namespace

ScoreCount::ScoreCount(const LevelWin& win)
    : parts_{win.score.removalPoints, win.score.houseBonus, win.score.movesBonus},
      totalScore_(win.score.total()),
      starsDue_(win.score.stars(win.star2, win.star3)),
      barMax_(fullBar(win)),
      countStep_(std::max(std::ranges::max(parts_) / CountingTicks, 1)) {}

ScoreCount::Event ScoreCount::stepScore() {
    for (std::size_t part = 0; part < parts_.size(); ++part) {
        shown_[part] = std::min(shown_[part] + countStep_, parts_[part]);
    }
    if (!earnsStar()) return shownTotal() < totalScore_ ? Event::Counted : Event::Finished;
    ++stars_;
    return Event::StarEarned;
}

double ScoreCount::barShare() const {
    return static_cast<double>(shownTotal()) / barMax_;
}

/// A star that is due but whose mark the bar doesn't reach comes at the end, so that the stars shown are those stored.
bool ScoreCount::earnsStar() const {
    return stars_ < starsDue_ && (barShare() >= stars_ / 2.0 || shownTotal() == totalScore_);
}

}  // namespace game
