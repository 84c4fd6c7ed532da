#pragma once

#include "board/Frame.h"
#include "play/Stage.h"

namespace game::play {

/// Lays the board's tiles, and the frame round its shape and its holes.
class MainLogic {
public:
    explicit MainLogic(Stage stage) : stage_(stage) {}

    void drawBoard() const;

private:
    void drawFrame2(Coord cell, const Node& tile) const;
    void drawSide(const board::FramedSide& side, const Node& tile) const;
    Ref<Sprite> addPiece(const board::FramePiece& piece, const Node& tile) const;

    Stage stage_;
};

}  // namespace game::play
