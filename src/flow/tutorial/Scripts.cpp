// The lessons on the board. Their boards are in assets/levels/source/001-lessons.txt.
#include "flow/tutorial/Captions.h"
#include "flow/tutorial/Script.h"

namespace game::script {
namespace {

using board::Prop;
using namespace caption;

/// Where the houses' fire numbers begin, in rows of the board.
constexpr double HouseRow = -1.2;

// clang-format off

/// Water, fire, and the first chain.
const Script rawRecruit1{.level = 1, .advance = {{step::FirstLevel, step::GaugeLesson}}, .bursts = false, .subSteps = {
    {.caption = {ThisIsWater}, .holes = {{3, 5, 1, 1}}, .answer = Tap{150}},
    {.caption = {HouseIsBurning}, .holes = {{3, 0.1, 1, 1.9}}, .answer = Tap{20}},
    {.caption = {LinkOneColour}, .holes = {{3, 0.1, 1, 5.9}}, .answer = Tap{20}},
    {.caption = {.number = FollowTheHand, .arrow = false, .gap = 0.5}, .holes = {{3, 0.1, 1, 5.9}},
     .answer = Chain{.start = {3, 5}, .legs = {{1.4s, {3, 2}}}, .guideLines = true, .retryCaption = LinkOneColour}},
    {.after = 0.75s, .freeze = Freeze::BoardAndSound, .caption = {WaterPoursDown}, .holes = {{3, 0.9, 1, 2.2}}},
}};

/// Two barrels of water in one chain.
const Script rawRecruit2{.level = 2, .shown = Shown::OnRetry, .subSteps = {
    {.caption = {TwoWaterBarrelsSideBySide}, .holes = {{1, 3, 2, 1}}},
    {.caption = {FireNeedsTwoBarrels}, .holes = {{5, 1.1, 1, 1.9}}},
    {.caption = Caption::above(OneChainCarriesBoth), .holes = {{1, 3, 5, 1}, {5, 1, 1, 2}}},
    {.caption = {.number = FollowTheRow, .side = Caption::Above, .arrow = false, .gap = 0.5},
     .holes = {{1, 3, 5, 1}, {5, 1, 1, 2}}, .answer = Chain{{1, 3}, {{1.2s, {5, 3}}}}},
    {.after = 0.8s, .freeze = Freeze::BoardAndSound, .caption = {BothBarrelsPour}, .holes = {{5, 1.9, 1, 2.1}}},
}};

/// Corners.
const Script rawRecruit3{.level = 3, .subSteps = {
    {.caption = Caption::above(ChainsTurnCorners), .holes = {{5, 5, 1, 1}, {2, 5, 3, 1}, {5, 2, 1, 3}}},
    {.holes = {{5, 5, 1, 1}, {2, 5, 3, 1}, {5, 2, 1, 3}},
     .answer = Chain{.start = {2, 5}, .legs = {{0.9s, {5, 5}}, {1s, {5, 2}}}, .guideLines = true}},
}};

// The legs expand to seven cells: {5, 5}, {4, 5}, {4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}. The
// holes light these and two more, {2, 1} and {2, 0}, because the first hole runs down column 2
// from row 4 to row 0, past the chain's end towards the houses. Holes and legs are written
// separately, so a change to one needs the same change in the other. `freePlayFollows` stays
// false, so this one chain has to win the level. There is no `advance`, so the tutorial's step
// stays as it is.
const Script rawRecruit4{.level = 4, .shown = Shown::OnRetry, .bursts = false, .earnsProps = false, .subSteps = {
    {.holes = {{2, 0, 1, 5}, {3, 4, 2, 1}, {4, 5, 2, 1}},
     .answer = Chain{{5, 5}, {{0.3s, {4, 5}}, {0.4s, {4, 4}}, {0.6s, {2, 4}}, {0.5s, {2, 2}}}}},
}};

/// Several fires, and the moves.
const Script rawRecruit5{.level = 5, .subSteps = {
    {.caption = {TwoWaterBarrels}, .holes = {{3, 4, 2, 1}}},
    {.caption = {TwoHousesBurn}, .holes = {{1, 0.7, 1, 2.2}, {6, 0.7, 1, 2.2}}, .arrowAtEachHole = true,
     .answer = Tap{70}},
    {.caption = {PutOutEveryFire}, .holes = {{1, 0.7, 1, 2.2}, {6, 0.7, 1, 2.2}}, .arrowAtEachHole = true,
     .answer = Tap{70}},
    {.caption = {MovesAreCounted}, .spot = Spot::MovesPanel},
    {.holes = {{1, 4, 3, 1}, {1, 1, 1, 3}}, .answer = Chain{{3, 4}, {{0.7s, {1, 4}}, {0.4s, {1, 3}}}}},
    {.after = 0.7s, .holes = {{4, 4, 3, 1}, {6, 1, 1, 3}}, .answer = Chain{{4, 4}, {{0.7s, {6, 4}}, {0.4s, {6, 3}}}}},
}};

/// Two barrels that part ways.
const Script rawRecruit6{.level = 6, .shown = Shown::OnRetry, .subSteps = {
    {.caption = {WaterBarrelsBackToBack}, .holes = {{3, 4, 2, 1}}},
    {.caption = {HousesLeftAndRight}, .holes = {{1, 0.1, 1, 1.9}, {6, 0.1, 1, 1.9}}, .arrowAtEachHole = true,
     .answer = Tap{20}},
    {.caption = {OneBarrelForEachHouse}, .holes = {{1, 0.1, 1, 1.9}, {6, 0.1, 1, 1.9}}, .arrowAtEachHole = true,
     .answer = Tap{20}},
    {.caption = {MindYourMoves}, .spot = Spot::MovesPanel, .answer = Tap{200}},
    {.holes = {{1, 2, 3, 1}, {3, 3, 1, 2}, {1, 0, 1, 2}}, .answer = Chain{{3, 4}, {{0.8s, {3, 2}}, {0.5s, {1, 2}}}}},
    {.after = 0.7s, .holes = {{4, 2, 3, 1}, {4, 3, 1, 2}, {6, 0, 1, 2}},
     .answer = Chain{{4, 4}, {{0.8s, {4, 2}}, {0.5s, {6, 2}}}}},
}};

/// Water fills the barrel below.
const Script rawRecruit7{.level = 7, .subSteps = {
    {.holes = {{2, 5, 3, 1}, {4, 4, 1, 1}}, .answer = Chain{{2, 5}, {{0.6s, {4, 5}}, {0.4s, {4, 4}}}}},
    {.after = 0.7s, .freeze = Freeze::BoardAndSound, .caption = {WaterFillsABarrel}, .holes = {{4, 3, 1, 2}},
     .answer = Tap{100}},
    {.holes = {{4, 3, 3, 1}, {6, 1, 1, 2}}, .answer = Chain{{4, 3}, {{0.8s, {6, 3}}}}},
}};

// The first chain ends at {4, 4} and the second starts straight below it at {4, 3}, the same
// handover that `rawRecruit7` explains with a caption, so the two can't swap places. The second
// path is {4, 3}, {5, 3}, {5, 2}, {5, 1}. Its tall hole has height 4 from row -1, so it lights
// rows -1 to 2 of column 5: two cells of the path, then row 0 and the row of the house below the
// board. On a first try `game.replay` is false and this script is not due.
const Script rawRecruit8{.level = 8, .shown = Shown::OnRetry, .subSteps = {
    {.holes = {{2, 4, 3, 1}}, .answer = Chain{{2, 4}, {{0.7s, {4, 4}}}}},
    {.after = 0.6s, .holes = {{4, 3, 2, 1}, {5, -1, 1, 4}}, .answer = Chain{{4, 3}, {{0.3s, {5, 3}}, {0.8s, {5, 1}}}}},
}};

/// Water runs through water.
const Script rawRecruit9{.level = 9, .subSteps = {
    {.holes = {{2, 6, 4, 1}}, .answer = Chain{{2, 6}, {{0.8s, {5, 6}}}}},
    {.after = 1.5s, .freeze = Freeze::BoardAndSound, .caption = {WaterPassesWater}, .holes = {{5, 4, 1, 2.2}},
     .named = {{{5, HouseRow, 1, 4 - HouseRow}}}},
    {.holes = {{5, 3, 1, 3}}, .answer = Chain{{5, 5}, {{0.8s, {5, 3}}}}},
    {.after = 1s, .holes = {{3, 2, 3, 1}, {5, 1, 1, 1}}, .answer = Chain{{5, 1}, {{0.3s, {5, 2}}, {0.6s, {3, 2}}}}},
}};

// The first chain is drawn from its low end upwards: {6, 3}, {6, 4}, {5, 4}, {4, 4}, {4, 5}, {3,
// 5}, {2, 5}, {1, 5}. Its holes hold 4 + 3 + 1 cells, exactly these eight. The second chain uses
// {3, 4}, {2, 4}, {1, 4} and {1, 3}, of which the first three lie right under cells of the first,
// so it depends on the first having been played. Its 1.2s count from the moment the first chain is
// answered. `earnsProps` keeps its default here, unlike in `rawRecruit4`.
const Script rawRecruit10{.level = 10, .shown = Shown::OnRetry, .subSteps = {
    {.holes = {{1, 5, 4, 1}, {4, 4, 3, 1}, {6, 3, 1, 1}},
     .answer = Chain{{6, 3}, {{0.4s, {6, 4}}, {0.5s, {4, 4}}, {0.4s, {4, 5}}, {0.8s, {1, 5}}}}},
    {.after = 1.2s, .holes = {{1, 4, 3, 1}, {1, 3, 1, 1}}, .answer = Chain{{3, 4}, {{0.7s, {1, 4}}, {0.4s, {1, 3}}}}},
}};

// Two stairs that descend towards the middle, eight cells from {0, 5} to {3, 1} and six from {6,
// 5} to {4, 2}. Each leg is a single cell, because every step of a stair turns and a leg can't
// bend: {0, 5} to {1, 4} as one leg would be a diagonal step that skips {0, 4}. Each hole is one
// column wide and two rows high, and so covers one stair's two cells in that column. The hand
// takes 6 x 0.3s + 0.4s = 2.2s for the first stair. The wait of 2.4s after it is the one that also
// follows the long chains of `rawRecruit15` and `rawRecruit20`.
const Script rawRecruit11{.level = 11, .shown = Shown::OnRetryInTutorial, .subSteps = {
    {.holes = {{0, 4, 1, 2}, {1, 3, 1, 2}, {2, 2, 1, 2}, {3, 1, 1, 2}},
     .answer = Chain{{0, 5}, {{0.3s, {0, 4}}, {0.3s, {1, 4}}, {0.3s, {1, 3}}, {0.3s, {2, 3}}, {0.3s, {2, 2}},
                              {0.3s, {3, 2}}, {0.4s, {3, 1}}}}},
    {.after = 2.4s, .holes = {{4, 2, 1, 2}, {5, 3, 1, 2}, {6, 4, 1, 2}},
     .answer = Chain{{6, 5}, {{0.3s, {6, 4}}, {0.3s, {5, 4}}, {0.3s, {5, 3}}, {0.3s, {4, 3}}, {0.4s, {4, 2}}}}},
}};

// Four chains of 4, 4, 3 and 2 cells. The first three together use up row 2 from column 0 to
// column 6: {0, 2} and {1, 2}, then {2, 2} and {3, 2}, then {6, 2} back to {4, 2}. The last, {5,
// 1} to {6, 1}, lies directly under two cells of the third and so comes after it. Each later
// sub-step waits 0.8s from the answer before it, not from the start of the script. It is due only
// on a replay while `GlobalSchedule::isRawRecruit` is set; after the tutorial the level is played
// without it.
const Script rawRecruit12{.level = 12, .shown = Shown::OnRetryInTutorial, .subSteps = {
    {.holes = {{0, 2, 1, 3}, {1, 2, 1, 1}}, .answer = Chain{{0, 4}, {{0.6s, {0, 2}}, {0.3s, {1, 2}}}}},
    {.after = 0.8s, .holes = {{2, 2, 2, 1}, {3, 3, 1, 2}}, .answer = Chain{{2, 2}, {{0.3s, {3, 2}}, {0.6s, {3, 4}}}}},
    {.after = 0.8s, .holes = {{4, 2, 3, 1}}, .answer = Chain{{6, 2}, {{0.6s, {4, 2}}}}},
    {.after = 0.8s, .holes = {{5, 1, 2, 1}}, .answer = Chain{{5, 1}, {{0.4s, {6, 1}}}}},
}};

/// The water gauge.
const Script rawRecruit13{.level = 13, .shown = Shown::AtItsStep,
                          .advance = {{step::GaugeLesson, step::HammerLesson}}, .subSteps = {
    {.caption = {GaugeCountsBarrels}, .spot = Spot::WaterGauge, .answer = Tap{150}},
    {.holes = {{5, 2, 1, 2}, {4, 3, 1, 3}, {2, 5, 2, 1}, {2, 0, 1, 6}},
     .answer = Chain{{5, 2}, {{0.3s, {5, 3}}, {0.3s, {4, 3}}, {0.6s, {4, 5}}, {0.4s, {2, 5}}, {0.8s, {2, 2}}}}},
    {.cue = Cue::GaugeFull, .caption = {GaugeIsFull}, .spot = Spot::WaterGauge, .answer = Tap{150}},
    {.cue = Cue::DropLeaves, .caption = {DropFillsABarrel}, .spot = Spot::DropTarget, .answer = Tap{100}},
    {.holes = {{5, 0, 1, 4}}, .answer = Chain{.start = {5, 3}, .legs = {{0.6s, {5, 2}}}, .rest = 0s}},
}};

// The first chain runs right to left, {3, 4} to {2, 4}, so that it ends above {2, 3}, where the
// second one starts; drawn the other way it would end in column 3. The second goes {2, 3}, {2, 2},
// {1, 2}, and the third is apart from both, {4, 3} to {6, 3} and down to {6, 2}. This level has no
// `advance`: `rawRecruit13` has already stored `HammerLesson`, and that step has to stay until
// `rawRecruit15` begins from it.
const Script rawRecruit14{.level = 14, .shown = Shown::OnRetryInTutorial, .subSteps = {
    {.holes = {{2, 4, 2, 1}}, .answer = Chain{{3, 4}, {{0.4s, {2, 4}}}}},
    {.after = 1.2s, .holes = {{1, 2, 2, 1}, {2, 3, 1, 1}}, .answer = Chain{{2, 3}, {{0.3s, {2, 2}}, {0.3s, {1, 2}}}}},
    {.after = 0.7s, .holes = {{4, 3, 3, 1}, {6, 2, 1, 1}}, .answer = Chain{{4, 3}, {{0.7s, {6, 3}}, {0.4s, {6, 2}}}}},
}};

/// The hammer.
const Script rawRecruit15{.level = 15, .shown = Shown::AtItsStep,
                          .advance = {{step::HammerLesson, step::UpgradeNotice}}, .subSteps = {
    {.caption = {LongChainEarnsHammer}, .spot = Spot::HammerButton, .answer = Tap{150}},
    {.holes = {{2, 4, 2, 1}, {4, 3, 3, 2}}, .answer = Chain{{2, 4}, {{1s, {6, 4}}, {0.4s, {6, 3}}, {0.4s, {4, 3}}}}},
    {.after = 2.4s, .caption = {HammerEarned}, .spot = Spot::HammerButton, .answer = Tap{150}},
    {.caption = {TapHammer}, .spot = Spot::HammerButton, .answer = Arm{Prop::Hammer}},
    {.caption = Caption::above(StrikeThisBarrel), .holes = {{2, 2, 1, 1}}, .answer = Aim{{2, 2}}},
    {.after = 1s, .holes = {{5, 2, 1, 2}}, .answer = Chain{{5, 3}, {{0.7s, {5, 2}}}}},
}};

/// The hammer that the first upgrade brings.
const Script rawRecruit16{.level = 16, .shown = Shown::AfterUpgrades,
                          .advance = {{step::OwnHammerLesson, step::OwnHammerTaught}},
                          .freePlayFollows = true, .subSteps = {
    {.caption = {HammerFromUpgrade}, .spot = Spot::HammerButton, .answer = Tap{150}},
}};

/// The colour change.
const Script rawRecruit20{.level = 20, .shown = Shown::AtItsStep,
                          .advance = {{step::ColourChangeLesson, step::ColourChangeTaught}},
                          .freePlayFollows = true, .subSteps = {
    {.caption = {LongChainEarnsColourChange}, .spot = Spot::ColourChangeButton, .answer = Tap{150}},
    {.holes = {{4, 5, 4, 1}, {7, 2, 1, 3}, {4, 2, 4, 1}},
     .answer = Chain{{4, 5}, {{0.7s, {7, 5}}, {0.7s, {7, 2}}, {0.4s, {4, 2}}}}},
    {.after = 2.4s, .caption = {ColourChangeEarned}, .spot = Spot::ColourChangeButton, .answer = Tap{150}},
    {.caption = {TapColourChange}, .spot = Spot::ColourChangeButton, .answer = Arm{Prop::ColourChange}},
    {.caption = Caption::above(MatchThisBarrel), .holes = {{3, 5, 1, 1}}, .named = {{{3, 3, 1, 2}}},
     .answer = Aim{{3, 5}}},
    {.after = 0.4s, .caption = {.number = MatchThisBarrel, .side = Caption::Above, .placement = Placement::LeftEdge},
     .spot = Spot::PickerItem, .named = {{{3, 3, 1, 3}}}, .answer = Pick{{3, 4}}},
    {.holes = {{3, 3, 1, 3}}, .answer = Chain{.start = {3, 5}, .legs = {{1.2s, {3, 3}}}, .fenced = false}},
}};

/// Shows nothing: it only opens the way to the first city.
const Script rawRecruit22{.level = 22, .shown = Shown::AtItsStep,
                          .advance = {{step::ColourChangeTaught, step::BeforeCities}},
                          .freePlayFollows = true};

/// Oil.
const Script rawRecruit26{.level = 26, .shown = Shown::AtItsStep, .advance = {{step::OilLesson, step::BeforeExploring}},
                          .freePlayFollows = true, .subSteps = {
    {.caption = Caption::above(ThisIsOil), .holes = {{2, 1, 2, 1}}, .named = {.spots = {Spot::OilGauge}}},
    {.holes = {{3, 1, 3, 1}}, .answer = Chain{.start = {5, 1}, .legs = {{0.7s, {3, 1}}}, .bursts = false}},
    {.after = 0.1s, .freeze = Freeze::Board, .caption = Caption::above(OilIsFalling), .holes = {{3, -1.2, 1, 3.2}}},
    {.caption = Caption::above(OilFeedsFire), .holes = {{3, -1.2, 1, 3.2}}},
    {.holes = {{1, 3, 1, 1}, {2, 1, 1, 3}}, .answer = Chain{{2, 1}, {{0.7s, {2, 3}}, {0.3s, {1, 3}}}}},
    {.caption = {OilAndWaterCancel}, .holes = {{1, 2, 1, 1}}},
}};

// clang-format on

}  // namespace

// The order decides which script wins when several are due, since the lookups take the first
// match. `rawRecruit16` can be due on any level: on a replay of level 4 `rawRecruit4` stands
// before it and is chosen, while on level 20 it comes before `rawRecruit20` and goes first if both
// are due.
std::span<const Script> allScripts() {
    // Built on the first call from copies of the constants above, so those must be initialised by
    // then: don't call this from another file's static initialiser. A new script is found only
    // once it is listed here.
    static const std::vector scripts{rawRecruit1,  rawRecruit2,  rawRecruit3,  rawRecruit4,  rawRecruit5,
                                     rawRecruit6,  rawRecruit7,  rawRecruit8,  rawRecruit9,  rawRecruit10,
                                     rawRecruit11, rawRecruit12, rawRecruit13, rawRecruit14, rawRecruit15,
                                     rawRecruit16, rawRecruit20, rawRecruit22, rawRecruit26};
    // The span owns nothing. It and the pointers that `chooseScript` and `beginningAt` take from
    // it stay valid because the vector is static and const, so it never reallocates; a local
    // vector would leave `NewbieGuide` with a dangling `script_`.
    return scripts;
}

}  // namespace game::script
