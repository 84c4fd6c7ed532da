#pragma once

#include <optional>

#include "Camera.h"
#include "support/Player.h"

namespace bench {

/// A player in the real game's process and window, who keeps account of what its frames cost.
class Tourist final : public support::Player {
public:
    enum class Pace {
        Real,     ///< Sixty frames a second.
        Brisk,    ///< Every frame is drawn, without a pause.
        Headlong  ///< Four frames of each second are drawn.
    };

    /// Processor time in milliseconds, with that of whatever the player did between frames.
    struct Account {
        int frames = 0;
        double total = 0;
        double longest = 0;
    };

    /// The machine that a player brings along goes unused, so it gets the smallest of screens.
    Tourist(engine::Engine& engine, const engine::Renderer& renderer)
        : Player(1, 1), engine_(engine), renderer_(renderer) {}

    engine::Engine& engine() override { return engine_; }
    /// The window's.
    const engine::Renderer& renderer() const { return renderer_; }
    /// Of the frames that pass while `deed` is done.
    Account costOf(const std::function<void()>& deed);

    Pace pace = Pace::Headlong;
    /// Films every frame, free of charge.
    std::optional<Camera> camera;

private:
    void step(engine::Seconds time) override;

    engine::Engine& engine_;
    const engine::Renderer& renderer_;
    Account account_;
    double frameStart_ = 0;
};

}  // namespace bench
