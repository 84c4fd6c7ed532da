#include "flow/tutorial/Captions.h"
#include "shell/store/Database.h"
#include "strategy/cities/SelectCityLayer.h"

namespace game {
namespace {

constexpr int FirstCity = 1;
constexpr double GaugeMargin = 8;
/// Above the first city while its first lesson runs: the captions that speak of the city and of its prosperity stand
/// there, and their arrows point down at them, clear of the levy button and the goodwill gauge below.
constexpr double RoomAboveTheCity = 260;

/// The captions that are pictures rather than texts.
namespace pictured {
constexpr Caption Grades{.picture = "data_img_03_1001.png"};
constexpr Caption TapLevy{.picture = "data_img_03_1002.png"};
constexpr Caption LevyCostsGoodwill{.picture = "data_img_03_1003.png"};
constexpr Caption Tasks{.picture = "data_img_03_1004.png"};
constexpr Caption TaskRewards{.picture = "data_img_03_1005.png"};
}  // namespace pictured

/// The upright strip of a card between two fractions of its width.
Rect stripOf(const CityCard& city, double from, double to) {
    const Rect card = city.worldBox();
    return {card.point(from, 0), Size((to - from) * card.width, card.height)};
}

/// Both or neither: with the main track left behind, the level map would send the player here for ever.
void saveSteps(TutorialStep cities, TutorialStep main) {
    store::transaction([&] {
        GlobalSchedule::seveStep(cities);
        GlobalSchedule::seveStep(main);
    });
}

}  // namespace

void SelectCityLayer::initRawRecruit() {
    if (isAtStep(step::SecondCity)) return rawRecruit6();
    if (!GlobalSchedule::isRawRecruit || !cards_.contains(FirstCity)) return;
    switch (getStep(Track::Cities)) {
        case step::FirstLevy.number: return rawRecruit1(card(FirstCity));
        case step::FirstTask.number: return rawRecruit2(card(FirstCity));
        case step::Dismissal.number: return rawRecruit3(card(FirstCity));
        case step::Stationing.number: return rawRecruit4(card(FirstCity));
        case step::AutoTask.number: return rawRecruit5(card(FirstCity));
    }
}

void SelectCityLayer::rawRecruit1(const CityCard& city) {
    list_->openGapAtTop(RoomAboveTheCity * screen.artScale);
    const Rect goodwill = city.popularFeelings().worldBox().grown(GaugeMargin);
    const Rect prosperity = city.flourishing().worldBox().grown(GaugeMargin);
    const auto above = [](Caption caption) {
        caption.side = Caption::Above;
        return caption;
    };
    lesson_->play(
        {
            tellOf(city.cityPicture(), above({caption::FirstCity})),
            tellOf(city.cityPicture(), above(pictured::Grades)),
            tellOf(city.cityPicture(), above({caption::CitiesPay})),
            askFor(city.levyButton(), pictured::TapLevy),
            {goodwill, pictured::LevyCostsGoodwill},
            tellOf(city.levyButton(), {caption::Cooldown}),
            {prosperity, above({caption::CityProsperity})},
            {prosperity, above({caption::RaisingProsperity})},
            {.target = goodwill, .caption = {caption::WinningGoodwill}, .prepare = [] { seveStep(step::FirstTask); }},
        },
        [this] { initRawRecruit(); });
}

void SelectCityLayer::openRoomBelow(const CityCard& city) {
    // The cards below make way as far as the screen's foot, so that neither the captions, their arrows, nor the hint
    // find a card there.
    list_->openGapBelow(city, screen.size.height);
}

void SelectCityLayer::rawRecruit2(const CityCard& city) {
    openRoomBelow(city);
    lesson_->play({
        {stripOf(city, 0.66, 1), pictured::Tasks},
        {city.task().taskBox(), pictured::TaskRewards},
        askFor(city.task().beginButton(), {caption::TapPlay}),
    });
}

void SelectCityLayer::rawRecruit3(const CityCard& city) {
    openRoomBelow(city);
    lesson_->play({
        {stripOf(city, 0, 0.6), {caption::FiguresRose}},
        askFor(bottomBar().item(ScreenId::Guards), {caption::TapGuards}),
    });
}

void SelectCityLayer::rawRecruit4(const CityCard& city) {
    lesson_->play({askFor(city.post(0).slot(), {caption::StationYourGuard})});
}

void SelectCityLayer::rawRecruit5(const CityCard& city) {
    openRoomBelow(city);
    lesson_->play(
        {
            tellOf(city.post(0), {caption::OnDuty}),
            askFor(city.task().autoButton(), {caption::TapAuto}),
        },
        [] { saveSteps(step::FirstProbes, step::OilLesson); });
}

void SelectCityLayer::rawRecruit6() {
    const auto moveOn = [] { saveSteps(step::GiftGuard, step::TeamLesson); };
    // A player who quit before the take-over has no such city yet, and the level map would send him here for ever.
    if (!cards_.contains(SecondCityId)) return moveOn();
    lesson_->play({tellOf(card(SecondCityId), {caption::SecondCity})}, moveOn);
}

}  // namespace game
