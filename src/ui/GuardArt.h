#pragma once

#include "ui/Widgets.h"

// How guards and their skills are pictured.
namespace game {

std::string portraitOf(int type, bool rested = true);
/// Poses run from 1, standing, to 4.
std::string knightOf(int type, int pose = 1);
/// A skill's name on a tag, and its medal.
std::string skillTagOf(int skillId);
std::string skillMedalOf(int skillId);

/// At the art scale, with the name on its band.
Draft<Sprite> portrait(int type, const std::string& name);

}  // namespace game
