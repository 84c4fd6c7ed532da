/*
 * Gives engine tests a running engine on a simulated machine, with helpers for time, touches, a
 * log and the quads drawn.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Services.h"
#include "support/Headless.h"

namespace engine {

using testing::ElementsAre;

/// An engine with an empty scene on stage, and no game.
class Stage : public testing::Test {
protected:
    Stage() {
        director().replaceScene(scene);
        // Lets the replacement, which happens between frames, take effect before a test starts.
        engine.update(0s);
    }

    void wait(Seconds time) {
        constexpr Seconds Step = 10ms;
        // Rounds because a quotient such as 0.3 / 0.01 may fall just short of a whole number and
        // lose a step.
        for (long steps = std::lround(time / Step); steps > 0; --steps) {
            machine.clock.advance(Step);
            engine.update(Step);
        }
    }

    void tap(Point point) {
        engine.touchBegan(point);
        engine.touchEnded(point);
    }

    std::function<void()> note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }

    std::vector<Quad> quads() {
        std::vector<Quad> all;
        director().render(all);
        return all;
    }

    support::Headless machine;
    Engine engine{machine.backend()};
    Ref<Scene> scene = std::make_shared<Scene>();
    std::vector<std::string> log;
};

}  // namespace engine
