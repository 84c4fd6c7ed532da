#include "flow/tutorial/NewbieGuide.h"

#include <utility>

#include "board/Chain.h"
#include "board/Props.h"
#include "engine/Audio.h"
#include "engine/Services.h"

namespace game {
namespace {

using namespace script;

/// On the board the hint blinks more gently than on the screens around it.
constexpr HintPulse BoardHintPulse{.rise = 0.7s, .faintest = 100};
/// How often a caption that waits for the board to calm down looks again, and how often at most.
constexpr Seconds CalmCheck = 0.1s;
constexpr int MostCalmChecks = 40;

int buttonTag(board::Prop prop) {
    return prop == board::Prop::Hammer ? playTag::HammerButton : playTag::ColourChangeButton;
}

Ref<Node> shownChild(const Node* parent, int tag) {
    const auto child = parent ? parent->child(tag) : nullptr;
    return child && child->isShown() ? child : nullptr;
}

/// The items are still swinging to their size when they are pointed at.
std::vector<Rect> holeOverPickerItem(const Ref<Node>& item) {
    if (!item) return {};
    return {Rect(item->position(), Size()).grown(item->contentSize().width / 2)};
}

board::Type colourAsked(const board::LevelState& level, const Pick& pick) {
    return level.board.getSquare(pick.like).colour;
}

bool beginsWith(const board::Cells& chain, const board::Cells& path) {
    return std::ranges::mismatch(chain, path).in2 == path.end();
}

}  // namespace

NewbieGuide::NewbieGuide(CommonLayer& host, NewbieGuideDelegate& delegate, const CellGrid& grid, double scale)
    : host_(host), delegate_(delegate), grid_(grid), scale_(scale) {}

void NewbieGuide::initNew(const script::Script* script) {
    script_ = script;
    if (script_) begin(0);
}

bool NewbieGuide::isTouchBegan(Point point) {
    if (!isRunning()) return true;
    if (awaited<Tap>()) {
        takeAnswer();
        return false;
    }
    if (!delegate_.waitsForMove()) return false;
    if (const auto* aim = awaited<Aim>()) return grid_.area(aim->cell).contains(point);

    const auto* chain = awaited<Chain>();
    if (!chain) return false;
    if (!board::isPlayable(delegate_.level().board, chain->path())) {
        end(true);
        return true;
    }
    if (!grid_.area(chain->start).contains(point)) return false;
    hand_.setVisiabledHand();
    host_.spotlight().removeChildTarget();
    return true;
}

bool NewbieGuide::isTouchMoved(board::Coord cell) const {
    const auto* chain = awaited<Chain>();
    return !chain || !chain->fenced || std::ranges::count(chain->path(), cell) > 0;
}

bool NewbieGuide::isTouchEnded(Point point, const board::Cells& chain) {
    if (const auto* aim = awaited<Aim>()) {
        // The edge of a cell already belongs to its neighbour.
        if (!grid_.area(aim->cell).grown(-1).contains(point)) return false;
        takeAnswer();
    } else if (const auto* wanted = awaited<Chain>()) {
        if (!beginsWith(chain, wanted->path()) || !board::isPlayable(delegate_.level().board, chain)) {
            show(wanted->retryCaption);
            return false;
        }
        takeAnswer();
    }
    return true;
}

bool NewbieGuide::isColourPicked(board::Type colour) {
    if (!isRunning()) return true;
    const auto* pick = awaited<Pick>();
    if (!pick || colour != colourAsked(delegate_.level(), *pick)) return false;
    takeAnswer();
    return true;
}

void NewbieGuide::touchCancelled() {
    if (awaited<Chain>()) show();
}

void NewbieGuide::propArmed() {
    if (!awaited<Arm>()) return;
    delegate_.setTouchEnabledsItem(true);
    takeAnswer();
}

bool NewbieGuide::holdsGauges(bool waterRunsFull) {
    if (!awaits(Cue::GaugeFull)) return false;
    cue(Cue::GaugeFull, waterRunsFull);
    return isRunning();
}

void NewbieGuide::drawRaw13(board::Coord target) {
    dropTarget_ = target;
    cue(Cue::DropLeaves, true);
}

void NewbieGuide::noWaterDrop() {
    cue(Cue::DropLeaves, false);
}

/// The move that should have won the level is over, and the level goes on: the player gets the buttons back.
void NewbieGuide::turnEnded() {
    if (!std::exchange(holdsButtonsForWin_, false)) return;
    delegate_.setTouchEnableds(true);
    delegate_.setTouchEnabledsItem(true);
}

void NewbieGuide::levelOver() {
    if (isRunning()) end(false);
    holdsButtonsForWin_ = false;
}

void NewbieGuide::cue(Cue cue, bool came) {
    if (!awaits(cue)) return;
    came ? show() : end(true);
}

bool NewbieGuide::hidesBursts() const {
    const auto* chain =
        isRunning() && subStep > 0 ? std::get_if<Chain>(&script_->subSteps[subStep - 1].answer) : nullptr;
    return chain && !chain->bursts;
}

void NewbieGuide::begin(std::size_t next) {
    delegate_.setTouchEnableds(false);
    if (next == script_->subSteps.size()) return end(script_->freePlayFollows);
    subStep = next;
    if (current().cue != Cue::None) return;
    if (current().after == 0s) return show();
    pending_ = host_.after(current().after, [this] { show(); });
}

/// Whether a caption is to wait a moment: for a banner or a drop that flies over the board, which under the bubble
/// would be cut off or frozen in its flight (but the caption on a drop's way is shown as it flies); and for the move
/// after which a prop's button is praised, which it would hide. However busy the board, it waits a few seconds at most.
bool NewbieGuide::waitsForCalm(const SubStep& step, int captionInstead) const {
    const bool captioned = step.caption.number > 0 || !step.caption.picture.empty() || captionInstead > 0;
    if (!captioned || calmChecks_ >= MostCalmChecks) return false;
    const bool praisesAProp =
        step.after > 0s && (step.spot == Spot::HammerButton || step.spot == Spot::ColourChangeButton);
    return delegate_.bannerFlies() || (step.cue != Cue::DropLeaves && delegate_.dropFlies()) ||
           (praisesAProp && delegate_.moveRuns());
}

void NewbieGuide::show(int captionInstead) {
    const SubStep& step = current();
    if (waitsForCalm(step, captionInstead)) {
        ++calmChecks_;
        pending_ = host_.after(CalmCheck, [this, captionInstead] { show(captionInstead); });
        return;
    }
    calmChecks_ = 0;
    const std::vector<Rect> holes = holesOf(step);
    if (holes.empty()) return end(true);
    armed = true;
    if (const auto* arm = awaited<Arm>(); arm && !offerOnly(arm->prop)) return end(true);

    if (step.freeze != Freeze::No) setFrozen(true);
    if (step.freeze == Freeze::BoardAndSound) audio().stopEffects();
    Caption caption = step.caption;
    if (captionInstead > 0) caption.number = captionInstead;
    illuminate(holes, caption, spotsOf(step));
    if (const auto* chain = awaited<Chain>()) hand_.trace(*chain);
    if (const auto* tap = awaited<Tap>()) host_.spotlight().clickContiniu(tap->hintHeight, BoardHintPulse);
}

std::vector<Rect> NewbieGuide::holesOf(const SubStep& step) const {
    std::vector<Rect> holes;
    switch (step.spot) {
        case Spot::PickerItem: return holeOverPickerItem(pickerItemFor(step));
        case Spot::DropTarget: return {grid_.area(dropTarget_)};
        case Spot::Cells:
            for (const Rect& cells : step.holes) holes.push_back(grid_.area(cells));
            return holes;
        default: break;
    }
    for (const Node* spot : spotsOf(step)) holes.push_back(host_.spotlight().holeOver(*spot));
    return holes;
}

/// What the sub-step points at, if it isn't cells and shows: the first of them, and what is lit with it.
std::vector<const Node*> NewbieGuide::spotsOf(const SubStep& step) const {
    const auto ifShown = [](const Ref<Node>& node) {
        return node ? std::vector<const Node*>{node.get()} : std::vector<const Node*>{};
    };
    switch (step.spot) {
        case Spot::MovesPanel: return ifShown(shownChild(&host_, playTag::MovesPanel));
        case Spot::WaterGauge: return ifShown(shownChild(&host_, playTag::WaterGauge));
        case Spot::OilGauge: return ifShown(shownChild(&host_, playTag::OilGauge));
        case Spot::HammerButton: return propSpots(board::Prop::Hammer);
        case Spot::ColourChangeButton: return propSpots(board::Prop::ColourChange);
        case Spot::PickerItem: return ifShown(pickerItemFor(step));
        case Spot::DropTarget:
        case Spot::Cells: break;
    }
    return {};
}

/// A prop's button, and its count or the button that buys one.
std::vector<const Node*> NewbieGuide::propSpots(board::Prop prop) const {
    if (!shownChild(delegate_.getMenu(), buttonTag(prop))) return {};
    return delegate_.propParts(prop);
}

Ref<Node> NewbieGuide::pickerItemFor(const SubStep& step) const {
    const auto* pick = std::get_if<Pick>(&step.answer);
    if (!pick) return nullptr;
    return shownChild(delegate_.getPropMenu(), playTag::colourItem(colourAsked(delegate_.level(), *pick)));
}

/// The areas of what the sub-step's caption speaks of beyond its holes.
std::vector<Rect> NewbieGuide::namedBy(const SubStep& step) const {
    std::vector<Rect> areas;
    for (const Rect& cells : step.named.cells) areas.push_back(grid_.area(cells));
    for (const Spot spot : step.named.spots) {
        const std::vector<Rect> spotted = holesOf({.spot = spot});
        areas.insert(areas.end(), spotted.begin(), spotted.end());
    }
    return areas;
}

/// A hole over a node takes its shape; the board's cells are square.
void NewbieGuide::illuminate(const std::vector<Rect>& holes, Caption caption, const std::vector<const Node*>& spots) {
    Spotlight& spotlight = host_.spotlight();
    caption.scale = scale_ / screen.artScale;
    caption.namedAreas = namedBy(current());
    for (const Node* figure : delegate_.figures()) spotlight.spare(*figure);
    const auto moreHoles = std::span(holes).subspan(1);
    if (spots.size() > 1) {
        spotlight.showTarget(std::span(spots), caption);
    } else if (!spots.empty()) {
        spotlight.showTarget(*spots.front(), holes.front(), caption, moreHoles);
    } else if (caption.number > 0) {
        spotlight.showTarget(holes.front(), caption, moreHoles);
    } else {
        spotlight.drawTarget(holes.front());
        for (const Rect& hole : moreHoles) spotlight.drawTarget(hole, false);
    }
    if (!current().arrowAtEachHole) return;
    for (const Rect& hole : moreHoles) spotlight.addArrow(hole.centre().x);
}

/// False if the player has none, or can't use it yet.
bool NewbieGuide::offerOnly(board::Prop prop) {
    if (delegate_.level().count(prop) == 0) return false;
    if (!board::isUnlocked(prop, GlobalSchedule::highestLevelPassed())) return false;
    delegate_.setTouchEnableds(true);
    delegate_.setTouchEnabledsItem(false);
    std::static_pointer_cast<MenuItem>(delegate_.getMenu()->child(buttonTag(prop)))->setEnabled(true);
    return true;
}

/// A number held mid-pulse would stay swollen over its panel while the caption is read.
void NewbieGuide::setFrozen(bool frozen) {
    if (frozen) delegate_.settleFigures();
    for (const auto& child : host_.children()) child->setPaused(frozen);
}

void NewbieGuide::takeAnswer() {
    const bool heldGauges = current().cue == Cue::GaugeFull;
    clearDisplay();
    begin(subStep + 1);
    if (heldGauges) delegate_.doneBarrel();
}

void NewbieGuide::clearDisplay() {
    armed = false;
    pending_.stop();
    setFrozen(false);
    hand_.setVisiabledHand();
    host_.spotlight().clear();
}

void NewbieGuide::end(bool giveInputBack) {
    clearDisplay();
    const auto advance = std::exchange(script_, nullptr)->advance;
    if (advance && GlobalSchedule::isAtStep(advance->from)) {
        GlobalSchedule::seveStep(advance->to);
    }
    holdsButtonsForWin_ = !giveInputBack;
    if (!giveInputBack) return;
    delegate_.setTouchEnableds(true);
    delegate_.setTouchEnabledsItem(true);
    delegate_.setTouchX(true);
}

}  // namespace game
