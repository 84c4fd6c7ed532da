#pragma once

#include "play/BarrelField.h"

namespace game::play {

/// The chain under the finger: its cells, the line through them, and the preview of the prop that it would earn.
class ChainLine {
public:
    ChainLine(Stage stage, BarrelField& barrels);

    const Cells& cells() const { return cells_; }
    Point previewPlace() const { return preview_->position(); }

    /// Adds a neighbour of the last cell, or the first cell; or cuts the chain back to a cell that it holds.
    void dreawLine(Coord cell);
    /// Stands the barrels upright and forgets the chain.
    void clearGroupSquare();

private:
    struct Link {
        Ref<Sprite> segment;
        Ref<Sprite> cross;
    };

    void add(Coord cell);
    Link addLink(Coord from, Coord to, bool wrong) const;
    void cutBackTo(std::size_t length);
    void setPropDisplay() const;

    Stage stage_;
    BarrelField& barrels_;
    Cells cells_;
    std::vector<Link> links_;  ///< One for each cell after the first.
    Ref<Sprite> preview_;
};

}  // namespace game::play
