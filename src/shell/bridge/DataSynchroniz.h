#pragma once

#include <string>

namespace game {

/// The host's Java class of the same name, which keeps the levy and strength timers, takes payments and quits.
/// Guards and cities are named by *index*, which is their id less one. A call that the host can't serve does
/// nothing and answers 0.
class DataSynchroniz {
public:
    DataSynchroniz() = delete;

    /// The question for `getGifst`, and its answer while the free gift is on offer.
    static constexpr int FreeGiftQuestion = 100;
    static constexpr int FreeGiftOnOffer = 4506;

    /// `strengths` lists every guard slot's strength in id order, joined by commas.
    static void initJavaData(int levySeconds, const std::string& strengths, int highestLevel, bool freeGiftWaiting);
    /// Tells the highest level passed.
    static void updateUlalArray7(int highestLevel);

    /// Seconds until the city can be levied again; below 1 it is ready.
    [[nodiscard]] static int getCityTime(int cityIndex);
    /// Starts the city's cooldown.
    static void setCityTime(int cityIndex);
    static void setCitySoonTime(int cityIndex, int secondsLeft);
    /// Sets the length of the cooldowns started from now on.
    static void updateZhengshouTime(int levySeconds);

    /// 0 to 10.
    [[nodiscard]] static int getGuardStrength(int guardIndex);
    /// Seconds until the guard's next point; 0 when none is on its way.
    [[nodiscard]] static int getGuardStrengthTime(int guardIndex);
    /// The guard screen's note of a portrait: 1 in colour, 0 grey.
    [[nodiscard]] static int getGuardStrength2(int guardIndex);
    static void setGuardStrength2(int guardIndex, int inColour);
    /// The guard is at full strength: just recruited, or refilled.
    static void setGuardStrength(int guardIndex);
    /// Drops the progress towards the guard's next point.
    static void setGuardTimeClear(int guardIndex);
    /// The guard was dismissed.
    static void clearStrength(int guardIndex);
    /// Announces `minusStrength`, so that a rested guard's timer starts.
    static void setMaxGuardStrength(int guardIndex);
    static void minusStrength(int guardIndex);

    /// Returns at once; the answer comes to `rules::receivePurchaseAnswer`.
    static void buyMoneyInterface(int purchaseNumber, const std::string& productCode);
    [[nodiscard]] static int getGifst(int question);
    static void setIsGifs(bool freeGiftWaiting);

    static void exitGame();
};

}  // namespace game
