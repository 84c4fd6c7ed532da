/*
 * Replaces the running scene, making bar screens through the `routes` table.
 */
#include "ui/Routes.h"

#include "engine/Director.h"
#include "engine/Services.h"

namespace game {

void goTo(Routes::Scene scene, engine::Seconds fade) {
    engine::director().replaceScene(std::move(scene), fade);
}

void goTo(ScreenId id, engine::Seconds fade) {
    // `barScreen` must be filled in by now: calling an empty `std::function` throws.
    goTo(routes.barScreen(id), fade);
}

ScreenId homeOf(StartMode mode) {
    if (mode == StartMode::Level) return ScreenId::LevelMap;
    return mode == StartMode::Task ? ScreenId::Cities : ScreenId::Exploration;
}

}  // namespace game
