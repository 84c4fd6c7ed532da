/*
 * Sets up what the game needs on the desktop, runs the frame loop in it and turns failures into an
 * exit status. `play` takes the folder lock first, then builds the display, window, sound, clock
 * and engine, and launches the application before the loop starts. What it throws lands in `run`.
 */
#include "desktop/Desktop.h"

#include <fmt/core.h>
#include <malloc.h>

#include "desktop/FolderLock.h"
#include "desktop/FrameLoop.h"
#include "desktop/Interrupts.h"
#include "desktop/Speaker.h"
#include "engine/Errors.h"

namespace desktop {
namespace {

constexpr auto IconFile = "icon.png";

class SystemClock final : public engine::Clock {
public:
    engine::WallTime now() const override {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    }
};

void report(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", GameTitle, line.c_str());
}

/// Left to itself, the allocator comes to keep freed pictures, a quarter of the game's memory, for good.
void returnLargeBlocksWhenFreed() {
    constexpr int Large = 2 << 20;
    // Blocks from 2 MiB up get a mapping of their own, which goes back to the system when freed.
    // Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, Large);
    mallopt(M_TRIM_THRESHOLD, 2 * Large);
}

void play(engine::Application& application, const std::filesystem::path& assetFolder,
          const std::filesystem::path& playerFolder) {
    // As the first local it is destroyed last, so the folder stays locked until the engine and
    // window are gone.
    const FolderLock lock(playerFolder);
    if (lock.refused()) throw std::runtime_error("the game is already running with " + playerFolder.string());

    const Display display;
    const Interrupts interrupts(FrameLoop::quit);
    Window window(assetFolder / IconFile);
    Speaker speaker(report);
    const SystemClock clock;
    engine::Engine engine({window.renderer(), speaker, clock, assetFolder, playerFolder, report, FrameLoop::wake});
    application.launch();
    FrameLoop(window, engine, application).run();
}

}  // namespace

int run(engine::Application& application, const std::filesystem::path& assetFolder,
        const std::filesystem::path& playerFolder) {
    returnLargeBlocksWhenFreed();
    try {
        play(application, assetFolder, playerFolder);
        return EXIT_SUCCESS;
    } catch (const engine::FatalError& error) {
        report(error.what());
        const std::string message = fmt::format("The game can't go on.\n\n{}", error.what());
        // Unwinding has already destroyed the window, so the box gets no parent.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, GameTitle, message.c_str(), nullptr);
    } catch (const std::exception& error) {
        report(error.what());
    }
    return EXIT_FAILURE;
}

void quit() {
    FrameLoop::quit();
}

}  // namespace desktop
