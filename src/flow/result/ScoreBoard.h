#pragma once

#include "flow/result/ScoreCount.h"

namespace game {

/// The score of a won level on its panel: three numbers and a bar that count up, the stars, and the medal.
class ScoreBoard : public Node {
public:
    ScoreBoard(const Rect& panel, const LevelWin& win);

    /// Plays the whole show, and then calls `onShown`.
    void runScoreAction(std::function<void()> onShown);
    /// The rows of the points, which the player reads while the result is on show.
    const Node& rows() const { return *rows_; }

private:
    void addStarSlots();
    void addBar();
    void stepScore();
    void runStar(int star);
    void unStep();

    Rect panel_;
    ScoreCount count_;
    bool medal_;
    Ref<Sprite> rows_;
    std::array<Ref<Label>, 3> scoreLabels_;
    std::array<Ref<Sprite>, 3> starSlots_;
    Ref<Sprite> medalSlot_;
    Ref<ProgressTimer> bar_;
    Handle ticker_;
    std::function<void()> onShown_;
};

}  // namespace game
