#include "window/Rehearsal.h"

#include <utility>

#include "support/Buttons.h"
#include "support/Newcomer.h"
#include "support/Playing.h"

namespace window {
namespace {

using namespace game;
using namespace support;

/// By then whatever was moving waits for a touch.
constexpr Seconds LongestShow = 15s;

std::optional<Rect> captionOnScreen() {
    const Spotlight* spotlight = litSpotlight();
    if (!spotlight || !spotlight->bubble()) return std::nullopt;
    return spotlight->bubble()->worldBox().grown(-30);
}

/// `deed` must touch the game once.
Cue cueFor(Player& player, const std::function<void()>& deed) {
    player.engine().draw();
    Cue cue{desktop::own(SDL_DuplicateSurface(&player.machine.painter.canvas()))};
    const auto caption = captionOnScreen();
    deed();

    // Barrels are coloured by chance and flames flicker, but a caption and a button are the same every time.
    const desktop::Projection onWindow(screen.size, {0, 0, cue.picture->w, cue.picture->h});
    cue.landmark = onWindow.clip(caption.value_or(Rect(player.stroke.at(0), Size()).grown(20)));
    for (const Point point : std::exchange(player.stroke, {})) cue.path.push_back(onWindow(point));
    player.wait(LongestShow);
    return cue;
}

bool isPlayingSecondLevel() {
    return showing<OperateMainLayer>() && playScreen().descriptor().targetId == 2;
}

}  // namespace

std::vector<Cue> rehearseFirstLevel() {
    Player player;
    player.start();
    std::vector<Cue> cues;
    const auto note = [&](const std::function<void()>& deed) { cues.push_back(cueFor(player, deed)); };
    const auto goOn = [&] { Newcomer(player).act(); };

    // The tutorial lets go only once the second level has begun.
    while (!isPlayingSecondLevel()) note(goOn);
    note([&] { player.tap(buttons::Pause); });
    note([&] { player.tap(buttons::Leave); });
    note([&] { player.tap(art::Ok); });
    while (showing<BaseDialog>()) note(goOn);
    note([&] { player.scrollTo(BaseLayer::current()->bottomBar().item(ScreenId::Settings)); });
    note([&] { player.tap(ScreenId::Settings); });
    note([&] { player.tap(buttons::Quit); });
    return cues;
}

}  // namespace window
