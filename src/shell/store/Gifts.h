#pragma once

#include <optional>
#include <vector>

#include "shell/Booster.h"
#include "shell/Currency.h"

namespace store {

inline constexpr int DailyGiftCount = 30;
/// A level gift waits at every multiple of this.
inline constexpr int LevelsPerGift = 10;

struct DailyGift {
    int day = 0;  ///< 1 is the day of the first start
    game::Money money;
    game::BoosterFlags boosters{};
    int date = 0;  ///< yyyymmdd
    bool claimed = false;
};

std::vector<DailyGift> dailyGifts();
std::optional<DailyGift> dailyGift(int day);
void setDailyGiftClaimed(int day);
bool hasOpenDailyGiftOn(int date);
bool hasOpenDailyGiftUpTo(int date);

struct LevelGift {
    int level = 0;  ///< the highest level passed that claiming it needs
    game::Price reward;
};

/// The first level gift that is not claimed yet, reached or not.
std::optional<LevelGift> nextLevelGift();
void setLevelGiftClaimed(const LevelGift& gift);

bool isFreeGiftTaken();
void setFreeGiftTaken();

}  // namespace store
