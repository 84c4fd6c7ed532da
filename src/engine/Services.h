#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The running engine's services, for whoever needs one. All but `post` are for the main thread.
namespace engine {

class AnimationCache;
class Audio;
class Clock;
class Dictionary;
class Director;
class Fonts;
class FrameCache;
class Settings;
class TextureCache;
class TouchDispatcher;

Director& director();
TouchDispatcher& touchDispatcher();
TextureCache& textureCache();
FrameCache& frameCache();
AnimationCache& animationCache();
Fonts& fonts();
Settings& settings();
Audio& audio();
const Clock& gameClock();

/// A dictionary among the assets, read on first use. Throws `FatalError` when it is missing or damaged.
const Dictionary& dictionary(std::string_view name);

std::filesystem::path assetPath(std::string_view name);
const std::filesystem::path& playerFolder();

/// Tells of a fault that the game can live with, such as a missing picture. A line is told only once.
void report(const std::string& line);

/// From any thread: runs `task` on the main thread before the next frame. Does nothing while no engine runs.
void post(std::function<void()> task);

}  // namespace engine
