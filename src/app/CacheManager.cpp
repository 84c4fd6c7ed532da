/*
 * Loads atlases by name, each from a .plist and a .pvr.ccz file with the same stem.
 */
#include "app/CacheManager.h"

#include "engine/Caches.h"
#include "engine/Services.h"

namespace game {
namespace {

void loadAtlas(const std::string& name) {
    const std::string stem = "data/res/" + name;
    engine::frameCache().addAtlas(stem + ".plist", stem + ".pvr.ccz");
}

}  // namespace

void CacheManager::loadFirstAtlas() {
    // The key has to be set before the first atlas is loaded.
    engine::textureCache().setArchiveKey(engine::parseArchiveKey(GAME_TEXTURE_KEY));
    loadAtlas("lant");
}

// Number 7 loads `data_plist_7`. The range isn't checked here.
void CacheManager::loadResource(int number) {
    loadAtlas("data_plist_" + std::to_string(number));
}

}  // namespace game
