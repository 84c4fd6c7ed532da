#pragma once

#include "shell/Booster.h"
#include "shell/Currency.h"
#include "shell/Tutorial.h"

/// The player's wallet, boosters and tutorial progress. `GlobalSchedule` mirrors them all: change them there.
namespace store {

struct PlayerRecord {
    int gold = 0;
    int diamonds = 0;
    int firstPurchase = 0;
};

PlayerRecord playerRecord();
void addMoney(game::Currency currency, int amount);
void setFirstPurchase(int state);

int boosterStock(game::Booster booster);
void setBoosterStock(game::Booster booster, int stock);

struct TutorialRecord {
    bool finished = false;
    int mainStep = 0;
    int citiesStep = 0;
    int hammerStep = 0;
};

TutorialRecord tutorialRecord();
void setTutorialStep(game::TutorialStep step);
void setTutorialFinished();

}  // namespace store
