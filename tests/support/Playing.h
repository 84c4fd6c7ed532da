#pragma once

#include "play/OperateMainLayer.h"
#include "support/Boards.h"
#include "support/Player.h"

// Playing the board by touches.
namespace support {

/// The play screen on stage; throws if there is none.
game::OperateMainLayer& playScreen();
Point centreOf(board::Coord cell);

/// Stores the strings and goes straight to the play screen, at the start of its opening.
void openBoard(Player& player, const board::LevelStrings& strings, game::PlayDescriptor descriptor = {.targetId = 50});

/// Waits until the play screen shows and takes a move, or its level is over.
void awaitTurn(Player& player);

/// Presses the first cell and moves through the others, leaving the finger down.
void drawChain(Player& player, const board::Cells& cells);
/// Draws the chain, lets go and waits for the next turn.
void playChain(Player& player, const board::Cells& cells);

// Each of these plays from wherever the level stands until its result or failed dialog has come to rest.

/// Lets the bot play. True if it wins; throws if no chain is left to draw.
bool playToTheEnd(Player& player);
/// Cheat: they put the fires out, or spoil the water and take the moves, and then play one chain.
void winQuickly(Player& player);
void loseQuickly(Player& player);

}  // namespace support
