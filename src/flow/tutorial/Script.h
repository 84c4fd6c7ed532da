#pragma once

#include <optional>
#include <span>
#include <variant>

#include "board/LevelState.h"
#include "shell/Tutorial.h"
#include "ui/PlayDescriptor.h"
#include "ui/Spotlight.h"

/// What the lessons on the board are written in. `NewbieGuide` plays them.
namespace game::script {

/// Any touch goes on.
struct Tap {
    int hintHeight = 50;  ///< Of the hint that says so, above the screen's lower edge.
};

/// A chain must be drawn. The hint hand traces it, and it is all at once the start cell, the corridor and the path.
struct Chain {
    /// A straight run, and the time that the hand takes for it.
    struct Leg {
        Seconds time;
        board::Coord to;
    };

    board::Coord start;
    std::vector<Leg> legs;
    bool guideLines = false;
    bool fenced = true;    ///< The finger adds no barrel beside the path.
    bool bursts = true;    ///< Otherwise the barrels just vanish, so that nothing covers their liquid.
    int retryCaption = 0;  ///< Takes the place of the caption after a wrong chain.
    Seconds rest = 0.4s;   ///< Of the hand, between two rounds.

    board::Cells path() const;
};

/// A prop's button must be pressed.
struct Arm {
    board::Prop prop;
};

/// The armed prop must be used on a barrel.
struct Aim {
    board::Coord cell;
};

/// The colour of this cell must be chosen in the colour picker.
struct Pick {
    board::Coord like;
};

/// What a sub-step points at, if not at cells.
enum class Spot { Cells, MovesPanel, WaterGauge, OilGauge, HammerButton, ColourChangeButton, PickerItem, DropTarget };

/// What a caption speaks of beyond its holes, which neither it, its arrow nor the hint may cover.
struct Named {
    std::vector<Rect> cells;  ///< column, row, width, height; houses stand below row 0
    std::vector<Spot> spots;
};

/// What a sub-step waits for before it shows, if not only for time to pass.
enum class Cue { None, GaugeFull, DropLeaves };

enum class Freeze { No, Board, BoardAndSound };

struct SubStep {
    Seconds after{};  ///< Counted from the answer to the sub-step before.
    Cue cue = Cue::None;
    Freeze freeze = Freeze::No;
    Caption caption;
    Spot spot = Spot::Cells;
    /// In cells: column, row, width, height. The caption points at the first.
    std::vector<Rect> holes;
    bool arrowAtEachHole = false;
    Named named{};
    std::variant<Tap, Chain, Arm, Aim, Pick> answer;
};

/// When a script shows on its level. The first two kinds show to anyone, also once the tutorial is over.
enum class Shown {
    Always,
    OnRetry,            ///< When the level is started again: the script shows the solution of a puzzle.
    OnRetryInTutorial,  ///< The same, while the tutorial runs.
    AtItsStep,          ///< While the tutorial stands where the script's `advance` begins.
    AfterUpgrades,      ///< The same, on any level, once the player has been to the upgrades.
};

struct Script {
    /// The step that the end of a script stores, if the tutorial stands at `from`.
    struct Advance {
        TutorialStep from;
        TutorialStep to;
    };

    int level;
    Shown shown = Shown::Always;
    std::optional<Advance> advance;
    /// The player goes on alone and gets the buttons back. Otherwise the last chain wins the level.
    bool freePlayFollows = false;
    /// Whether the level's barrels burst, even once the script is over. Without, nothing covers where the water goes.
    bool bursts = true;
    /// Whether long chains earn props. A puzzle's solution may have a long chain, and no use for a prop.
    bool earnsProps = true;
    std::vector<SubStep> subSteps;

    bool showsOnRetry() const { return shown == Shown::OnRetry || shown == Shown::OnRetryInTutorial; }
};

/// By rising level.
std::span<const Script> allScripts();

/// The script that this game begins with, or null.
const Script* chooseScript(const PlayDescriptor& game);

/// The script whose `advance` begins at this step, or null.
const Script* beginningAt(TutorialStep step);
/// Whether the tutorial stands where that script begins, and so its lesson waits for the player: on its own level, or
/// on any after the upgrades.
bool isWaiting(TutorialStep step);

}  // namespace game::script
