#pragma once

#include <map>

#include "robustness/Dice.h"
#include "support/Newcomer.h"

namespace robustness {

/// Does to the game, at random and at any moment, all that a player, a window or a billing service can do to it.
class Monkey {
public:
    Monkey(support::Player& player, Dice& dice);

    /// Makes this many moves, each followed by a pause of anything from no frame to a few seconds.
    void romp(int moves);
    /// Lifts the finger and answers a purchase that still waits.
    void letGo();
    /// One of the buttons that take a tap now, or anywhere if there is none.
    void tapButton();

private:
    void tapTwice();
    void tapTwoButtons();
    void tapAnywhere();
    void tapSpotlight();
    void changeScreen();
    void hold();
    void drag();
    void scribbleOnBoard();
    void playSensibly();
    void pressBack();
    void cancelTouch();
    void visitBackground();
    void stall();
    void setClock();
    void changeBilling();
    void answerPurchase();
    void restart();

    support::Point somewhere();
    support::Point someButton();
    void pause();

    support::Player& player_;
    Dice& dice_;
    support::Newcomer newcomer_{player_};
    std::map<std::string, int> timesChosen_;
    /// Some monkeys never pay, or they would all be rich.
    const bool pays_ = dice_.oneIn(3);
};

}  // namespace robustness
