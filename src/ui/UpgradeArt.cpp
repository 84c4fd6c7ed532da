/*
 * Names an upgrade's picture by adding its index to 12: index 2 gives "data_img_02_14.png".
 */
#include "ui/UpgradeArt.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int FirstIllustration = 12;

}  // namespace

std::string illustrationOf(Upgrade upgrade) {
    return fmt::format("data_img_02_{}.png", FirstIllustration + indexOf(upgrade));
}

}  // namespace game
