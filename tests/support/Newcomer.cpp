/*
 * Plays the game one act at a time and picks each act from what is on show. A spotlight within
 * reach comes first, then a button that leads on, then the way to the next level or a move on the
 * board, and failing these a short wait. Nothing about the game is remembered between acts, so
 * play can be taken up on any screen.
 */
#include "support/Newcomer.h"

#include "board/Chain.h"
#include "engine/TouchDispatcher.h"
#include "flow/LevelLayer.h"
#include "flow/tutorial/HintHand.h"
#include "shell/store/Levels.h"
#include "support/Buttons.h"
#include "support/Playing.h"
#include "tuner/Bot.h"

namespace support {
namespace {

using namespace game;

constexpr Seconds Moment = 0.25s;
constexpr Seconds TimeToRead = 1.2s;

/// The buttons that lead on, the most wanted first. A question is said yes to: the newcomer asks only to start a
/// level again, when its board has no chain left to draw.
constexpr auto Onward = std::to_array<std::string_view>(
    {buttons::Title, buttons::ClosePack, buttons::DeclineSkip, buttons::TakeOverAfterBattle, art::Next.normal,
     buttons::Retry, buttons::Restart, buttons::Start, art::Ok.normal, art::Close.normal, art::Back.normal});
constexpr std::array<std::string_view, 1> GivingUp{buttons::Pause};

// Null also while the lit spotlight can't be reached by a touch; act() then goes on to the
// buttons.
const Spotlight* guidingSpotlight() {
    const Spotlight* spotlight = litSpotlight();
    return spotlight && TouchDispatcher::canReach(*spotlight) ? spotlight : nullptr;
}

const Sprite* hintHand() {
    const auto sprites = findAll<Sprite>();
    const auto hand = std::ranges::find(sprites, HintHand::Picture, &Sprite::picture);
    return hand == sprites.end() ? nullptr : *hand;
}

/// Two barrels without water, if there are such.
std::optional<board::Cells> uselessChain(const board::Board& board) {
    const board::Cells dry = board.barrelsOf(board::BarrelType::Plain);
    for (const board::Coord cell : dry) {
        for (const board::Coord way : board::Neighbours) {
            const board::Cells chain{cell, cell + way};
            // The neighbour may lie off the board or hold something else, so it is looked up among
            // the plain barrels before the board is asked about the chain.
            if (std::ranges::count(dry, chain.back()) > 0 && board::isPlayable(board, chain)) return chain;
        }
    }
    return std::nullopt;
}

}  // namespace

void Newcomer::act() {
    if (guidingSpotlight()) {
        read();
        // Looked up again, because the spotlight may have changed or gone during the frames of
        // reading.
        if (const Spotlight* spotlight = guidingSpotlight()) follow(*spotlight);
        return;
    }
    if (tapAnyOf(Onward)) return;

    BaseLayer* screen = BaseLayer::current();
    if (screen && TouchDispatcher::canReach(*screen)) {
        if (screen->hasBars()) return headForNextLevel(*screen);
        if (showing<OperateMainLayer>() && playScreen().waitsForMove()) playMove();
    }
    player_.wait(Moment);
}

void Newcomer::playUntil(const std::function<bool()>& done, int patience) {
    for (; !done(); act()) {
        // With a patience of 2, two acts are made; on the third pass the wait has no time left and
        // throws, as `done` still fails.
        if (--patience < 0) player_.waitUntil(done, 0s);
    }
}

void Newcomer::playThrough(int level) {
    constexpr int ActsForALevel = 20000;
    // Each level gets its own allowance of acts. Nothing is played if the level has been passed
    // already.
    for (int next = GlobalSchedule::highestLevelPassed() + 1; next <= level; ++next) {
        playUntil([next] { return GlobalSchedule::highestLevelPassed() >= next; }, ActsForALevel);
    }
}

void Newcomer::read() {
    if (!whileReading) return void(player_.wait(TimeToRead));
    // At 60 frames a second, 1.2 s makes 72 rounds. The spotlight is fetched in each, since a
    // frame may take it away.
    for (auto frames = std::lround(TimeToRead / Player::Frame); frames > 0; --frames) {
        if (const Spotlight* spotlight = guidingSpotlight()) whileReading(*spotlight);
        player_.wait(Player::Frame);
    }
}

void Newcomer::follow(const Spotlight& spotlight) {
    if (onSpotlight) onSpotlight(spotlight);
    if (const Sprite* hand = hintHand()) return traceWith(*hand);
    player_.tapSpotlight(Moment);
}

/// Watches the hand for a whole round, and then goes the same way.
void Newcomer::traceWith(const Node& hand) {
    const auto isThere = [&] { return hand.opacity() == Opaque; };
    // Waits for the hand to fade first, so that the recording starts at the beginning of a round
    // and not in the middle of one. The loop below then finds the hand there at once, which gives
    // `way` the one point or more that drag() needs.
    player_.waitUntil(std::not_fn(isThere)).waitUntil(isThere);
    std::vector<Point> way;
    for (; isThere(); player_.wait(Player::Frame)) {
        if (whileTracing) whileTracing(hand);
        way.push_back(HintHand::fingertipOf(hand));
    }
    player_.drag(way).wait(Moment);
}

void Newcomer::playMove() {
    const board::LevelState& level = playScreen().level();
    // Where a blunder is wanted but no useless chain exists, the bot's choice is played after all.
    auto chain = blunders && blunders(playScreen().descriptor()) ? uselessChain(level.board) : std::nullopt;
    if (!chain) chain = tuner::chooseChain(level);
    if (!chain) return void(tapAnyOf(GivingUp));
    drawChain(player_, *chain);
    player_.release();
}

bool Newcomer::tapAnyOf(std::span<const std::string_view> pictures) {
    auto buttons = findAll<MenuItem>();
    std::erase_if(buttons, [](const MenuItem* one) { return !one->isEnabled() || !TouchDispatcher::canReach(*one); });
    // The order of `pictures` decides, not that of the buttons: with Retry and Start both in
    // reach, Retry is tapped, as it stands earlier in Onward.
    const auto wanted = std::ranges::find_first_of(pictures, buttons, {}, {}, &Sprite::picture);
    if (wanted == pictures.end()) return false;
    player_.tap(**std::ranges::find(buttons, *wanted, &Sprite::picture));
    return true;
}

// Takes two acts from another screen: the first goes to the map, and the next one, finding the
// map, taps the level. Once the last level is passed, the minimum keeps to that level's icon.
void Newcomer::headForNextLevel(BaseLayer& screen) {
    const auto* map = dynamic_cast<LevelLayer*>(&screen);
    if (!map) return void(player_.tap(ScreenId::LevelMap));
    player_.tap(map->icon(std::min(GlobalSchedule::highestLevelPassed() + 1, store::LevelCount)));
}

}  // namespace support
