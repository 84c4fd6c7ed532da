/*
 * Declares the mixer that the engine plays effects and music through, holding what SDL_mixer loads
 * in smart pointers that free it. Effects stay in memory until unloaded, while a new piece of
 * music replaces the last.
 */
#pragma once

#include <SDL_mixer.h>

#include <chrono>
#include <map>
#include <set>

#include "engine/Backend.h"

namespace desktop {

/// Plays sound through SDL_mixer, or nothing on a machine without a sound device.
class Speaker final : public engine::Mixer {
public:
    using Report = std::function<void(const std::string&)>;

    explicit Speaker(Report report);
    ~Speaker() override;

    void preloadEffect(const std::filesystem::path& file) override;
    void unloadEffect(const std::filesystem::path& file) override;
    void playEffect(const std::filesystem::path& file) override;
    void stopEffects() override;
    void playMusic(const std::filesystem::path& file) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;

private:
    struct Release {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    struct Effect {
        // Null when the file could not be loaded.
        std::unique_ptr<Mix_Chunk, Release> chunk;
        // When it was last played, to drop repeats that follow too closely.
        std::chrono::steady_clock::time_point started;
    };

    void reportDamage(const std::filesystem::path& file);

    Report report_;
    bool open_;
    std::map<std::filesystem::path, Effect> effects_;
    std::unique_ptr<Mix_Music, Release> music_;
    // Files already reported, kept even when an effect is unloaded, so that a file is complained
    // of once.
    std::set<std::filesystem::path> damaged_;
};

}  // namespace desktop
