#pragma once

#include <span>

#include "support/Player.h"

namespace support {

/// Someone who plays the game from wherever it stands, by touches alone. They do what the spotlight and the hint hand
/// show, decline every offer and buy nothing, and otherwise play the next level as the bot would, again if it is lost.
class Newcomer {
public:
    explicit Newcomer(Player& player) : player_(player) {}

    /// Does the one thing that the screen asks for, or waits a moment if it asks for nothing.
    void act();
    /// Throws if `done` doesn't come within this many acts.
    void playUntil(const std::function<bool()>& done, int patience = 5000);
    /// Until this level is stored as passed.
    void playThrough(int level);

    /// Told of each spotlight before it is followed.
    std::function<void(const game::Spotlight&)> onSpotlight;
    /// Told of the spotlight at each frame while they read its caption, from the moment that they first see it.
    std::function<void(const game::Spotlight&)> whileReading;
    /// Told of the hint hand at each frame of the round that they watch before they follow it.
    std::function<void(const engine::Node&)> whileTracing;
    /// Asked before each free move. They then play for a loss, as far as a single chain can.
    std::function<bool(const game::PlayDescriptor&)> blunders;

private:
    void read();
    void follow(const game::Spotlight& spotlight);
    void traceWith(const engine::Node& hand);
    void playMove();
    bool tapAnyOf(std::span<const std::string_view> pictures);
    void headForNextLevel(game::BaseLayer& screen);

    Player& player_;
};

}  // namespace support
