/*
 * Runs the exploration screen: a tap on the probe button leads through checks, a short search and
 * a find shown on the panel, and a kept city moves from there into a position. Each position's row
 * then leads to battles and, after the last, to the take-over. The store is changed first and the
 * row refreshed after, as rows read it anew. A running lesson goes through the same callbacks but
 * gets its find from lessonFind_ without paying, and they tell it when to move on.
 */
#include "strategy/exploration/ProbeCityLayer.h"

#include "flow/StartGame.h"
#include "flow/TakeOver.h"
#include "rules/Prices.h"
#include "rules/Recruits.h"
#include "shell/bridge/networkUtil.h"
#include "shell/store/Database.h"

namespace game {
namespace {

constexpr ButtonArt Probe{"data_img_05_005.png", "data_img_05_005_2.png"};
constexpr auto FoundSound = "data/audio/tan_s.mp3";
constexpr auto NothingSound = "data/audio/tan_f.mp3";
constexpr double Gap = 10;
/// In front of the bottom bar, to which a recruit flies.
constexpr int MenuZ = 2000;
// The rows join the menu after the panel and would otherwise be drawn over a recruit on its way
// down to the bottom bar.
constexpr int InFrontOfRows = 1;

void reportProbe(networkUtil::ProbeOutcome outcome) {
    networkUtil::runEvent(networkUtil::Event::Probe, outcome);
}

}  // namespace

ProbeCityLayer::ProbeCityLayer() : BaseLayer(ScreenId::Exploration), menu_(add(make<Menu>().z(MenuZ))) {
    dimBackground();
    initSearchCity();
    cityPositionList();
    lesson_ = add(make<Lesson>(*this));
    // setTouchEnableds asks the lesson whether it runs, so it can't be called before lesson_ is
    // set. The handler is in place before initRawRecruit may start a lesson.
    lesson_->onChange = [this] { setTouchEnableds(true); };
    initRawRecruit();
}

void ProbeCityLayer::initSearchCity() {
    const auto onPlace = [this] { menuEnt2Callback(); };
    const auto onDiscard = [this] { menuEntCallback(); };
    panel_ = menu_->add(make<ProbePanel>(betweenBars().top() - Gap, onPlace, onDiscard).z(InFrontOfRows));
    probe_ = menu_->add(button(Probe, [this] { searchCityCallback(); })
                            .scale(0.9)
                            .anchor(anchor::TopRight)
                            .at(panel_->board().point(1, 0) - Point(Gap, Gap)));
}

void ProbeCityLayer::cityPositionList() {
    const std::vector<store::CityPosition> positions = store::cityPositions();
    Point top(screen.centre.x, probe_->box().y - Gap);
    // The rows share the room from below the probe button to the bottom bar. With 620 above, 110
    // below and three positions, each is 170 high and their tops lie at 620, 450 and 280.
    const double height = (top.y - betweenBars().y) / static_cast<double>(positions.size());
    // The delegate is a private base, so the conversion has to be made here; inside `make` it
    // isn't accessible.
    PositionRowDelegate& delegate = *this;
    for (const store::CityPosition& position : positions) {
        rows_[position.id] = menu_->add(make<PositionRow>(position.id, height, delegate).anchor(anchor::Top).at(top));
        top.y -= height;
    }
}

void ProbeCityLayer::setTouchEnables(bool enabled) {
    menu_->setEnabled(enabled);
    headMenu->setEnabled(enabled);
    bottomBar().setEnabled(enabled);
}

void ProbeCityLayer::setTouchEnableds(bool enabled) {
    menu_->setEnabled(enabled);
    setBarsEnabled(enabled && !lesson_->isRunning());
}

void ProbeCityLayer::searchCityCallback() {
    // A lesson's probe is free, so neither room nor gold may stop it.
    if (lesson_->isRunning()) return searchCityLoading();
    if (!rules::hasRoomForRecruits(1)) return runAlertDialog(Alert::NoRoomToProbe);
    if (panel_->foundCity()) return runAlertDialog(Alert::FoundCityWaits);
    if (rules::canAfford(rules::ProbePrice)) return searchCityLoading();
    reportProbe(networkUtil::ProbeLacksGold);
    runAlertDialog(Alert::GoldMissing, rules::shortfall(rules::ProbePrice));
}

void ProbeCityLayer::searchCityLoading() {
    setTouchEnableds(false);
    panel_->showSearching();
    after(0.3s, [this] { displayCityData(); });
}

void ProbeCityLayer::displayCityData() {
    setTouchEnableds(true);
    if (lesson_->isRunning()) {
        // The find is shown before the lesson moves on, since its next step points at the board.
        showFind(lessonFind_);
        return lesson_->next();
    }
    const std::optional<rules::Find> find = rules::probe();
    // No find at all differs from a find with neither city nor guard: the latter shows the empty
    // map and its price is still booked.
    if (!find) return panel_->showIdle();
    showFind(*find);
    updateMoneyOrExperienceOrDiamond(Currency::Gold, -rules::ProbePrice.amount);
    networkUtil::payMondy(networkUtil::Movement::Probe, -rules::ProbePrice.amount, GlobalSchedule::gold());
}

void ProbeCityLayer::showFind(const rules::Find& find) {
    playSound(find.city || find.guard ? FoundSound : NothingSound);
    if (find.city) {
        panel_->showCity(*find.city);
        reportProbe(networkUtil::FoundCity);
    } else if (find.guard) {
        setTouchEnables(false);
        const Point barracks = bottomBar().item(ScreenId::Guards).worldBox().centre();
        panel_->showGuard(*find.guard, barracks, [this] { setTouchEnables(true); });
        reportProbe(networkUtil::FoundGuard);
    } else {
        panel_->showNothingFound();
        reportProbe(networkUtil::FoundNothing);
    }
}

void ProbeCityLayer::menuEnt2Callback() {
    using enum rules::Placement::Outcome;
    store::transaction([this] {
        // The place button is visible only while the panel holds a city, so there is one to
        // dereference. If no position takes it, it stays on the panel.
        const rules::Placement placement = rules::placeCity(*panel_->foundCity());
        if (placement.outcome == Placed) {
            panel_->showIdle();
            rows_.at(placement.positionId)->refresh();
        } else {
            runAlertDialog(placement.outcome == NextPositionLocked ? Alert::NoOpenPosition : Alert::AllPositionsTaken);
        }
        // Comes after the panel and row are up to date, because the end of rawRecruit1 looks at
        // both. Inside the transaction, a step saved by this call is stored together with the
        // placed city.
        lesson_->next();
    });
}

void ProbeCityLayer::cityBeginCallBack(int positionId) {
    // Moves the lesson on before the battle or the take-over leaves this screen.
    lesson_->next();
    const store::CityPosition position = store::cityPosition(positionId);
    if (position.conquered()) {
        if (!takeOverCity(*this, position.cityId)) return;
        // The screen is about to go, and would take with it whatever a probe had found.
        setTouchEnableds(false);
        return rows_.at(positionId)->refresh();
    }
    const PlayDescriptor battle{.startMode = StartMode::Battle,
                                .targetId = position.cityId,
                                .difficulty = rules::battleDifficulty(position.battlesNeeded, position.battlesWon),
                                .battlesWon = position.battlesWon,
                                .battlesNeeded = position.battlesNeeded};
    open(make<StartGame>(*this, battle));
}

void ProbeCityLayer::clearCity3(int positionId) {
    store::clearPosition(positionId);
    rows_.at(positionId)->refresh();
}

void ProbeCityLayer::openLockCall(int positionId) {
    runAlertDialog(Alert::UnlockPosition, GlobalSchedule::diamonds(), positionId);
}

void ProbeCityLayer::openLockCallBack(int positionId) {
    // On failure neither the diamonds shown nor the row may change.
    if (!rules::unlockPosition(positionId)) return;
    updateMoneyOrExperienceOrDiamond(Currency::Diamonds, -rules::UnlockPrice.amount);
    rows_.at(positionId)->refresh();
}

}  // namespace game
