#include "play/Street.h"

#include <fmt/format.h>

#include "play/Sounds.h"

namespace game::play {
namespace {

constexpr auto Plate = "framex22.png";
constexpr auto Cheer = "img_data_2009_11.png";
constexpr Seconds MarkInterval = 0.4s;
constexpr Seconds MoveTime = 0.7s;
/// A fire mark hangs this far below its house's feet.
constexpr double MarkDrop = 55;
/// While the houses stand in a row, the mark of a small fire is drawn this much larger, and hangs that much lower.
constexpr int LargestEnlargedFire = 4;
constexpr double EnlargedMark = 1.4;
/// Under the board each house is this much wider than its column, so that no gap shows between neighbours.
constexpr double HouseOverlap = 5;
/// A plate is held by the top of its cobbles, this far above the houses' feet, so that the houses stand on them.
constexpr Point PavementLine{0, 0.24};
constexpr double PavementAboveFeet = 20;
/// A plate is a little wider than a barrel, so that the pavement runs on from house to house.
constexpr double PlateWidening = 1.05;
/// The cheer waits this many of its widths left of the screen's edge, and flies this far above the first splash.
constexpr double CheerOffScreen = 0.6;
constexpr double CheerAboveSplash = 150;

/// A house chars by the worst fire that it has had, and burns by what is left of that.
std::string housePicture(int column, int peak, int fire) {
    const int house = column + 1;
    if (peak == 0) return fmt::format("Home{0}{0}.png", house);
    if (fire == peak) return fmt::format("Home{}.png", house);
    return fmt::format("Home{}{}_{}.png", house, peak, peak - fire);
}

std::string markPicture(int fire) {
    return fmt::format("xiabiao{}.png", fire);
}

Size houseSize() {
    return sizeOf(housePicture(0, 1, 1));
}

double widthInLineUp() {
    return screen.column.width / board::Side;
}

}  // namespace

double Street::heightInLineUp() {
    return houseSize().height * widthInLineUp() / houseSize().width;
}

void Street::intiHome(const Then& then) {
    const board::LevelState& level = stage_.level;
    Seconds wait{};
    for (int column = 0; column < board::Side; ++column) {
        houseSprites_[column] =
            stage_.host.add(sprite(housePicture(column, level.peakFires[column], level.fires[column]))
                                .at(screen.column.x + column * widthInLineUp(), screen.centre.y)
                                .anchor(anchor::BottomLeft)
                                .scale(widthInLineUp() / houseSize().width)
                                .visible(level.board.columnFlags[column])
                                .z(depth::House));
        if (level.fires[column] > 0)
            stage_.host.after(wait += MarkInterval, [this, column] { combustionFire(column); });
    }
    stage_.host.after(wait, [this, then] {
        moveUnderBoard();
        then();
    });
}

void Street::combustionFire(int column) {
    const int fire = stage_.level.fires[column];
    const double scale = fire <= LargestEnlargedFire ? EnlargedMark : 1;
    fireMarks_[column] = stage_.host.add(sprite(markPicture(fire))
                                             .at(houseSprites_[column]->point(0.5, 0) - Point(0, MarkDrop * scale))
                                             .anchor(anchor::Bottom)
                                             .scale(scale)
                                             .z(depth::FireMark));
}

void Street::moveUnderBoard() const {
    const double houseScale = (stage_.geometry.cellWidth + HouseOverlap) / houseSize().width;
    for (int column = 0; column < board::Side; ++column) {
        houseSprites_[column]->run(spawn(moveTo(MoveTime, housePlace(column)), scaleTo(MoveTime, houseScale)));
        if (fireMarks_[column])
            fireMarks_[column]->run(spawn(moveTo(MoveTime, markPlace(column)), scaleTo(MoveTime, 1)));
    }
}

void Street::drawHome() const {
    for (int column = 0; column < board::Side; ++column) {
        if (!stage_.level.board.columnFlags[column]) continue;
        const auto plate =
            sprite(Plate).at(housePlace(column) + Point(0, PavementAboveFeet)).anchor(PavementLine).z(depth::Tile);
        addFading(stage_.host, plate.scale(stage_.geometry.barrelScaleX * PlateWidening), MoveTime);
    }
}

void Street::updateHome(int column, int fire) {
    houseSprites_[column]->setPicture(housePicture(column, stage_.level.peakFires[column], fire));
    fireMarks_[column]->setVisible(fire > 0);
    if (fire > 0) fireMarks_[column]->setPicture(markPicture(fire));
}

void Street::miehuoTieshi() {
    const auto cheer = stage_.host.add(sprite(Cheer).scale(stage_.geometry.playScale).z(depth::Banner));
    const Point outside(screen.left - cheer->width() * CheerOffScreen, splashPoint(0).y + CheerAboveSplash);
    cheer->setPosition(outside);
    ++cheersFlying_;
    cheer->run(sequence(easeBackOut(moveTo(0.4s, {screen.centre.x, outside.y})), delay(0.4s),
                        easeBackIn(moveTo(0.4s, outside)), call([this] { --cheersFlying_; }), removeSelf()));
    playSound(sounds::fireLowered(cheers_++));
}

Point Street::splashPoint(int column) const {
    return {stage_.geometry.columnX(column), stage_.geometry.flowBaseY + stage_.geometry.cellHeight / 2};
}

Point Street::housePlace(int column) const {
    const BoardGeometry& geometry = stage_.geometry;
    return {geometry.point({column, 0}, 0, 0).x, geometry.boardBottomY - geometry.houseHeight};
}

Point Street::markPlace(int column) const {
    return {stage_.geometry.columnX(column), housePlace(column).y - MarkDrop};
}

}  // namespace game::play
