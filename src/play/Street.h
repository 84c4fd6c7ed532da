#pragma once

#include "play/Stage.h"

namespace game::play {

/// The houses under the board, and the marks that tell their fires.
class Street {
public:
    explicit Street(Stage stage) : stage_(stage) {}

    /// Of a house while all eight stand in a row across the screen.
    static double heightInLineUp();

    /// Lines the houses up, marks their fires one by one, and calls `then` as they set off for their places.
    void intiHome(const Then& then);
    /// The plates that the houses stand on.
    void drawHome() const;

    /// Shows a house with that much fire.
    void updateHome(int column, int fire);
    /// The cheer that slides in when water has lowered a fire.
    void miehuoTieshi();
    /// Whether a cheer is on its way across the screen.
    bool cheerFlies() const { return cheersFlying_ > 0; }
    /// The marks that tell each house's fire, with their numbers in their pictures.
    const std::array<Ref<Sprite>, board::Side>& fireMarks() const { return fireMarks_; }

    /// Where a guard's water lands.
    Point splashPoint(int column) const;

private:
    void combustionFire(int column);
    void moveUnderBoard() const;
    Point housePlace(int column) const;
    Point markPlace(int column) const;

    Stage stage_;
    std::array<Ref<Sprite>, board::Side> houseSprites_;
    std::array<Ref<Sprite>, board::Side> fireMarks_;
    int cheers_ = 0;
    int cheersFlying_ = 0;
};

}  // namespace game::play
