/*
 * Lays out one owned city and keeps what it shows in step with the store and the Java side's
 * timers. The constructor builds the parts and then fills them through the same update methods
 * that the screen calls later. Figures and tasks are read afresh by city id, so no copy of the
 * city is kept. Taps change nothing here: they go to the delegate with the city's id, and the
 * delegate calls back to refresh the card.
 */
#include "strategy/cities/CityCard.h"

#include <fmt/format.h>

#include "rules/Cities.h"
#include "rules/Tasks.h"
#include "shell/bridge/DataSynchroniz.h"
#include "strategy/CityArt.h"
#include "ui/Countdown.h"

namespace game {
namespace {

constexpr ButtonArt Levy{"data_menu_03_12.png", "data_menu_03_12_2.png"};
constexpr ButtonArt Remove{"data_menu_03_13.png", "data_menu_03_13_2.png"};
constexpr auto ReadyMark = "data_menu_03_01.png";
constexpr int PostsInARow = 2;
constexpr double PostPitch = 1.05;
/// A levy time further below 0 than this says nothing.
constexpr int LeastLevyTime = -5;

Point scaled(double x, double y) {
    return Point(x, y) * screen.artScale;
}

}  // namespace

// The order of the calls matters, as parts are placed from earlier ones: the gauges from the
// picture, the posts from the flourishing gauge, the task board from the remove and levy buttons.
// The two updates come last because they write to labels, gauges, posts and the board, which must
// exist by then.
CityCard::CityCard(const store::City& city, CityCardDelegate& delegate) : cityId_(city.id), delegate_(delegate) {
    const auto card = add(picture(art::Card).anchor(anchor::BottomLeft));
    setContentSize(card->box().size());
    picture_ = add(
        picture(cityPictureOf(city.grade)).scale(0.7).anchor(anchor::TopLeft).at(card->point(0, 1) + scaled(28, -26)));
    const auto name =
        add(picture(cityNameOf(city.name)).scale(0.8).anchor(anchor::Top).at(picture_->point(0.5, 0) + Point(0, 5)));
    addLevy({picture_->x(), name->box().y - 4});
    addGauges();
    addPosts(store::cityGrade(city.grade).guardSlots);
    addTask();
    setZhengshouTime();
    updateTask();
}

void CityCard::addLevy(Point topLeft) {
    levy_ = add(button(Levy, [this] { delegate_.menuMoneyCallback(cityId_); }).anchor(anchor::TopLeft).at(topLeft));
    readyMark_ = add(picture(ReadyMark).anchor(anchor::TopLeft).at(topLeft));
    countdown_ = add(words(countdownText(0), font::Balance).scale(0.7).at(levy_->point(0.5, 0.55)).hidden());
    const auto coin = add(picture(art::Coin).scale(0.85).anchor(anchor::Left).at(levy_->point(1, 0.5) + Point(10, 0)));
    levyGold_ = add(words("", font::Amount).scale(0.7).anchor(anchor::Left).at(coin->point(1, 0.5) + Point(5, 0)));
}

void CityCard::addGauges() {
    flourishing_ =
        add(make<CityGauge>(art::Flourishing).anchor(anchor::TopLeft).at(picture_->point(1, 1) + scaled(7, -8)));
    popularFeelings_ = add(
        make<CityGauge>(art::PopularFeelings).anchor(anchor::TopLeft).at(flourishing_->point(0, 0) + scaled(0, -8)));
}

void CityCard::addPosts(int count) {
    const Point first(flourishing_->point(1.2, 0).x, picture_->box().top() - 6 * screen.artScale);
    const std::vector<store::Guard> guards = store::stationedGuards(cityId_);
    for (int slot = 0; slot < count; ++slot) {
        // The guard's id is looked up at the tap, not when the card is built, so a guard who was
        // stationed or moved since then is reported correctly.
        const auto onTap = [this, slot] { delegate_.menuCallback(cityId_, slot, post(slot).guardId()); };
        const auto added = posts_.emplace_back(add(make<GuardPost>(onTap).anchor(anchor::TopLeft)));
        // Posts fill rows of two from the top left: slot 3 gets column 1 and row 1. The row counts
        // negatively because y grows upwards.
        const int column = slot % PostsInARow;
        const int row = slot / PostsInARow;
        added->setPosition(first + Point(column * added->width(), -row * added->height()) * PostPitch);
        // Guards take the slots in the order of the list; slots beyond its end stay empty.
        if (slot < std::ssize(guards)) added->station(guards[static_cast<std::size_t>(slot)]);
    }
}

void CityCard::addTask() {
    remove_ = add(button(Remove, [this] { delegate_.removeCityCallback(cityId_); })
                      .scale(0.9)
                      .anchor(anchor::TopRight)
                      .at(Point(0.975 * width(), height()) + scaled(0, -20)));
    task_ = add(make<TaskBoard>(
        remove_->point(-0.3, 0.7), levy_->box().y, [this] { delegate_.beginTaskCallback(cityId_); },
        [this] { delegate_.autoTaskCallback(cityId_); }));
}

void CityCard::updateTask() {
    updateFigures();
    task_->setViewTask(rules::pendingTask(cityId_));
    updateAutoTask();
}

void CityCard::updateFigures() {
    const store::City city = store::city(cityId_);
    updateFlourishing(city.flourishing, store::cityGrade(city.grade));
    updatePopularFeelings(city.popularFeelings);
    for (const auto& each : posts_) each->showStrength(store::guard(each->guardId()).strength);
}

void CityCard::updateFlourishing(int flourishing, const store::CityGrade& grade) {
    // The gauge shows a value kept between the grade's start and peak, while the levy below is
    // worked out from the unclamped one. With start 50 and peak 200, a stored 30 is shown as
    // 50/200.
    flourishing_->show(std::min(std::max(flourishing, grade.start), grade.peak), grade.peak);
    levyGold_->setText(fmt::format("+{}", rules::levyGold(grade, flourishing)));
}

void CityCard::updatePopularFeelings(int popularFeelings) {
    popularFeelings_->show(std::min(popularFeelings, rules::MostPopularFeelings), rules::MostPopularFeelings);
}

void CityCard::updateAutoTask() {
    task_->showAbility(rules::stationedAbility(cityId_), rules::pendingTask(cityId_).autoAbility);
}

void CityCard::setZhengshouTime() {
    // The Java side counts cities from 0 and the store from 1, so city 3 is asked for as 2.
    const int seconds = DataSynchroniz::getCityTime(cityId_ - 1);
    // From -5 to 0 the levy is ready, and above 0 the countdown runs. Anything lower leaves the
    // card as it was; on a new card that is the ready mark, with the countdown hidden.
    if (seconds < LeastLevyTime) return;
    readyMark_->setVisible(seconds <= 0);
    countdown_->setVisible(seconds > 0);
    if (seconds > 0) countdown_->setText(countdownText(seconds));
}

void CityCard::updateGuard() {
    for (const auto& each : posts_) {
        // Empty posts don't count as exhausted, so their id 0 is never turned into an index of -1.
        if (each->isExhausted()) each->showStrength(DataSynchroniz::getGuardStrength(each->guardId() - 1));
    }
}

GuardPost* CityCard::postOf(int guardId) const {
    const auto found = std::ranges::find(posts_, guardId, &GuardPost::guardId);
    return found != posts_.end() ? found->get() : nullptr;
}

}  // namespace game
