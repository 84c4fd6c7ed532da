// The play screen's coming and going, and the opening of a level.
#include "play/OperateMainLayer.h"

#include "board/Props.h"
#include "engine/Audio.h"
#include "engine/Services.h"
#include "play/GameLogic.h"
#include "play/MainLogic.h"
#include "play/Sounds.h"

namespace game {
namespace {

using namespace play;

constexpr int BoardPriority = -120;

// A null `lesson` means a game without one, and such a game always earns props. With a lesson that
// earns none, `level.earning` keeps the value that the level state was built with.
board::LevelState startOf(const PlayDescriptor& descriptor, const script::Script* lesson) {
    board::LevelState level(board::Board::generate(board::LevelStrings::load(), descriptor.colours));
    if (!lesson || lesson->earnsProps) {
        level.earning = board::propEarning(GlobalSchedule::highestLevelPassed(),
                                           GlobalSchedule::upgradeEffect(Upgrade::HammerChain),
                                           GlobalSchedule::upgradeEffect(Upgrade::ColourChangeChain));
    }
    return level;
}

}  // namespace

// The members are built in the order of their declaration, which matters here: `level_` needs
// `lesson_`, `geometry_` needs the board in `level_`, and `street_`, `barrels_` and `guide` need
// them all through `stage()`. `hud_` and the other optionals are still empty when the constructor
// ends.
OperateMainLayer::OperateMainLayer(const PlayDescriptor& descriptor)
    : descriptor_(descriptor),
      lesson_(script::chooseScript(descriptor)),
      level_(startOf(descriptor, lesson_)),
      geometry_(level_.board) {
    MainLogic(stage()).initBg2();
    listenForTouches(BoardPriority, Swallow::No);
    report(networkUtil::Milestone::Begun);
}

/// The water gauge fills and empties as the board plays on, and the houses' marks count their fires down.
std::vector<const Node*> OperateMainLayer::figures() const {
    std::vector<const Node*> shown;
    if (const auto gauge = child(playTag::WaterGauge); gauge && gauge->isShown()) shown.push_back(gauge.get());
    // A house that starts without fire never gets a mark, so its entry is null.
    for (const auto& mark : street_.fireMarks()) {
        if (mark && mark->isShown()) shown.push_back(mark.get());
    }
    return shown;
}

// Starts the opening, in which each step calls the next: `finshBg2`, `finshHomeAnim`,
// `beginGameInfo2`, `finshGameInfoAnim`. The street comes first and takes 0.4 s for each burning
// house, so with three of them `finshBg2` runs after 1.2 s.
void OperateMainLayer::onEnterTransitionDidFinish() {
    GameLogic::initAnimaCache();
    sounds::initSound();
    street_.intiHome([this] { finshBg2(); });
}

void OperateMainLayer::onExit() {
    GameLogic::releaseAnim();
    sounds::unloadSound();
}

void OperateMainLayer::finshBg2() {
    hud_.emplace(stage(), Hud::Taps{.pause = [this] { runPause(); },
                                    .use = [this](Prop prop) { propCallback(prop); },
                                    .buy = [this](Prop prop) { buyPropCallback(prop); }});
    waterGauge_.emplace(stage(), BarrelType::Water);
    oilGauge_.emplace(stage(), BarrelType::Oil);
    picker_.emplace(stage(), [this](board::Type colour) { chPropCallback(colour); });
    after(FadeInTime, [this] { finshHomeAnim(); });
}

// Runs once the head-up display has faded in. `brigade_` can't be made earlier, as it takes
// `*hud_`.
void OperateMainLayer::finshHomeAnim() {
    street_.drawHome();
    MainLogic(stage()).drawBoard();
    after(barrels_.initBarrel(), [this] { hud_->beginGameInfo([this] { beginGameInfo2(); }); });
    brigade_.emplace(stage(), barrels_, street_, *hud_, [this] {
        if (level_.claimWin()) runSuccess();
    });
}

void OperateMainLayer::beginGameInfo2() {
    boosters_.emplace(stage(), barrels_, *hud_, descriptor_.boosters, [this] { finshGameInfoAnim(); });
}

// Ends the opening. Until here `touchEnabled_` is false, so `waitsForMove` is false too. The guide
// starts last because it can turn input off again through `setTouchX` and `setTouchEnabledsItem`,
// which enabling afterwards would undo.
void OperateMainLayer::finshGameInfoAnim() {
    audio().stopMusic();
    playMusic(sounds::Music);
    touchEnabled_ = true;
    hud_->setMenuEnabelds(true);
    if (isNewG()) guide.initNew(lesson_);
}

/// Which levels have a lesson, and for whom, the lessons' table says.
bool OperateMainLayer::isNewG() const {
    return isNumberedLevel();
}

void OperateMainLayer::report(networkUtil::Milestone milestone, int fires, int hammers, int colourChanges) const {
    networkUtil::setLevel(static_cast<networkUtil::Play>(descriptor_.startMode), descriptor_.targetId, milestone, fires,
                          hammers, colourChanges);
}

}  // namespace game
