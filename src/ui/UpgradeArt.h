#pragma once

#include <string>

#include "shell/Upgrade.h"

// How the upgrades are pictured.
namespace game {

/// The building that an upgrade raises, as its page and its notice show it.
std::string illustrationOf(Upgrade upgrade);

}  // namespace game
