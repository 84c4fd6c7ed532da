#include "flow/LevelLayer.h"

#include <array>
#include <cmath>

#include "flow/LevelLessons.h"
#include "flow/StartGame.h"
#include "flow/SuccessLayer.h"
#include "flow/tutorial/Captions.h"
#include "flow/tutorial/Script.h"
#include "rules/Gifts.h"
#include "shop/EverydayGifts.h"
#include "shop/PopDialog.h"

namespace game {
namespace {

constexpr int Columns = 3;
constexpr int Rows = (store::LevelCount + Columns - 1) / Columns;
constexpr double SideMargin = 20;
constexpr double RowGap = 40;
/// While a lesson points on the map, the free room between two rows: the tutorial's arrow, bob and all, fits across
/// it to point at a level, or down at a button of the bottom bar, over no other level.
constexpr double ArrowRoom = 116;
constexpr int RowsAboveCurrent = 3;

/// A tutorial step on the map: while `due`, the spotlight is on a button of the bottom bar; or, while the lesson on the
/// board that begins at `boardLesson` waits, on that lesson's level.
struct MapLesson {
    bool (*due)() = nullptr;
    int caption;
    ScreenId screen = ScreenId::LevelMap;
    std::optional<TutorialStep> boardLesson;
};

constexpr auto at = GlobalSchedule::isAtStep;

/// The first that is due is shown.
constexpr MapLesson Lessons[] = {
    {.caption = caption::TapLevelOne, .boardLesson = step::FirstLevel},
    {.caption = caption::TryTheNewHammer, .boardLesson = step::OwnHammerLesson},
    {.due = [] { return at(step::ToCities) || at(step::Dismissal); },
     .caption = caption::VisitYourCity,
     .screen = ScreenId::Cities},
    {.due = [] { return at(step::ToExploration) && at(step::SecondCity); },
     .caption = caption::VisitYourCity,
     .screen = ScreenId::Cities},
    {.due = [] { return at(step::ToExploration); }, .caption = caption::GoExploring, .screen = ScreenId::Exploration},
    {.due = [] { return at(step::ToUpgrades); }, .caption = caption::GetThatUpgrade, .screen = ScreenId::Upgrades},
    {.due = [] { return at(step::Promotion); }, .caption = caption::TapGuards, .screen = ScreenId::Guards},
    {.due = [] { return at(step::ToGiftGuard); }, .caption = caption::NewGuardWaits, .screen = ScreenId::Guards},
};

bool isDue(const MapLesson& lesson) {
    return lesson.boardLesson ? script::isWaiting(*lesson.boardLesson) : lesson.due();
}

/// The level that it points at, or 0.
int levelOf(const MapLesson& lesson) {
    return lesson.boardLesson ? script::beginningAt(*lesson.boardLesson)->level : 0;
}

const MapLesson* dueLesson() {
    const auto* due = std::ranges::find_if(Lessons, isDue);
    return due == std::end(Lessons) ? nullptr : due;
}

int levelAfterLastPassed(const std::vector<store::Level>& levels) {
    int next = 1;
    for (const store::Level& level : levels) {
        if (level.passed) next = level.id + 1;
    }
    return next;
}

}  // namespace

LevelLayer::LevelLayer() : BaseLayer(ScreenId::LevelMap) {
    initScrollMenu();
    initRaw();
}

void LevelLayer::initScrollMenu() {
    const auto levels = store::levels();
    currentLevel = levelAfterLastPassed(levels);

    const double margin = SideMargin * screen.artScale;
    const double columnWidth = (screen.column.width - 2 * margin) / Columns;
    rowHeight = LevelIcon::size().height * (columnWidth - 20) / LevelIcon::size().width + RowGap;
    scrollView = add(make<ScrollView>(Axis::Vertical, betweenBars(), Size(screen.right, 0)));

    const auto levelMenu = scrollView->container().add(make<MyMenu>());
    for (const store::Level& level : levels) {
        const int column = (level.id - 1) % Columns;
        const auto icon = make<LevelIcon>(level, level.id == currentLevel, [this, id = level.id] { tapLevel(id); });
        const Point place(screen.column.x + margin + (column + 0.5) * columnWidth, 0);
        icons_.push_back(levelMenu->add(icon.scale(screen.artScale).at(place)));
    }
    layRows(rowHeight);
}

double LevelLayer::iconHeight() const {
    return LevelIcon::size().height * screen.artScale;
}

void LevelLayer::layRows(double height) {
    // The first row keeps its place below the top, and the last has half a row below it.
    const double aboveFirst = rowHeight - iconHeight();
    const double contentHeight = aboveFirst + iconHeight() + height * (Rows - 0.5);
    firstFoot = contentHeight - aboveFirst - iconHeight();
    scrolledRow = height;
    scrollView->container().setContentSize({screen.right, contentHeight});
    for (std::size_t index = 0; index < icons_.size(); ++index) {
        LevelIcon& icon = *icons_[index];
        icon.setPosition({icon.x(), firstFoot - static_cast<double>(index / Columns) * height});
    }
    const int rowsInView = static_cast<int>(scrollView->height() / height);
    const int firstRow = (currentLevel - 1) / Columns - std::min(RowsAboveCurrent, rowsInView - 1);
    scrollView->scrollToTop(firstRow * height);
}

void LevelLayer::spreadRows() {
    layRows(iconHeight() + ArrowRoom);
}

void LevelLayer::openGapAboveBar() {
    // The nearest row's foot moves to the top of the gap, and the row below it, medals and all, out of view.
    const double medalAbove = (icon(1).medal().box().top() - LevelIcon::size().height) * screen.artScale;
    const double foot = ArrowRoom - std::max(medalAbove, 0.0) - 1;
    const double offset = scrollView->contentOffset().y;
    const double rows = std::round((firstFoot + offset - foot) / scrolledRow);
    scrollView->setContentOffset({0, foot - firstFoot + rows * scrolledRow});
}

void LevelLayer::tapLevel(int level) {
    onClickMenu();
    if (const MapLesson* step = dueLesson(); step && levelOf(*step) == currentLevel) {
        if (level != currentLevel) return;
        spotlight().clear();
        layRows(rowHeight);
    }

    if (level > currentLevel) {
        runAlertDialog(Alert::PlayCurrentLevel, currentLevel);
    } else if (level == currentLevel && GlobalSchedule::isNotes(Occasion::LevelTapped, level)) {
        open(make<PopDialog>(*this, rules::Offer::SkipLevel, level));
    } else {
        popupWrning(level);
    }
}

void LevelLayer::popupWrning(int level) {
    open(make<StartGame>(*this, PlayDescriptor{.targetId = level}));
}

void LevelLayer::runSuccess(int level) {
    goTo(SuccessLayer::scene(level));
}

void LevelLayer::showDayLibao() {
    GlobalSchedule::isLogin = false;
    open(make<EverydayGifts>(*this), entrance::DropInFront);
}

void LevelLayer::initRaw() {
    lesson::catchUp();
    if (rules::isFreeGiftOnOffer()) return open(make<PopDialog>(*this, rules::Offer::FreeGift), entrance::DropInFront);
    if (showTutorialStep()) return;
    if (!GlobalSchedule::is12Lingqu) return open(make<PopDialog>(*this, rules::Offer::HeroPack), entrance::GiftPack);
    if (GlobalSchedule::isLogin) showDayLibao();
}

bool LevelLayer::showTutorialStep() {
    const MapLesson* lesson = dueLesson();
    if (!lesson) return false;
    if (const int level = levelOf(*lesson)) return spotlightLevel(level, lesson->caption);
    if (isOpen(lesson->screen)) {
        spreadRows();
        openGapAboveBar();
    }
    leadTo(lesson->screen, lesson->caption);
    scrollView->setDeaf(!spotlight().holes().empty());
    return true;
}

bool LevelLayer::spotlightLevel(int level, int caption) {
    if (level != currentLevel) return false;
    setBarsEnabled(false);
    scrollView->setTouchEnabled(false);
    spreadRows();
    // The medal is lit in its own shape, and the icon is round all about.
    const std::array<const Node*, 2> lit{&icon(level), &icon(level).medal()};
    spotlight().showTarget(lit, Caption{caption});
    return true;
}

}  // namespace game
