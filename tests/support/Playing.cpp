/*
 * Plays levels by touch on the play screen: waits for a turn, draws a chain, lets go and waits for
 * the next turn. The chain comes from the caller or from the bot. The quick ways to win or lose
 * change the level's state at such a turn and leave the rest to the bot.
 */
#include "support/Playing.h"

#include "flow/FailedDialog.h"
#include "flow/SuccessDialog.h"
#include "tuner/Bot.h"

namespace support {
namespace {

using game::OperateMainLayer;

void playBotsChain(Player& player) {
    const auto chain = tuner::chooseChain(playScreen().level());
    if (!chain) throw std::runtime_error("no chain can be drawn");
    playChain(player, *chain);
}

void awaitDialog(Player& player) {
    player.waitUntil([] { return showing<game::SuccessDialog>() || showing<game::FailedDialog>(); });
    player.wait(Player::Settle);
}

// Waits for a turn first, so that the state isn't changed in the middle of a move. The reference
// is into the play screen's own level, so writing to it changes the game being played.
board::LevelState& levelToCheatOn(Player& player) {
    awaitTurn(player);
    return const_cast<board::LevelState&>(playScreen().level());
}

}  // namespace

OperateMainLayer& playScreen() {
    auto* layer = dynamic_cast<OperateMainLayer*>(game::BaseLayer::current());
    if (!layer) throw std::runtime_error("the play screen isn't on stage");
    return *layer;
}

Point centreOf(board::Coord cell) {
    return playScreen().geometry().centre(cell);
}

void openBoard(Player& player, const board::LevelStrings& strings, game::PlayDescriptor descriptor) {
    strings.save();
    // Replaces any count that the caller gave, so that the descriptor agrees with the strings.
    descriptor.colours = strings.colourCount();
    game::goTo(OperateMainLayer::scene(descriptor));
    player.wait(Player::Frame);
}

void awaitTurn(Player& player) {
    // Does its own cast because playScreen() throws, while here another screen just means waiting
    // on. A finished level counts as ready, since it may take no further move.
    const auto ready = [] {
        const auto* layer = dynamic_cast<OperateMainLayer*>(game::BaseLayer::current());
        return layer && (layer->waitsForMove() || layer->level().isOver());
    };
    player.waitUntil(ready, 60s);
}

void drawChain(Player& player, const board::Cells& cells) {
    player.press(centreOf(cells.front()));
    for (const board::Coord cell : cells) player.moveTo(centreOf(cell));
}

void playChain(Player& player, const board::Cells& cells) {
    drawChain(player, cells);
    awaitTurn(player.release());
}

bool playToTheEnd(Player& player) {
    awaitTurn(player);
    while (!playScreen().level().isOver()) playBotsChain(player);
    awaitDialog(player);
    return playScreen().level().levelWon;
}

void winQuickly(Player& player) {
    levelToCheatOn(player).fires = {};
    playToTheEnd(player);
}

void loseQuickly(Player& player) {
    board::LevelState& level = levelToCheatOn(player);
    level.bouts = 1;
    level.guardTechniques = {};
    for (const board::Coord cell : board::AllCells) level.board.squares[cell].barrelKind = board::BarrelType::Plain;
    playToTheEnd(player);
}

}  // namespace support
