#include "ui/GuardArt.h"

#include <fmt/format.h>

#include "shell/store/Guards.h"

namespace game {

std::string portraitOf(int type, bool rested) {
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

Draft<Sprite> portrait(int type, const std::string& name) {
    auto frame = picture(portraitOf(type));
    const Rect inside({}, frame->contentSize());
    frame->add(label(name, font::Name).fit({0.86 * inside.width, inside.height}).at(inside.point(0.5, 0.145)));
    return frame;
}

}  // namespace game
