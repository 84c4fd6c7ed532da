/*
 * Runs the upgrades screen: a row of pages on one menu that slides sideways, page dots below, and
 * the buying of the upgrade in view. page_ is the shared state: upgrade() and page() follow it, so
 * purchases, reports and the marker concern the page it names. Buttons and swipes lead to
 * turnPage, and purchases at full or reduced price go through updateData. A successful purchase
 * refreshes the page and starts the celebration, over a shade that lives as long as the screen.
 */
#include "strategy/upgrades/UpgradeLayer.h"

#include <cmath>

#include "shell/bridge/networkUtil.h"
#include "shop/PopDialog.h"
#include "ui/GradeRise.h"

namespace game {
namespace {

using Outcome = rules::UpgradePurchase::Outcome;

constexpr auto Dot = "xDot.png";
constexpr auto Marker = "xDot2.png";
constexpr auto AtTopGrade = "info1";
constexpr auto LevelNeeded = "info3";
constexpr int SwipePriority = 1;
constexpr double ShortestSwipe = 40;
constexpr Seconds TurnTime = 0.15s;
constexpr double DotsLift = 36;
/// Between the dots and the pages: room for a tutorial caption and its arrow, below the page's lowest row.
constexpr double CaptionRoom = 185;
/// Between the pages and the top bar.
constexpr double TopMargin = 6;
constexpr double DotPitch = 1.25;
constexpr int DotOpacity = 140;
/// Behind the banner and the grades below it, in the banner's coordinates.
constexpr Rect BannerCard{-30, -96, 460, 366};
constexpr double CardCorner = 34;
constexpr int ShadeOpacity = 150;
constexpr Seconds ShadeRise = 0.2s;
constexpr Seconds CelebrationFade = 1s;
enum Z { PagesZ = 400, DotsZ = 1000, ShadeZ = 99997, CelebrationZ = 99998 };

void report(networkUtil::UpgradeStep step, Upgrade upgrade) {
    networkUtil::runEvent(networkUtil::Event::Upgrade, step, static_cast<int>(upgrade));
}

}  // namespace

UpgradeLayer::UpgradeLayer() : BaseLayer(ScreenId::Upgrades) {
    dimBackground();
    initUI();
    addDots();
    shade_ = add(make<ColourLayer>(black(0)).z(ShadeZ));
    // Touches are not swallowed, so listening for swipes does not keep them from the other
    // controls.
    listenForTouches(SwipePriority, Swallow::No);
    initRaw();
    networkUtil::runEvent(networkUtil::Event::Upgrade, networkUtil::UpgradesOpened);
}

void UpgradeLayer::initUI() {
    const UpgradePage::Handlers handlers{.left = [this] { leftMenuCallback(); },
                                         .right = [this] { rightMenuCallback(); },
                                         .upgrade = [this] { mYmenuCallback(); }};
    pageMenu_ = add(make<Menu>().z(PagesZ));
    for (const Upgrade upgrade : Upgrades) pages_.push_back(pageMenu_->add(make<UpgradePage>(upgrade, handlers)));
    // Where the screen is too low for the whole page above that room, the page shrinks to fit.
    const double bottom = dotsTop() + CaptionRoom;
    const Rect room(screen.left, bottom, screen.right - screen.left, betweenBars().top() - TopMargin - bottom);
    // The pages share one panel picture, so the first page's fit serves for them all. A panel 800
    // high in a room of 600 gives 0.75; a roomier screen leaves the scale at 1.
    const double fit = std::min(1.0, room.height / page().panel().height());
    Point place = room.centre();
    for (const auto& page : pages_) {
        page->setScale(fit);
        page->setPosition(place);
        // Pages stand a full screen width apart, which turnPage relies on when it shows page i by
        // moving the menu to -i widths.
        place.x += screen.size.width;
    }
}

void UpgradeLayer::addDots() {
    const double pitch = DotPitch * sizeOf(Dot).width * screen.artScale;
    // Centres the row: ten dots span nine pitches, so the first stands 4.5 pitches left of the
    // middle.
    Point place(screen.centre.x - pitch * (Upgrades.size() - 1) / 2, betweenBars().y + DotsLift);
    for (; dots_.size() < Upgrades.size(); place.x += pitch) {
        dots_.push_back(add(picture(Dot).at(place).opacity(DotOpacity).z(DotsZ)));
    }
    marker_ = add(picture(Marker).z(DotsZ));
    setDotPosition();
}

double UpgradeLayer::dotsTop() const {
    return betweenBars().y + DotsLift + sizeOf(Dot).height * screen.artScale / 2;
}

// Measured from the screen's bottom edge, and half a dot above the dots' top. The initialiser of
// lesson_ calls this before the constructor's body runs, so it must not depend on dots_ or pages_.
double UpgradeLayer::hintHeight() const {
    return betweenBars().y - screen.bottom + DotsLift + sizeOf(Dot).height * screen.artScale;
}

void UpgradeLayer::setDotPosition() {
    marker_->setPosition(dots_.at(page_)->position());
}

bool UpgradeLayer::ccTouchBegan(Point point) {
    swipeStart_ = point.x;
    return betweenBars().contains(point);
}

// A swipe to the left brings the next page. Movement of exactly ShortestSwipe or less turns
// nothing, which leaves room for an unsteady tap.
void UpgradeLayer::ccTouchEnded(Point point) {
    if (std::abs(point.x - swipeStart_) > ShortestSwipe) turnPage(point.x < swipeStart_ ? 1 : -1);
}

void UpgradeLayer::turnPage(int direction) {
    const auto count = static_cast<int>(pages_.size());
    const int reached = static_cast<int>(page_) + direction;
    // Adding the count keeps the remainder from going negative: of ten pages, going back from 0
    // reaches -1 and gives 9. Going on from 9 reaches 10 and gives 0; the menu then jumps to one
    // width right of its start, so that page 0 slides in from the right.
    const int next = (reached + count) % count;
    const auto offsetOf = [](int index) { return Point(-index * screen.size.width, 0); };
    page_ = static_cast<std::size_t>(next);
    // A turn may come while the last one still slides. Its move is dropped, and the new one starts
    // from wherever the menu is.
    pageMenu_->stopAllActions();
    // Round the ring's seam the page comes in from beyond the row's other end.
    if (next != reached) pageMenu_->setPosition(offsetOf(next - direction));
    pageMenu_->run(moveTo(TurnTime, offsetOf(next)));
    setDotPosition();
}

// The lesson is told before the turn, while page_ still names the page being left.
void UpgradeLayer::rightMenuCallback() {
    if (lesson_->isRunning()) rawRecruit3();
    turnPage(1);
}

void UpgradeLayer::mYmenuCallback() {
    if (lesson_->isRunning()) return takeFreeUpgrade();
    // While pages slide, the button under the finger may be that of the page that is leaving.
    if (!pageMenu_->hasActions()) updateData(rules::UpgradeTerms::FullPrice);
}

void UpgradeLayer::updateData(rules::UpgradeTerms terms) {
    // Read before the purchase, which moves the state on: afterwards this is still the grade just
    // bought. It is empty at the top grade, so only the outcomes that imply a next grade may
    // dereference it.
    const auto next = rules::upgradeState(upgrade()).next;
    const auto [outcome, paid] = rules::buyUpgrade(upgrade(), terms);
    switch (outcome) {
        case Outcome::Bought:
            report(networkUtil::Upgraded, upgrade());
            // Uses what was really charged, since the terms may make that differ from the listed
            // cost.
            showChange({-paid.gold, -paid.diamonds});
            page().updateLabelString();
            setUpdateNum();
            runActionAnim(next->grade);
            break;
        case Outcome::TopGrade:
            report(networkUtil::HighestGrade, upgrade());
            alertPrompt2(text(UpgradeTexts, AtTopGrade));
            break;
        case Outcome::LevelTooLow:
            report(networkUtil::LevelTooLow, upgrade());
            alertPrompt2(text(UpgradeTexts, LevelNeeded, next->level));
            break;
        case Outcome::TooFewDiamonds:
            report(networkUtil::UpgradeLacksDiamonds, upgrade());
            runBuyDiamond(entrance::Drop);
            break;
        case Outcome::TooLittleGold:
            report(networkUtil::UpgradeLacksGold, upgrade());
            runBuyExperienceDialog();
            break;
    }
}

// Makes the offer only if a further grade exists and the schedule calls for it at the current
// grade. The dialog receives the listed cost.
void UpgradeLayer::popAlertDialog() {
    const rules::UpgradeState state = rules::upgradeState(upgrade());
    if (!state.next || !GlobalSchedule::isNotesUpdate(upgrade(), state.current.grade)) return;
    const Money cost = state.next->cost;
    open(make<PopDialog>(*this, rules::Offer::CheaperUpgrade, cost.diamonds, cost.gold));
}

// The amounts go unused because buyUpgrade works out the charge from the terms. It buys for
// whichever page is current at this moment.
void UpgradeLayer::updateSuccess(int /*gold*/, int /*diamonds*/) {
    updateData(rules::UpgradeTerms::Discounted);
}

void UpgradeLayer::runActionAnim(int newGrade) {
    if (celebration_) {
        // This also drops the old celebration's own removal, so the sequence that lifts it away
        // has to end in removeSelf.
        celebration_->stopAllActions();
        celebration_->run(sequence(moveBy(0.2s, {0, 150}), removeSelf()));
    }
    celebration_ = add(make<Node>().at(screen.centre).z(CelebrationZ));
    const auto banner = celebration_->add(picture(illustrationOf(upgrade())).anchor(anchor::Bottom).opacity(0));
    banner->add(stretched(art::Card, BannerCard.size(), CardCorner).at(BannerCard.centre()).z(-1));
    banner->run(fadeIn(0.4s));
    celebration_->add(make<GradeRise>(newGrade - 1, newGrade).at(0, -10 * screen.artScale));
    celebration_->run(sequence(delay(GradeRise::Duration), fadeOut(CelebrationFade), removeSelf()));
    shade_->stopAllActions();
    // The shade rises from whatever opacity it has, so a second purchase does not make it flash.
    // The rise is taken off the delay, which makes it end together with the celebration: 0.2 +
    // (Duration - 0.2) + 1 seconds.
    shade_->run(
        sequence(fadeTo(ShadeRise, ShadeOpacity), delay(GradeRise::Duration - ShadeRise), fadeTo(CelebrationFade, 0)));
}

// Must be kept in step with the sequences in runActionAnim.
Seconds UpgradeLayer::celebrationTime() {
    return GradeRise::Duration + CelebrationFade;
}

}  // namespace game
