#pragma once

#include <gmock/gmock.h>

#include "shell/store/Sql.h"
#include "support/Player.h"

namespace support {

/// Changes to the save that set a test up. They reach the running game with its next start.
namespace save {

void passLevels(int highest);
void finishTutorial();
void setSteps(int main, int cities, int hammer);
void setMoney(int gold, int diamonds);
/// A rested guard of grade 1 with as many skills as his type has, at most four.
void hireGuard(int id, int type);
/// The comic is seen, and neither the free gift, the hero pack nor the calendar opens on the map in the next run.
void silencePopUps();

}  // namespace save

game::Money wallet();
/// In the save, in the running game and on its top bar.
void setWallet(int gold, int diamonds);

/// Checks that the save, the global state and the top bar, if one shows, hold the same money, and none below 0.
void expectMoneyAgrees();

/// A bare screen on which to open a dialog by itself.
struct Backdrop : game::BaseLayer {
    Backdrop() { initBg(); }
};

/// A first start of the game, at the title.
class GameTest : public testing::Test {
protected:
    explicit GameTest(int width = 720, int height = 1280) : player(width, height) { player.start(); }

    /// Restarts, at the title, as a player who has passed this many levels and the tutorial and gets no pop-ups.
    Player& veteran(int highestLevel);
    /// The same, but with the tutorial at these steps of its tracks.
    Player& pupil(int highestLevel, int main, int cities, int hammer);

    Player player;
};

}  // namespace support
