// The pause, and the ways out of the play screen.
#include "engine/Audio.h"
#include "engine/Services.h"
#include "flow/PauseDialog.h"
#include "flow/RestartGame.h"
#include "play/OperateMainLayer.h"
#include "rules/Exploration.h"
#include "ui/LoadingOverlay.h"

namespace game {
namespace {

constexpr Entrance PauseEntrance = entrance::Drop.dimmed(180);
constexpr Seconds LoadingTick = 0.05s;

/// The same game, without what was chosen for this try at it.
PlayDescriptor gameOf(const PlayDescriptor& played) {
    // Leaves the remaining fields at their defaults, so callers set `replay` or `fromNext`
    // themselves.
    return {played.startMode, played.targetId, played.difficulty, played.battlesWon, played.battlesNeeded};
}

}  // namespace

void OperateMainLayer::runPause() {
    open(make<PauseDialog>(*this, descriptor_), PauseEntrance);
}

void OperateMainLayer::continueGame() {
    if (GlobalSchedule::isBackMusic) audio().setMusicPaused(false);
}

void OperateMainLayer::_resatPauseGame() {
    audio().stopEffects();
    audio().stopMusic();
    PlayDescriptor again = gameOf(descriptor_);
    again.replay = true;
    goTo(RestartGame::scene(again));
}

void OperateMainLayer::runEnterLevel() {
    PlayDescriptor next = gameOf(descriptor_);
    next.fromNext = true;
    // Read from descriptor_, as gameOf does not carry the colours over.
    next.previousColours = descriptor_.colours;
    switch (descriptor_.startMode) {
        case StartMode::Level: ++next.targetId; break;
        // The increment both stores the new count and passes it on: after 2 battles won, 3 goes
        // into the difficulty.
        case StartMode::Battle: next.difficulty = rules::battleDifficulty(next.battlesNeeded, ++next.battlesWon); break;
        // A task has no next game, so this leaves before the scene changes.
        case StartMode::Task: return;
    }
    goTo(RestartGame::scene(next));
}

void OperateMainLayer::_backlevel() {
    audio().stopMusic();
    add(make<LoadingOverlay>());
    // Two ticks, 0.1 s in all, give the overlay time to be drawn before the scene is replaced.
    after(2 * LoadingTick, [this] { goTo(homeOf(descriptor_.startMode)); });
}

}  // namespace game
