#include "play/Gauge.h"

#include "flow/tutorial/NewbieGuideDelegate.h"
#include "rules/Upgrades.h"

namespace game::play {
namespace {

struct GaugeArt {
    const char* frame;
    const char* bar;
    Upgrade upgrade;      ///< Until it is in play the frame stays out of sight.
    double heightsLower;  ///< Below the water gauge's foot, in frame heights at the board's scale.
    int tag;
};

constexpr GaugeArt WaterGauge{"blood2.png", "blood1.png", Upgrade::WaterGauge, 0, playTag::WaterGauge};
constexpr GaugeArt OilGauge{"blood4.png", "blood3.png", Upgrade::OilGauge, 1.2, playTag::OilGauge};

/// The gauges stand this far left of their band's middle, clear of the board that reaches into the band.
constexpr double LeftOfBandMiddle = 10;
/// The water gauge's foot stands this many frame heights above the screen's middle; the oil gauge's stands lower.
constexpr double FootAboveMiddle = 1.5;
/// The bar rises from this share of its frame's height, above the drop at the frame's foot.
constexpr double BarFoot = 0.21;
/// The bar swells to its whole width once a drop has left.
constexpr double RisingWidth = 0.8;

bool isInSight(const GaugeArt& art) {
    return rules::isInPlay(art.upgrade);
}

}  // namespace

bool anyGaugeInSight() {
    return isInSight(WaterGauge) || isInSight(OilGauge);
}

Gauge::Gauge(Stage stage, BarrelType liquid) : stage_(stage), water_(liquid == BarrelType::Water) {
    const GaugeArt& art = water_ ? WaterGauge : OilGauge;
    const double scale = stage.geometry.barrelScaleX;
    const Point place(screen.column.x + stage.geometry.leftBand / 2 - LeftOfBandMiddle,
                      screen.centre.y + sizeOf(art.frame).height * (FootAboveMiddle - art.heightsLower * scale));
    frame_ = addFading(stage.host,
                       sprite(art.frame).at(place).anchor(anchor::Bottom).scale(scale).z(depth::Gauge).tag(art.tag));
    frame_->setVisible(isInSight(art));
    bar_ = stage.host.add(
        sprite(art.bar).at(frame_->point(0.5, BarFoot)).anchor(anchor::Bottom).scale(1, 0).z(depth::Gauge));
}

void Gauge::show(const board::GaugeDrops& drops, const std::function<void(Coord)>& release) const {
    const board::LevelState& level = stage_.level;
    const int capacity = water_ ? level.board.waterGaugeCapacity : level.board.oilGaugeCapacity;
    const double count = water_ ? level.waterGaugePoints : level.oilGaugeCount;
    if (capacity == 0) return;

    std::vector<Action> steps;
    double width = RisingWidth;
    for (const auto target : drops) {
        steps.push_back(sequence(fillTo(width, 1), call([target, release] {
                                     if (target) release(*target);
                                 }),
                                 scaleTo(0s, width, 0)));
        width = 1;
    }
    steps.push_back(fillTo(width, count / capacity));
    bar_->run(sequence(std::move(steps)));
}

void Gauge::showFull() const {
    bar_->run(fillTo(1, 1));
}

Action Gauge::fillTo(double width, double share) const {
    return scaleTo(FillTime, width, share * stage_.geometry.barrelScaleX);
}

}  // namespace game::play
