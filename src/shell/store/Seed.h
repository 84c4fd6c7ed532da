#pragma once

/// The parts of a new save.
namespace store {

/// The tables that only tune the game and never change.
void seedBalance();
/// Kept apart from those, because it alone needs the game's texts.
void seedSkills();
/// The rows that a new player starts from.
void seedPlayer();

}  // namespace store
