#include "play/Gauge.h"

#include "flow/tutorial/NewbieGuideDelegate.h"
#include "rules/Upgrades.h"

namespace game::play {
namespace {

struct GaugeArt {
    const char* frame;
    const char* bar;
    Upgrade upgrade;  ///< Until it is in play the frame stays out of sight.
    double heightsLower;
    int tag;
};

constexpr GaugeArt WaterGauge{"blood2.png", "blood1.png", Upgrade::WaterGauge, 0, playTag::WaterGauge};
constexpr GaugeArt OilGauge{"blood4.png", "blood3.png", Upgrade::OilGauge, 1.2, NoTag};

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
    const Point place(screen.column.x + stage.geometry.leftBand / 2 - 10,
                      screen.centre.y + sizeOf(art.frame).height * (1.5 - art.heightsLower * scale));
    frame_ = addFading(stage.host,
                       sprite(art.frame).at(place).anchor(anchor::Bottom).scale(scale).z(depth::Gauge).tag(art.tag));
    frame_->setVisible(isInSight(art));
    bar_ =
        stage.host.add(sprite(art.bar).at(frame_->point(0.5, 0.21)).anchor(anchor::Bottom).scale(1, 0).z(depth::Gauge));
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
