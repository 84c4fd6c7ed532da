#pragma once

#include "support/GameTest.h"
#include "support/Playing.h"

namespace support {

/// A player who has every prop unlocked.
class PlayTest : public GameTest {
protected:
    explicit PlayTest(int width = 720, int height = 1280) : GameTest(width, height) { veteran(40); }

    /// Opens the board and waits for its first move.
    void begin(const board::LevelStrings& strings, const game::PlayDescriptor& descriptor = {.targetId = 50});
    /// Stores a team with these techniques.
    static void sendTeam(const std::vector<std::vector<int>>& team);
    /// The next turn is the one with this number.
    static void skipToTurn(int turn);

    void tapProp(board::Prop prop, Seconds then = 0s);

    /// Waits for all animations to end, and checks that the screen shows the level and nothing else.
    void expectAtRest();

    static const board::LevelState& level() { return playScreen().level(); }
    static Picture picture() { return pictureOf(level().board); }
    std::vector<std::string>& heard() { return player.machine.mixer.effects; }

private:
    std::size_t fixtures_ = 0;
};

/// A board with a shape, a hole, both liquids, all colours and long chains.
Sketch showpiece();

}  // namespace support
