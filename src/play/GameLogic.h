#pragma once

#include <string>

#include "board/Square.h"
#include "engine/Action.h"

namespace game::play {

/// The pictures of the barrels, by colour and kind.
class GameLogic {
public:
    GameLogic() = delete;

    /// For a cell that holds a barrel.
    static std::string getDisplayBarrel(const board::Square& square);
    static std::string pickerItem(board::Type colour);
    static std::string firstBurstFrame(board::Type colour);

    /// `burst` works between these two.
    static void initAnimaCache();
    static void releaseAnim();
    static engine::Action burst(board::Type colour);
};

}  // namespace game::play
