#pragma once

/// The results of numbered levels. What is stored is read with shell/store/Levels.h.
namespace rules {

struct LevelResult {
    int level = 0;
    int score = 0;
    bool medal = false;
    int stars = 0;
};

/// Stores a win over any earlier one, moves the highest level passed and the gifts badge on, and tells the Java side.
/// Storing the same result twice does no harm.
void recordWin(const LevelResult& result);

/// Takes `getDiamond` and records the lost level as won, both or neither. The win sequence that follows may record
/// the result again.
[[nodiscard]] bool payToPass(const LevelResult& result);

/// Takes `getDiamond` and records the level as passed without stars or medal, both or neither.
[[nodiscard]] bool payToSkip(int level);

}  // namespace rules
