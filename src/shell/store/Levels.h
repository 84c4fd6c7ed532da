#pragma once

#include <vector>

namespace store {

inline constexpr int LevelCount = 160;

/// A numbered level and its latest win.
struct Level {
    int id = 0;
    int score = 0;
    bool passed = false;
    bool medal = false;
    int stars = 0;
};

/// All levels, in order.
std::vector<Level> levels();
/// 0 when no level is passed.
int highestLevelPassed();
void setLevelPassed(int level, int score, bool medal, int stars);

/// The scores that earn two and three stars.
struct StarScores {
    int star2 = 0;
    int star3 = 0;
};

StarScores starScores(int level);

}  // namespace store
