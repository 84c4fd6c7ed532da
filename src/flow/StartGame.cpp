/*
 * Prepares a game and sends the player into it. The constructor sets up the panel, the boosters
 * and the header; 0.8 seconds later `runInit` saves the board, lists the team and adds the
 * buttons. `game_` collects what the game screen needs on the way: the colours when the board is
 * made, the boosters and the strength when Start is tapped. `mission_` is what the rules use to
 * choose, change and charge the team. Start and back then differ in how they leave, depending on
 * where the dialog was opened from.
 */
#include "flow/StartGame.h"

#include <fmt/core.h>

#include "board/BoardExt.h"
#include "engine/Audio.h"
#include "engine/Caches.h"
#include "engine/Services.h"
#include "flow/start/BoosterRow.h"
#include "flow/start/GameValues.h"
#include "flow/start/TeamRow.h"
#include "rules/Boosters.h"
#include "rules/Upgrades.h"
#include "shell/bridge/networkUtil.h"
#include "shop/BuyDiamond.h"
#include "ui/LoadingOverlay.h"

namespace game {
namespace {

constexpr auto TopCap = "bground1.png";
constexpr auto BottomCap = "bground2.png";
constexpr auto Middle = "bground3.png";
constexpr auto LevelHeader = "data_img_09_09.png";
constexpr auto TaskHeader = "data_img_09_10.png";
constexpr auto BattleHeader = "battle_header.png";
constexpr ButtonArt Start{"data_img_09_06.png", "data_img_09_06_2.png"};
constexpr ButtonArt Back{"data_img_09_08.png", "data_img_09_08_2.png"};
constexpr auto BoostersOpenAt = "key29";

constexpr double HeightWithoutTeam = 669;
constexpr double RowHeight = 109;
/// While the team is introduced, room between it and the ways on for the lesson's captions and their arrows.
constexpr double LessonRoom = 240;
/// How far below the panel's top edge the boosters and the game's values begin.
constexpr double BoostersDepth = 96;
constexpr double ValuesDepth = 312;
/// The caps lie over the middle piece's ends, so that no seam shows.
constexpr double CapOverlap = 6;
constexpr int LessonProps = 5;
constexpr Seconds FadeInTime = 0.9s;

// One guard takes 109 + 20 = 129, three take 327, and a game without a team adds nothing to the
// panel.
double teamHeight(int guards) {
    return guards * RowHeight + (guards == 1 ? 20 : 0);
}

bool areBoostersOpen(const PlayDescriptor& game) {
    const bool isLevel = game.startMode == StartMode::Level;
    // The target id is a level number only in a level game; for tasks and battles the highest
    // level passed decides instead.
    return rules::areBoostersOpen(isLevel ? game.targetId : GlobalSchedule::highestLevelPassed());
}

board::LevelStrings boardFor(const PlayDescriptor& game) {
    if (game.startMode == StartMode::Level) return board::LevelStrings::ofLevel(game.targetId);
    // A replay takes the stored board, so its difficulty plays no part; otherwise a new one is
    // generated.
    return game.replay ? board::LevelStrings::load() : board::generateLevel(game.difficulty);
}

// The free props come on top of the upgrades and raise hammers and colour changes alike: with 5 of
// them, an upgrade worth 2 hammers gives 7.
board::Perks perksWith(int freeProps) {
    return {.movesBonus = rules::activeEffect(Upgrade::ExtraMoves),
            .hammers = rules::activeEffect(Upgrade::StartHammers) + freeProps,
            .colourChanges = rules::activeEffect(Upgrade::StartColourChanges) + freeProps,
            .oilGauge = rules::activeEffect(Upgrade::OilGauge),
            .waterGauge = rules::activeEffect(Upgrade::WaterGauge),
            .houseBlood = rules::activeEffect(Upgrade::HouseBlood)};
}

}  // namespace

StartGame::StartGame(StartGameDelegate& delegate, const PlayDescriptor& game)
    : ShoppingDialog(delegate), game_(game), mission_{game.targetId, game.startMode == StartMode::Task} {
    if (rules::introducesTeam(mission_)) {
        // Set before `mission_` is passed on, so that the team's size, its choice and the payment
        // at the start all see it.
        mission_.effortless = true;
        rules::initNewGuard();
    }
    // Has to come first: it sets `panel_`, from which the boosters, the values, the header and the
    // buttons are placed.
    initPanel(rules::teamSize(mission_));
    const auto belowTop = [this](double depth) { return panel_.point(0.5, 1) - Point(0, depth * screen.artScale); };
    const auto onTap = [this](Booster booster) { foreverMenuCallback(booster); };
    boosters_ = dialogMenu->add(make<BoosterRow>(belowTop(BoostersDepth), areBoostersOpen(game_), onTap));
    values_ = add(make<GameValues>(belowTop(ValuesDepth)));
    initHeader();
    // Until then there is neither a team nor a Start button, though the boosters can already be
    // tapped.
    after(0.8s, [this] { runInit(); });
}

void StartGame::initPanel(int teamSize) {
    const double lessonRoom = rules::introducesTeam(mission_) ? LessonRoom : 0;
    const double height = (HeightWithoutTeam + teamHeight(teamSize) + lessonRoom) * screen.artScale;
    const auto middle = add(picture(Middle).at(screen.centre));
    const auto top = add(picture(TopCap).anchor(anchor::Top).at(screen.centre + Point(0, height / 2)));
    const auto bottom = add(picture(BottomCap).anchor(anchor::Bottom).at(screen.centre - Point(0, height / 2)));
    // The middle piece fills what the caps leave, plus the overlap at both ends. At a height of
    // 900 with caps of 100 each it spans 712 and reaches 6 under either cap.
    const double span = height - top->height() - bottom->height() + 2 * CapOverlap;
    // Only the height is stretched; the width keeps the scale of the other art.
    middle->setScale(screen.artScale, span / middle->contentSize().height);
    panel_ = Rect(bottom->box().origin(), Size(middle->width(), height));
}

void StartGame::initHeader() {
    const auto addHeader = [this](std::string_view name) { return add(picture(name).at(panel_.point(0.5, 1))); };
    const auto addNumbered = [&](std::string_view name, const std::string& number) {
        const auto header = addHeader(name);
        add(words(number, font::Amount).scale(1.45).anchor(anchor::Left).at(header->point(0.545, 0.625)));
    };
    switch (game_.startMode) {
        case StartMode::Level: addNumbered(LevelHeader, fmt::format("{:02}", game_.targetId)); break;
        case StartMode::Task: addHeader(TaskHeader); break;
        case StartMode::Battle:
            // Counts the battle about to be fought: with 0 won of 3 needed, the header reads
            // "1/3".
            addNumbered(BattleHeader, fmt::format("{}/{}", game_.battlesWon + 1, game_.battlesNeeded));
            break;
    }
}

void StartGame::runInit() {
    // The board is saved before `initMenu` creates Start, so the game cannot be started from that
    // button without it.
    initLevelData();
    initTeam();
    initMenu();
    onceArrived([this] { initRaw(); });
}

void StartGame::initLevelData() {
    const board::LevelStrings source = boardFor(game_);
    const board::Perks perks = perksWith(isGivenLessonProps() ? LessonProps : 0);
    board::withPerks(source, perks).save();
    game_.colours = source.colourCount();
    // Shows the moves of the unchanged source beside the perks. Passing those of the saved board
    // would count the bonus into both.
    values_->show(source.moves(), perks, FadeInTime);
}

void StartGame::initTeam() {
    const TeamRow::Buttons buttons{.swap = [this](int guardId) { setNewGuard(guardId); },
                                   .help = [this] { toTechCallback(); }};
    Point top = values_->point(0.5, -0.05);
    for (const store::Guard& guard : rules::chooseTeam(mission_)) {
        team_.push_back(dialogMenu->add(make<TeamRow>(guard, buttons).at(top)));
        team_.back()->run(fadeIn(FadeInTime));
        // The same row height that `teamHeight` reserved in the panel, so the two must change
        // together.
        top.y -= RowHeight * screen.artScale;
    }
}

void StartGame::initMenu() {
    const auto addButton = [this](ButtonArt art, double side, std::function<void()> onTap) {
        auto item = dialogMenu->add(button(art, std::move(onTap)).scale(0.8).anchor(anchor::Bottom));
        // Each centre lies 0.75 of the button's width from the middle: for a width of 200, at -150
        // and 150, with 100 free between the buttons.
        item->setPosition(panel_.point(0.5, 0) + Point(side * 0.75 * item->width(), 40 * screen.artScale));
        item->run(fadeIn(FadeInTime));
        return item;
    };
    start_ = addButton(Start, 1, [this] { startGameCallback(); });
    back_ = addButton(Back, -1, [this] { backMenuCallback(); });
}

// The order of the checks matters: a locked booster only explains itself, one in stock is toggled
// free of charge, and only then is one bought. When that fails, the diamond shop opens and the
// choice stays as it was.
void StartGame::foreverMenuCallback(Booster booster) {
    if (!areBoostersOpen(game_)) return alertPrompt2(message(BoostersOpenAt, rules::FirstBoosterLevel));
    if (GlobalSchedule::getForeverProp(booster) > 0) return boosters_->toggle(booster);
    if (rules::buyBooster(booster)) {
        const Price price = rules::boosterPrice(booster);
        updateMoneyOrExperienceOrDiamond(price.currency, -price.amount);
        return boosters_->toggle(booster);
    }
    const auto offer = booster == Booster::Colour ? make<BuyDiamond>(*this, BuyDiamond::Variant::ColourBooster)
                                                  : make<BuyDiamond>(*this);
    open(offer, entrance::QuickUndimmed);
}

void StartGame::setNewGuard(int guardId) {
    TeamMates others{};
    auto other = others.begin();
    for (const auto& row : team_) {
        // `guardId` has to be in the team. Its row is left out, and places without a guard keep
        // their initial value.
        if (row->guardId() != guardId) *other++ = row->guardId();
    }
    open(routes.teamSwap(*this, guardId, others), entrance::Quick);
}

void StartGame::toTechCallback() {
    open(routes.help(*this, HelpTab::Skills), entrance::FromRight);
}

void StartGame::backSelect(int replacedGuard, int guard) {
    const auto row = std::ranges::find(team_, replacedGuard, &TeamRow::guardId);
    // A guard who is no longer in the team is ignored, before the rules or the row are changed.
    if (row == team_.end()) return;
    rules::swapTeamMember(mission_, replacedGuard, guard);
    (*row)->welcome(store::guard(guard));
}

void StartGame::startGameCallback() {
    // Comes first, because leaving takes a while after the payment below and a second tap in that
    // time would pay again.
    dialogMenu->setEnabled(false);
    audio().stopMusic();
    if (GlobalSchedule::isRawRecruit) spotlight().clear();

    game_.boosters = boosters_->chosen();
    // The boosters are read before this call, as they are part of what is paid for. The strength
    // it returns goes with the descriptor to the game screen.
    game_.strengthAtStart = rules::payForStart(mission_, game_.boosters);
    for (const Booster booster : Boosters) {
        if (!game_.boosters[indexOf(booster)]) continue;
        networkUtil::runEvent(networkUtil::Event::BoosterUsed, static_cast<int>(game_.startMode), game_.targetId,
                              static_cast<int>(booster));
    }
    handOver();
}

void StartGame::handOver() {
    if (!game_.replay && !game_.fromNext) {
        animationCache().clear();
        return load(0.05s, [this] { sendGameScene(); });
    }
    add(make<LoadingOverlay>());
    if (game_.fromNext && game_.colours > game_.previousColours) return sendGameScene();
    after(0.5s, [this] { sendGameScene(); });
}

void StartGame::sendGameScene() {
    goTo(routes.play(game_));
}

void StartGame::backMenuCallback() {
    // A dialog opened over its own screen only has to close to reveal it. After a retry or a next
    // game there is no such screen beneath, so the home of the start mode is loaded.
    const bool standsOnItsScreen = !game_.fromNext && !game_.replay && !game_.backToMap;
    if (standsOnItsScreen) return closeLayer();
    load(0.1s, [this] { goTo(homeOf(game_.startMode)); });
}

void StartGame::load(Seconds tick, std::function<void()> leave) {
    LoadingOverlay* const overlay = add(make<LoadingOverlay>()).get();
    // Waits two ticks, so 0.1s means 0.2 seconds. The overlay is held as a plain pointer, which
    // relies on it staying a child of this dialog until then. `leave` runs last because it changes
    // the scene.
    after(2 * tick, [overlay, leave = std::move(leave)] {
        overlay->setLoadingDotPosition(1);
        leave();
    });
}

}  // namespace game
