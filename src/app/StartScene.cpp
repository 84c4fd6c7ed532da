/*
 * Shows the title and leads on to the level map, either at once or after a comic. The comic is a
 * chain of calls: each animStart slides one panel in, waits, and then calls itself with the next
 * index and the height at which that panel belongs. An index past the last panel ends the chain
 * and changes the scene.
 */
#include "app/StartScene.h"

#include "shell/GlobalSchedule.h"
#include "shell/SettingKeys.h"
#include "ui/Routes.h"

namespace game {
namespace {

constexpr ButtonArt Start{"kaishi.png", "kaishi2.png"};

struct ComicPanel {
    const char* picture;
    int side;  ///< from which it comes: 1 right, -1 left
    int z;
};

constexpr std::array<ComicPanel, 4> Comic{{
    {"data/mh/img_m_01.png", 1, 1000},
    {"data/mh/img_m_02.png", -1, 999},
    {"data/mh/img_m_03.png", 1, 997},
    {"data/mh/img_m_04.png", -1, 999},
}};
constexpr double PanelOverlap = 60;

double halfComicHeight() {
    return SmartRes::ArtHeight / 2 * screen.artScale;
}

}  // namespace

StartScene::StartScene() : ColourLayer(White), title_(add(make<Menu>())) {
    title_->add(backdrop());
    title_->add(picture(art::Logo).at(screen.centre + Point(0, 350)));
    title_->add(button(Start, [this] { startGame(); }).anchor(anchor::Bottom).at(screen.centre - Point(0, 400)));
}

void StartScene::startGame() {
    if (!GlobalSchedule::isFirstAnim) return goTo(ScreenId::LevelMap, ScreenFade);
    // Keeps a second tap during the fade from starting the comic twice.
    title_->setEnabled(false);
    title_->run(fadeOut(0.7s));
    after(0.8s, [this] { animStart(0, screen.centre.y + halfComicHeight()); });
}

void StartScene::animStart(std::size_t index, double top) {
    if (index == Comic.size()) return goTo(ScreenId::LevelMap, 2s);

    const ComicPanel& next = Comic[index];
    const auto panel = add(picture(next.picture).anchor(anchor::Top).z(next.z));
    if (index + 1 == Comic.size()) {
        // Sets the last panel by its bottom edge, which meets the lower end of the comic's area
        // whatever the panels above add up to.
        top = screen.centre.y - halfComicHeight() + panel->height();
        // Stored only as the last panel comes in, so a comic broken off earlier isn't noted as
        // seen.
        GlobalSchedule::setleng(setting::IntroSeen, 1);
    }
    // At scale 1, a panel 400 high with its top at 1000 puts the next top at 660, which covers the
    // lowest 60 of this one.
    const double nextTop = top - panel->height() + PanelOverlap * screen.artScale;
    panel->setPosition({screen.centre.x + next.side * screen.size.width, top});
    panel->run(
        sequence(moveTo(1s, {screen.centre.x, top}), delay(0.8s), call([=, this] { animStart(index + 1, nextTop); })));
}

}  // namespace game
