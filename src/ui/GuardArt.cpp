/*
 * Names the picture files of guards and skills, and builds guard pictures that carry a name. Both
 * named pictures go through one helper, which hangs the label from `guardName` in the picture as
 * its child.
 */
#include "ui/GuardArt.h"

#include <fmt/format.h>

#include "shell/store/Guards.h"

namespace game {
namespace {

constexpr double SmallestName = 0.72;

/// `height` is that of the name's middle, as a fraction of the picture's.
Draft<Sprite> named(const std::string& likeness, const std::string& name, double scale, double height) {
    auto frame = picture(likeness).scale(scale);
    const Rect inside = frame->inside();
    // The caption is sized for the screen, but as a child it is drawn at the picture's scale too.
    // Dividing by that scale below keeps a small picture from shrinking its name twice.
    const auto caption = guardName(name, std::max(scale, SmallestName), 0.88 * frame->width());
    frame->add(caption.scale(1 / frame->scaleX()).at(inside.point(0.5, height)));
    return frame;
}

}  // namespace

std::string portraitOf(int type, bool rested) {
    // A type out of range takes the nearest picture there is: 0 gives the first.
    return fmt::format("data_img_04_00{}{}.png", std::clamp(type, 1, store::GuardTypeCount), rested ? "" : "_2");
}

std::string knightOf(int type, int pose) {
    return fmt::format("knight{}_{}.png", type, pose);
}

std::string skillTagOf(int skillId) {
    return fmt::format("tech_name_{}.png", skillId);
}

std::string skillMedalOf(int skillId) {
    return fmt::format("skill_{}.png", skillId);
}

Draft<Label> guardName(std::string name, double scale, double width) {
    const auto caption = words(name, font::Name).scale(scale);
    // Measures the name as if already shrunk to the smallest scale. At scale 1 and width 100, a
    // label 130 wide would come to 93.6 and is left whole for `fit` to shrink; one 150 wide would
    // come to 108 and loses letters.
    while (name.size() > 1 && caption->width() * SmallestName / scale > width) {
        name.pop_back();
        caption->setText(name + "…");
    }
    return caption.fit({width, caption->height()});
}

Draft<Sprite> portrait(int type, const std::string& name, double scale) {
    return named(portraitOf(type), name, scale, 0.145);
}

Draft<Sprite> namedKnight(int type, const std::string& name, double scale) {
    return named(knightOf(type), name, scale, -0.06);
}

}  // namespace game
