#pragma once

#include "board/Frame.h"
#include "play/Stage.h"

namespace game::play {

/// Dresses the scene: the background, the board's tiles, and the frame round its shape and its holes.
class MainLogic {
public:
    explicit MainLogic(Stage stage) : stage_(stage) {}

    /// The background, with a hill where the houses would otherwise stand above its meadow.
    void initBg2() const;
    void drawBoard() const;

private:
    void drawFrame2(Coord cell, const Node& tile) const;
    void drawSide(const board::FramedSide& side, const Node& tile) const;
    Ref<Sprite> addPiece(const board::FramePiece& piece, const Node& tile) const;

    Stage stage_;
};

}  // namespace game::play
