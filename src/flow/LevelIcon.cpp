/*
 * Draws one level of the map as a tappable picture with its number, three star places and a medal
 * place on top. All of these are cut from one sprite sheet and placed in fractions of the lit
 * picture's size, so the unlit picture has to share its proportions. The icon is a snapshot: it
 * reads the level once, while it is built.
 */
#include "flow/LevelIcon.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr auto Lit = "levelImg1.png";
constexpr auto Unlit = "levelImg2.png";

constexpr auto Sheet = "data/res/sprite8.pvr.ccz";
constexpr Rect EarnedStar(163, 122, 50, 49), MissingStar(2, 173, 50, 49);
constexpr Rect EarnedMedal(2, 2, 74, 76), MissingMedal(78, 2, 74, 76);
// The index is the digit itself, so the order matters. `getNumSprite` looks up with `at`, which
// throws for a character that is no digit.
constexpr std::array<Rect, 10> Digits{{
    {174, 2, 43, 40},
    {219, 2, 19, 40},
    {2, 80, 41, 40},
    {45, 80, 43, 40},
    {90, 80, 43, 40},
    {135, 80, 41, 40},
    {178, 80, 41, 40},
    {2, 122, 43, 42},
    {47, 122, 41, 40},
    {90, 122, 45, 40},
}};
/// All digits but the 1 lie in cells much wider than they are, and so are set closer than their cells.
constexpr double DigitPitch = 32;
constexpr int MostStars = 3;
constexpr double NumberScale = 1.15;
constexpr double StarScale = 0.79;
constexpr double MedalScale = 0.92;

const char* pictureOf(const store::Level& level, bool isCurrent) {
    return level.passed || isCurrent ? Lit : Unlit;
}

Draft<Sprite> getNumSprite(char digit) {
    return sprite(Sheet, Digits.at(digit - '0'));
}

}  // namespace

Size LevelIcon::size() {
    return sizeOf(Lit);
}

LevelIcon::LevelIcon(const store::Level& level, bool isCurrent, std::function<void()> onTap)
    : MenuItem(pictureOf(level, isCurrent), pictureOf(level, isCurrent), std::move(onTap)) {
    setAnchor(anchor::Bottom);
    addNumber(level.id);
    addAwards(level);
}

void LevelIcon::addNumber(int number) {
    const auto digits =
        add(make<Node>().scale(NumberScale).anchor(anchor::Top).at(size().width / 2, size().height * 0.76));
    double width = 0;
    for (const char digit : fmt::format("{:02}", number)) {
        const auto figure = digits->add(getNumSprite(digit).anchor(anchor::Top));
        const double pitch = std::min(figure->width(), DigitPitch);
        // Each figure is centred in its pitch. For "10", with cells 19 and 43 wide, the 1 takes 19
        // and stands at 9.5, the 0 takes 32 and stands at 35, and the number is 51 wide.
        figure->setPosition({width + pitch / 2, 0});
        width += pitch;
    }
    // Without this width the top anchor would not centre the number on the icon.
    digits->setContentSize({width, 0});
}

void LevelIcon::addAwards(const store::Level& level) {
    const double pitch = EarnedStar.width * StarScale + 5;
    for (int star = 1; star <= MostStars; ++star) {
        // The pitch is 50 * 0.79 + 5 = 44.5, so the stars stand at -44.5, 0 and 44.5 from the
        // middle.
        const Point place(size().width / 2 + (star - 2) * pitch, size().height * 0.15);
        // A level not passed shows no star, whatever count is stored with it.
        const bool earned = level.passed && level.stars >= star;
        add(sprite(Sheet, earned ? EarnedStar : MissingStar).scale(StarScale).anchor(anchor::Bottom).at(place));
    }
    const Point corner(size().width * 0.95, size().height * 0.86);
    medal_ = add(sprite(Sheet, level.passed && level.medal ? EarnedMedal : MissingMedal).scale(MedalScale).at(corner));
}

}  // namespace game
