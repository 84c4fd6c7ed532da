#pragma once

#include "play/Stage.h"
#include "shell/store/Guards.h"

namespace game::play {

/// A guard who stands below the board, and leaves his place to work a technique.
class GuardFigure {
public:
    GuardFigure(Stage stage, int place, const store::Guard& guard);

    const std::string& name() const { return name_; }
    double heightAtHome() const;

    /// Sets out for something of the head-up display or for a house.
    void walk(Point target, Seconds time, Then then) const;
    /// Sets out for a barrel or the moves, and grows larger on the way.
    void leap(Point target, Then then) const;
    /// Goes on to a second target.
    void stepOn(Point target, Seconds time, Then then) const;
    /// Goes home after a moment.
    void runActionGuard() const;

private:
    void go(Action way, Then then) const;
    Point keptOnScreen(Point feet, double scale) const;

    Stage stage_;
    std::string name_;
    Point home_;
    Ref<Sprite> figure_;
};

}  // namespace game::play
