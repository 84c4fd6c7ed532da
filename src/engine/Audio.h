#pragma once

#include <string_view>

#include "engine/Backend.h"

namespace engine {

/// Effects and music by their names among the assets.
class Audio {
public:
    explicit Audio(const Backend& backend) : backend_(backend) {}

    void preloadEffect(std::string_view name);
    void unloadEffect(std::string_view name);
    void playEffect(std::string_view name);
    void stopEffects() { backend_.mixer.stopEffects(); }

    /// Loops the music in place of any other.
    void playMusic(std::string_view name);
    void stopMusic();
    void setMusicPaused(bool paused) { backend_.mixer.setMusicPaused(paused); }
    bool isMusicPlaying() const { return musicPlaying_; }

private:
    void withFile(std::string_view name, void (Mixer::*use)(const std::filesystem::path&));

    const Backend& backend_;
    bool musicPlaying_ = false;
};

}  // namespace engine
