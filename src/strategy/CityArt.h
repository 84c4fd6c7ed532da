#pragma once

#include <fmt/format.h>

#include "ui/Art.h"

// How cities are pictured.
namespace game {

inline std::string cityPictureOf(int grade) {
    return fmt::format("city{}.png", grade);
}

/// The wide picture of a city that is not yet the player's.
inline std::string cityViewOf(int grade) {
    return fmt::format("cityPic{}.png", grade);
}

inline std::string cityNameOf(int number) {
    return fmt::format("city_name_{}.png", number);
}

namespace art {
inline constexpr ButtonArt DiscardCity{"data_img_05_002.png", "data_img_05_002_2.png"};
}  // namespace art

}  // namespace game
