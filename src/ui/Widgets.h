#pragma once

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Texts.h"
#include "shell/SmartRes.h"
#include "ui/Art.h"

// What screens are made of. `picture`, `words` and `button` come at the art scale; `.scale(k)` multiplies that.
namespace game {

using namespace engine;

Draft<Sprite> picture(std::string_view name);
/// A picture behind everything, which covers the screen whatever its shape.
Draft<Sprite> backdrop(std::string_view name = art::Background);
Draft<Label> words(std::string text, std::string_view font);
Draft<Label> words(int number, std::string_view font);
/// Clicks, then calls `onTap`. Add it to a menu, or to any node below one.
Draft<MenuItem> button(ButtonArt art, std::function<void()> onTap);

/// A picture of any size whose corners keep their shape.
Draft<Sprite> stretched(std::string_view name, Size size, double corner);

/// A padlock on a chain across a card of this width, about the origin.
Draft<Node> chainedLock(double cardWidth);

/// Of the pictures that `nameOf` gives for 1 to `count`.
Animation animationOf(int count, Seconds perFrame, const std::function<std::string(int)>& nameOf);

/// Puts a small picture in each gap that the label's text marks with "◆".
void fillGaps(Label& label, std::string_view icon = art::Diamond);

/// A text of the messages' dictionary, with numbers in the places of its "%d".
template <class... Numbers>
std::string message(std::string_view key, Numbers... numbers) {
    return text(texts::Messages, key, numbers...);
}

/// Silent while the player has switched the effects off.
void playSound(std::string_view name);
/// The click of a button.
void onClickMenu();
/// Starts the music, looped, unless the player has switched it off or some is playing.
void playMusic(std::string_view name);

}  // namespace game
