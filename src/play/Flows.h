#pragma once

#include "board/Removal.h"
#include "play/BarrelField.h"

namespace game::play {

/// Shows the flows of one removal. The pictures keep the time: as each finishes a stage, the removal is brought up
/// to that moment, and whatever was due by then happens in the removal's own order.
class Flows {
public:
    struct Listener {
        std::function<void(const board::Flow&, const board::FlowEvent&)> reachedHouse;
        Then allEnded;
    };

    Flows(Stage stage, BarrelField& barrels, board::Removal removal, Listener listener);
    Flows(const Flows&) = delete;
    Flows& operator=(const Flows&) = delete;

private:
    void follow(std::size_t flow, const board::Legs& legs);
    Action actionFor(const board::Leg& leg) const;
    void advanceTo(board::FlowTime time);
    void showEnd(const board::FlowEvent& event);

    Stage stage_;
    BarrelField& barrels_;
    board::Removal removal_;
    Listener listener_;
    std::vector<Ref<Sprite>> pictures_;
};

}  // namespace game::play
