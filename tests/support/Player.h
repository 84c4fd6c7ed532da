#pragma once

#include <optional>

#include "app/Application.h"
#include "shell/bridge/networkUtil.h"
#include "support/Headless.h"
#include "support/JavaHost.h"
#include "support/Looking.h"

namespace support {

using namespace std::chrono_literals;
using engine::Point;
using engine::Seconds;

/// Plays the whole game without a window: real touches, the real save, data files and Java host, and a virtual clock.
/// Whatever can't be done as asked throws, which ends the test as failed.
class Player {
public:
    static constexpr Seconds Frame = 1.0s / 60;
    /// Long enough for a dialog to come or go, or for a fade between screens.
    static constexpr Seconds Settle = 1.1s;

    explicit Player(int width = 720, int height = 1280) : machine(width, height) {}
    virtual ~Player() = default;

    /// Starts the process and stops at the first splash.
    Player& launch();
    /// Launches and waits for the title.
    Player& start();
    Player& quit();
    Player& restart() { return quit().start(); }

    /// Shortcuts to a screen, or to a dialog on the present screen; they settle.
    Player& open(game::ScreenId id);
    Player& open(engine::Ref<engine::Scene> scene);
    Player& open(const engine::Ref<game::BaseDialog>& dialog);

    Player& press(Point point);
    Player& moveTo(Point point);
    Player& release();
    /// A touch and one frame. Every `tap` is followed by `then`: pass `0s` to look at once, or to tap twice.
    Player& tap(Point point, Seconds then = Settle);
    /// Its middle, after dragging its list until it is in view.
    Player& tap(const engine::Node& node, Seconds then = Settle);
    /// Of the buttons with this picture that no dialog covers, the first, or the `index`th as `picturesOf` counts.
    Player& tap(std::string_view picture, std::size_t index = 0, Seconds then = Settle);
    /// As `tap`, but the frames that follow are left to the caller.
    Player& touch(const engine::Node& node);
    Player& touch(std::string_view picture, std::size_t index = 0);
    Player& tap(game::ButtonArt art, Seconds then = Settle) { return tap(art.normal, 0, then); }
    /// The screen's button in the bottom bar.
    Player& tap(game::ScreenId id, Seconds then = Settle);
    /// The middle of the spotlight's hole.
    Player& tapSpotlight(Seconds then = Settle);
    /// Waits up to 3 s for the spotlight to show this caption.
    Player& waitForCaption(int caption);
    /// Expects these captions in turn, photographs each as of this place, and taps its spotlight.
    Player& followCaptions(std::string_view place, std::initializer_list<int> captions);
    /// Through these points, a frame for each.
    Player& drag(const std::vector<Point>& path);
    Player& scrollTo(const engine::Node& node);
    Player& back();

    Player& wait(Seconds time);
    Player& waitUntil(const std::function<bool()>& done, Seconds patience = 30s);
    template <class T>
    Player& waitFor(Seconds patience = 30s) {
        return waitUntil(showing<T>, patience);
    }

    /// Saves the present frame as build/gallery/<name>.png.
    Player& shoot(const std::string& name);

    /// The events with this code that analytics has heard of, each as its four values: "1|0|0|0".
    std::vector<std::string> events(game::networkUtil::Event code) const;

    virtual engine::Engine& engine() { return run_.value().engine; }
    game::Application& application() { return run_.value().application; }
    JavaHost& host() { return run_.value().host; }

    /// Where the finger has been since it last came down.
    std::vector<Point> stroke;
    Headless machine;

protected:
    virtual void step(Seconds time);

private:
    struct Run {
        explicit Run(Headless& machine)
            : host(machine.playerFolder.path(), machine.clock.now()), engine(machine.backend()) {}

        JavaHost host;
        game::Application application;
        engine::Engine engine;
    };

    std::optional<Run> run_;
};

}  // namespace support
