#pragma once

namespace game {

/// Loads the sprite atlases into the engine's frame cache.
class CacheManager {
public:
    static constexpr int AtlasCount = 28;

    /// Gives the engine the archives' key, and loads what the loading scene itself shows.
    static void loadFirstAtlas();
    /// Atlas 1 to `AtlasCount`.
    static void loadResource(int number);
};

}  // namespace game
