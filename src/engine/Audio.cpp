/*
 * Turns asset names into paths and hands them to the mixer, with one existence check shared by
 * effects and music through a pointer to the mixer's method.
 */
#include "engine/Audio.h"

#include "engine/Services.h"

namespace engine {

void Audio::preloadEffect(std::string_view name) {
    withFile(name, &Mixer::preloadEffect);
}

void Audio::unloadEffect(std::string_view name) {
    withFile(name, &Mixer::unloadEffect);
}

void Audio::playEffect(std::string_view name) {
    withFile(name, &Mixer::playEffect);
}

void Audio::playMusic(std::string_view name) {
    withFile(name, &Mixer::playMusic);
    musicPlaying_ = true;
}

void Audio::stopMusic() {
    backend_.mixer.stopMusic();
    musicPlaying_ = false;
}

void Audio::withFile(std::string_view name, void (Mixer::*use)(const std::filesystem::path&)) {
    const auto file = assetPath(name);
    // With an error code this check doesn't throw: a failed one counts as missing.
    if (std::error_code ignored; std::filesystem::exists(file, ignored)) {
        (backend_.mixer.*use)(file);
    } else {
        report(file.string() + ": this sound is missing");
    }
}

}  // namespace engine
