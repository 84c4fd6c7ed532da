#pragma once

#include <string>
#include <vector>

#include "ui/BaseLayer.h"

// What a player would see of the running scene. Hidden nodes, and all below them, are left out.
namespace support {

/// Back to front.
std::vector<engine::Node*> shownNodes();

template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    for (engine::Node* node : shownNodes()) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// The front one of its kind, or null.
template <class T>
T* find() {
    const auto all = findAll<T>();
    return all.empty() ? nullptr : all.back();
}

template <class T>
bool showing() {
    return find<T>() != nullptr;
}

/// The sprites and buttons with this picture, scrolled out of view or not, from the top down and then from the left.
std::vector<engine::Sprite*> picturesOf(std::string_view picture);
/// The middle of the first of them, for a tap that doesn't wait for the button to be in reach.
inline engine::Point placeOf(std::string_view picture) {
    return picturesOf(picture).at(0)->worldBox().centre();
}

/// The texts of all labels.
std::vector<std::string> shownTexts();
/// Whether some label contains this.
bool seesText(std::string_view part);
inline bool seesPicture(std::string_view picture) {
    return !picturesOf(picture).empty();
}

/// The front spotlight that has a hole or a caption, or null.
game::Spotlight* litSpotlight();

}  // namespace support
