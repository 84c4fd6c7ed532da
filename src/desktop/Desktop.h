#pragma once

#include "engine/Engine.h"

namespace desktop {

/// Plays an application in a window until it is closed or `quit` is called, and answers the process's exit status.
/// Whatever stops the game from going on is told to the player here.
[[nodiscard]] int run(engine::Application& application, const std::filesystem::path& assetFolder,
                      const std::filesystem::path& playerFolder);

/// From any thread: ends `run` after the present frame.
void quit();

}  // namespace desktop
