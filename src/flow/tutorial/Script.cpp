/*
 * Picks the script that a game begins with and expands a chain's legs into cells. Both lookups
 * walk `allScripts` in list order and return a pointer to the first match, or null. Whether a
 * script is due depends on the game's level and replay flag and on what `GlobalSchedule` says when
 * asked, so the answer can change as the tutorial advances.
 */
#include "flow/tutorial/Script.h"

#include "shell/GlobalSchedule.h"

namespace game::script {
namespace {

int towards(int from, int to) {
    return (to > from) - (to < from);
}

bool waits(const Script& script) {
    if (!script.advance || !GlobalSchedule::isAtStep(script.advance->from)) return false;
    // `AfterUpgrades` needs both steps to hold: the script's own `from` and `ColourChangeLesson`.
    return script.shown != Shown::AfterUpgrades || GlobalSchedule::isAtStep(step::ColourChangeLesson);
}

bool isDue(const Script& script, const PlayDescriptor& game) {
    const bool isItsLevel = script.level == game.targetId;
    switch (script.shown) {
        case Shown::Always: return isItsLevel;
        case Shown::OnRetry: return isItsLevel && game.replay;
        case Shown::OnRetryInTutorial: return isItsLevel && game.replay && GlobalSchedule::isRawRecruit;
        case Shown::AtItsStep: return isItsLevel && waits(script);
        case Shown::AfterUpgrades: break;
    }
    return waits(script);
}

}  // namespace

board::Cells Chain::path() const {
    board::Cells cells{start};
    for (const Leg& leg : legs) {
        // The step is fixed for the whole leg, so a leg must run straight: from {2, 5}, a leg to
        // {4, 4} would go {3, 4}, {4, 3} and on past its end, and the loop would not stop.
        const board::Coord step{towards(cells.back().column, leg.to.column), towards(cells.back().row, leg.to.row)};
        while (cells.back() != leg.to) cells.push_back(cells.back() + step);
    }
    return cells;
}

const Script* chooseScript(const PlayDescriptor& game) {
    // A task or a battle is played in a city, whose id may be a lesson's level number.
    if (game.startMode != StartMode::Level) return nullptr;
    const auto scripts = allScripts();
    const auto found = std::ranges::find_if(scripts, [&](const Script& script) { return isDue(script, game); });
    return found == scripts.end() ? nullptr : &*found;
}

const Script* beginningAt(TutorialStep step) {
    const auto scripts = allScripts();
    const auto found = std::ranges::find_if(
        scripts, [step](const Script& script) { return script.advance && script.advance->from == step; });
    return found == scripts.end() ? nullptr : &*found;
}

bool isWaiting(TutorialStep step) {
    const Script* script = beginningAt(step);
    return script && waits(*script);
}

}  // namespace game::script
