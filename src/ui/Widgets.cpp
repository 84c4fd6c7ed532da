/*
 * Builds the parts that screens share as drafts, which the caller goes on to place and adds to a
 * node. Most come scaled to the art, while the backdrop, the stretched box and the chains work out
 * their size from the screen, the wanted size or the card. The sound helpers stand between the
 * screens and the audio service, and ask the player's settings at every call.
 */
#include "ui/Widgets.h"

#include "engine/Audio.h"
#include "engine/Caches.h"
#include "engine/Services.h"
#include "shell/GlobalSchedule.h"

namespace game {
namespace {

constexpr auto ClickSound = "data/audio/click.mp3";
constexpr auto Chain = "chain.png";
constexpr double ChainShare = 0.49;
constexpr double ChainSlope = 7;
constexpr char32_t Gap = U'◆';
constexpr double IconInGap = 0.85;
/// How far below a backdrop's middle the ground begins. It stays under the houses however far the picture is enlarged.
constexpr double GroundDepth = 300;

// Cuts the picture into three by three parts. The corners are painted at their own size, the edges
// stretch in one direction and the middle in both.
class StretchedSprite : public Sprite {
public:
    StretchedSprite(std::string_view name, double corner) : Sprite(name), corner_(corner) {}

private:
    /// Where a length is cut into its start, its middle and its end.
    std::array<double, 4> cuts(double length) const { return {0, corner_, length - corner_, length}; }

    void draw(const Canvas& canvas) const override {
        const Rect& whole = frame()->rect;
        if (!frame()->texture) return;
        const auto u = cuts(whole.width), v = cuts(whole.height);
        const auto x = cuts(contentSize().width), y = cuts(contentSize().height);
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                // Target rows count upwards from 0, while source rows count back from whole.top(),
                // so row 0 takes the strip that ends there.
                const Rect source(whole.x + u[column], whole.top() - v[row + 1], u[column + 1] - u[column],
                                  v[row + 1] - v[row]);
                const Rect area(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
                canvas.paint(frame()->texture.get(), source, area, tint());
            }
        }
    }

    double corner_;
};

}  // namespace

Draft<Sprite> picture(std::string_view name) {
    return sprite(name).scale(screen.artScale);
}

Draft<Sprite> backdrop(std::string_view name) {
    // How much more the backdrop is enlarged than the other art. Moving it up by GroundDepth times
    // this keeps the ground where the art scale alone would put it: with an art scale of 1 and an
    // enlargement of 0.2, the ground of a picture ArtWidth wide lies 360 below its middle, which
    // is raised by 60, so 300 below the screen's.
    const double enlargement = screen.right / SmartRes::ArtWidth - screen.artScale;
    const auto cover = sprite(name).at(screen.centre + Point(0, GroundDepth * enlargement));
    return cover.scale(screen.right / cover->width());
}

Draft<Label> words(std::string text, std::string_view font) {
    return label(std::move(text), font).scale(screen.artScale);
}

Draft<Label> words(int number, std::string_view font) {
    return words(std::to_string(number), font);
}

Draft<MenuItem> button(ButtonArt art, std::function<void()> onTap) {
    // The callback moves into the closure, which the menu item keeps, so whatever `onTap` refers
    // to must live as long as the button can be tapped.
    auto clickAndTap = [onTap = std::move(onTap)] {
        onClickMenu();
        onTap();
    };
    return make<MenuItem>(art.normal, art.pressed, std::move(clickAndTap)).scale(screen.artScale);
}

Draft<Sprite> stretched(std::string_view name, Size size, double corner) {
    return Draft<Sprite>(make<StretchedSprite>(name, corner)).size(size);
}

Draft<Node> chainedLock(double cardWidth) {
    auto lock = make<Node>();
    for (const int side : {-1, 1}) {
        const auto chain = sprite(Chain).scale(ChainShare * cardWidth / sizeOf(Chain).width);
        // The sides give rotations of 7 and 173 degrees about the chains' right ends, so they run
        // in opposite directions, each 7 degrees off the level. Each is 0.49 of the card long: 98
        // for a card of 200.
        lock->add(chain.anchor(anchor::Right).at(0, -0.3 * chain->height()).rotation(90 + side * (90 - ChainSlope)));
    }
    lock->add(picture(art::Padlock));
    return lock;
}

Animation animationOf(int count, Seconds perFrame, const std::function<std::string(int)>& nameOf) {
    Animation animation{.frames = {}, .perFrame = perFrame};
    // Names count from 1 and include `count`; a count of 0 leaves the animation without frames.
    for (int number = 1; number <= count; ++number) animation.frames.push_back(frameCache().get(nameOf(number)));
    return animation;
}

void fillGaps(Label& label, std::string_view icon) {
    // The icons become the label's children, so they move and scale with it. Call it once for a
    // text, since each call adds another set.
    for (const Point place : label.placesOf(Gap)) label.add(sprite(icon).at(place).scale(IconInGap));
}

void playSound(std::string_view name) {
    if (GlobalSchedule::isSound) audio().playEffect(name);
}

void onClickMenu() {
    playSound(ClickSound);
}

void playMusic(std::string_view name) {
    // Whatever is already playing goes on, even if `name` is another piece.
    if (GlobalSchedule::isBackMusic && !audio().isMusicPlaying()) audio().playMusic(name);
}

}  // namespace game
