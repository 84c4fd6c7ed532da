#pragma once

#include <chrono>

#include "board/Board.h"

/// The way of the water or oil that a removed barrel lets out: along the rest of the chain, then down.
namespace board {

/// Whole milliseconds, because the order in which flows arrive decides a move's outcome.
using FlowTime = std::chrono::milliseconds;

/// Where a flow is heading, as the clockwise turn in degrees of a picture that points down.
enum class Heading { Downwards = 0, Leftwards = 90, Upwards = -180, Rightwards = -90 };

struct Leg {
    enum class Kind { Pause, Turn, ToCentre, ToUpperPoint, ToRoof, IntoHouse };

    Kind kind;
    FlowTime duration;
    Coord cell{};     ///< Where a move leads; towards a house only the column counts.
    int degrees = 0;  ///< Of a turn, clockwise.
};

using Legs = std::vector<Leg>;

FlowTime duration(const Legs& legs);

struct Walk {
    Legs legs;
    Heading firstHeading = Heading::Downwards;
    Heading lastHeading = Heading::Downwards;
    Coord end;
};

/// The walk from a chain's element to its end. Liquid doesn't climb a final run straight upwards.
Walk planWalk(const Cells& chain, std::size_t from);

struct Fall {
    enum class End { FillsBarrel, NeutralisesBarrel, ReachesHouse };

    Legs legs;
    End end = End::ReachesHouse;
    Coord cell;  ///< The barrel that stops the flow; for a house only the column counts.
};

/// The fall that follows a walk. The barrel that will stop it changes at once, so that a fall planned
/// later already meets it changed.
Fall planFall(Board& board, BarrelType liquid, const Walk& walk);

}  // namespace board
