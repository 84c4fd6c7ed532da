#pragma once

#include <string>
#include <vector>

#include "desktop/Painter.h"
#include "support/Folders.h"

namespace support {

class VirtualClock : public engine::Clock {
public:
    engine::WallTime now() const override { return start_ + std::chrono::round<std::chrono::milliseconds>(passed_); }
    void advance(engine::Seconds time) { passed_ += time; }

private:
    engine::WallTime start_{std::chrono::sys_days(std::chrono::year(2030) / 3 / 14) + std::chrono::hours(12)};
    engine::Seconds passed_{};
};

/// Keeps the file names of what would have been heard.
class RecordingMixer : public engine::Mixer {
public:
    std::vector<std::string> effects;
    std::string music;
    bool musicPaused = false;

    void preloadEffect(const std::filesystem::path&) override {}
    void unloadEffect(const std::filesystem::path&) override {}
    void playEffect(const std::filesystem::path& file) override { effects.push_back(file.filename()); }
    void stopEffects() override {}
    void playMusic(const std::filesystem::path& file) override { music = file.filename(), musicPaused = false; }
    void stopMusic() override { music.clear(); }
    void setMusicPaused(bool paused) override { musicPaused = paused; }
};

/// A back end without a window, on a virtual clock and in a temporary player folder.
struct Headless {
    explicit Headless(int width = 720, int height = 1280) : painter(width, height) {}

    engine::Backend backend();

    desktop::Painter painter;
    RecordingMixer mixer;
    VirtualClock clock;
    TemporaryFolder playerFolder;
    std::filesystem::path assetFolder = buildFolder() / "assets";
    /// Told of a missing picture, glyph, text or sound. Unless it is set, that fails the test.
    std::function<void(const std::string&)> onReport;
};

}  // namespace support
