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

/// A guard's name at `scale` times the art scale. One too long for `width` shrinks while it stays legible, and is then
/// cut short.
Draft<Label> guardName(std::string name, double scale, double width);

/// At `scale` times the art scale, with the name on its band. However small the picture, the name stays legible.
Draft<Sprite> portrait(int type, const std::string& name, double scale = 1);
/// The same as a whole figure, with the name at its feet.
Draft<Sprite> namedKnight(int type, const std::string& name, double scale);

}  // namespace game
