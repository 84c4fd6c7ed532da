#pragma once

#include <optional>

#include "board/Board.h"
#include "shell/TeamLimits.h"

namespace board {

enum class Prop { Hammer = 1, ColourChange = 2 };

/// The shortest chains that earn each prop; none while a prop can't be earned.
struct PropEarning {
    std::optional<int> hammerChain;
    std::optional<int> colourChangeChain;

    friend bool operator==(const PropEarning&, const PropEarning&) = default;
};

/// Everything that changes while a level is played. A plain value: copy it to try a move.
struct LevelState {
    explicit LevelState(const Board& start);

    Board board;
    int bouts;  ///< Moves left.
    int hammerCount;
    int chColorCount;
    std::array<int, Side> fires;
    std::array<int, Side> peakFires;
    int removalPoints = 0;
    int waterGaugePoints = 0;  ///< Removed barrels that no water drop has paid for yet.
    int oilGaugeCount = 0;     ///< Moves since the last oil drop.
    PropEarning earning;

    /// Technique ids by guard and slot; 0 is an empty slot.
    std::array<std::array<int, game::MostSkills>, game::LargestTeam> guardTechniques{};
    std::array<int, game::SkillCount + 1> chargesUsed{};  ///< By technique id.
    int turns = 0;
    bool recolouredThisTurn = false;

    bool levelWon = false;
    bool levelFailed = false;

    int& count(Prop prop) { return prop == Prop::Hammer ? hammerCount : chColorCount; }
    int count(Prop prop) const { return prop == Prop::Hammer ? hammerCount : chColorCount; }
    int fireSum() const;
    bool isOver() const { return levelWon || levelFailed; }

    /// Water lowers a fire and oil feeds it, but a house that is out stays out. False if it was out.
    bool pourIntoHouse(int column, BarrelType liquid);

    /// Marks the level won if every fire is out. True only the one time that it does so.
    bool claimWin();

    /// Takes the turn's move. True if the level is lost by that.
    bool endTurn();

    /// Goes on after a loss with bought moves.
    void resumeWith(int moves);

    friend bool operator==(const LevelState&, const LevelState&) = default;
};

}  // namespace board
