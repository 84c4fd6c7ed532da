/*
 * Picks the exploration lesson that fits the saved step and plays it on the real buttons. The
 * first lesson scripts two probes through lessonFind_ and ends by saving the step of the first
 * battle; the battle lessons need a city waiting in the first position.
 */
#include "flow/tutorial/Captions.h"
#include "strategy/exploration/ProbeCityLayer.h"

namespace game {
namespace {

constexpr int FirstPosition = 1;
/// It takes two battles, one for each of the two steps that follow.
constexpr int GradeOfFirstFind = 2;

/// The figure with the icon before it.
Rect holeAround(const Label& figure) {
    const Rect box = figure.worldBox();
    // The label's box leaves out the icon, which belongs to the strip. At an art scale of 1, a
    // figure at 300 and 50 wide gives a box at 255, 95 wide, before the margin.
    const double icon = 45 * screen.artScale;
    return Rect(box.x - icon, box.y, box.width + icon, box.height).grown(10);
}

}  // namespace

void ProbeCityLayer::initRawRecruit() {
    if (isAtStep(step::FirstProbes)) return rawRecruit1();
    const PositionRow& camp = row(FirstPosition);
    if (!camp.beginButton()) return;
    if (isAtStep(step::FirstBattle)) rawRecruit2(camp);
    if (isAtStep(step::SecondBattle)) rawRecruit3(camp);
}

void ProbeCityLayer::rawRecruit1() {
    // Until this runs the find is empty, so the first probe fails and the second finds the city.
    const auto plantCity = [this] { lessonFind_.city = rules::findCity(GradeOfFirstFind); };
    lesson_->play(
        {
            askFor(*probe_, {caption::TapScout}),
            {.target = &panel_->board(), .caption = {caption::NoLuck}, .prepare = plantCity},
            askFor(*probe_, {caption::TapScout}),
            tellOf(panel_->board(), {caption::CityFound}),
            askFor(panel_->placeButton(), {caption::TapKeep}),
        },
        [this] {
            seveStep(step::FirstBattle);
            // A city still on the panel was not placed, so there is no new camp to speak of yet.
            if (!panel_->foundCity()) initRawRecruit();
        });
}

void ProbeCityLayer::rawRecruit2(const PositionRow& camp) {
    lesson_->play({
        {holeAround(*camp.flourishing()), {caption::CampProsperity}},
        tellOf(camp, {caption::BattlesPerStar}),
        askFor(*camp.beginButton(), {caption::TapFight}),
    });
}

void ProbeCityLayer::rawRecruit3(const PositionRow& camp) {
    lesson_->play({askFor(*camp.beginButton(), {caption::OneMoreBattle})});
}

}  // namespace game
