/*
 * Opens SDL_mixer once and keeps loaded effects by file, so that playing one loads it at need.
 * When the device can't be opened, the constructor reports it, and loading and playing then do
 * nothing.
 */
#include "desktop/Speaker.h"

#include <SDL.h>

#include "desktop/Hush.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Voices = 16;

/// A row of barrels bursts or lands in one frame. Their sounds in unison would be deafening, so they are heard as one.
constexpr auto Unison = 40ms;

}  // namespace

Speaker::Speaker(Report report)
    : report_(std::move(report)),
      open_(hushed([] { return Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples); }) == 0) {
    if (open_) {
        Mix_AllocateChannels(Voices);
    } else {
        report_("there is no sound device, so the game is silent");
    }
}

Speaker::~Speaker() {
    // Sounds are freed while the mixer is still open; left to the members' own destructors, that
    // would come after it has closed.
    effects_.clear();
    music_.reset();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::preloadEffect(const std::filesystem::path& file) {
    if (!open_ || effects_.contains(file)) return;
    auto& chunk = effects_[file].chunk;
    // A failed load leaves an empty entry, which keeps the file from being read again until it is
    // unloaded.
    chunk.reset(hushed([&] { return Mix_LoadWAV(file.c_str()); }));
    if (!chunk) reportDamage(file);
}

void Speaker::unloadEffect(const std::filesystem::path& file) {
    effects_.erase(file);
}

void Speaker::playEffect(const std::filesystem::path& file) {
    if (!open_) return;
    preloadEffect(file);
    Effect& effect = effects_[file];
    const auto now = std::chrono::steady_clock::now();
    if (!effect.chunk || now - effect.started < Unison) return;
    // Dropped calls don't renew this time: of calls at 0, 30 and 45 ms, the first and the last are
    // heard.
    effect.started = now;
    constexpr int AnyVoice = -1;
    Mix_PlayChannel(AnyVoice, effect.chunk.get(), 0);
}

void Speaker::stopEffects() {
    constexpr int EveryVoice = -1;
    if (open_) Mix_HaltChannel(EveryVoice);
}

void Speaker::playMusic(const std::filesystem::path& file) {
    if (!open_) return;
    // The new piece is loaded before the old one is freed, which also halts it; a failed load thus
    // leaves silence.
    music_.reset(hushed([&] { return Mix_LoadMUS(file.c_str()); }));
    constexpr int Forever = -1;
    if (!music_ || Mix_PlayMusic(music_.get(), Forever) != 0) reportDamage(file);
}

void Speaker::stopMusic() {
    music_.reset();
}

void Speaker::setMusicPaused(bool paused) {
    if (open_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Speaker::reportDamage(const std::filesystem::path& file) {
    if (damaged_.insert(file).second) report_(file.string() + ": this sound is damaged");
}

}  // namespace desktop
