#pragma once

#include <array>
#include <string>

#include "shell/Booster.h"
#include "shell/Currency.h"
#include "shell/Tutorial.h"
#include "shell/Upgrade.h"

struct sqlite3;

namespace game {

/// Where the player stands with the bonus for a first real-money purchase.
enum class FirstPurchase { NotMade, BonusWaiting, BonusClaimed };

/// What the sales offers keep count of.
enum class Note { Launch = 1, LevelFailed, UpgradeRefused };

/// The moments at which a sales offer may come up.
enum class Occasion { LevelTapped = 1, ExchangeCancelled = 3, LevyCollected };

/// The state that lives for the whole run, filled by `loadGlobalState`. Where a member mirrors the save, whoever
/// changes one changes the other: the database stays the truth. Main thread only.
class GlobalSchedule {
public:
    GlobalSchedule() = delete;

    static constexpr int _guardNum = 35;
    static constexpr int cityCount = 7;
    static constexpr int maxLoadingNum = 8;
    static constexpr int fullStrength = 10;

    /// The open save; only `store` uses it.
    static inline sqlite3* pdb = nullptr;
    static inline int randno = 0;      ///< the player number, by which analytics knows the player
    static inline int loadingNum = 1;  ///< the loading tip shown last

    static inline bool isSound = false;
    static inline bool isBackMusic = false;
    static inline bool isFirstAnim = true;  ///< the intro comic has not been seen yet

    static inline bool isRawRecruit = false;  ///< the tutorial is running
    static inline int globalStepHome2 = 0;
    static inline int globalStepHome3 = 0;
    static inline int globalStepHome4 = 0;

    // Sparse records; read them through the accessors below.
    static inline std::array<int, 10> ulalArray{};
    static inline std::array<int, 10> useMdaic{};
    static inline std::array<int, 6> foreverProp{};

    static inline std::array<int, Upgrades.size()> globalUpArray{};   ///< effect of each upgrade
    static inline std::array<int, Upgrades.size()> globalUpArray2{};  ///< grade of each upgrade at launch
    static inline std::array<int, cityCount> zhengshouArray2{};       ///< 1 at id - 1 for every owned city

    static inline int updateGradeNum = 0;         ///< the upgrades badge: upgrades with a grade open to buy
    static inline int giftsNum = 0;               ///< the gifts badge: kinds of gift waiting
    static inline int giftsNum2 = 0;              ///< 1 while a level gift is counted in `giftsNum`
    static inline bool dailyGiftCounted = false;  ///< the calendar is counted in `giftsNum`

    static inline bool isLogin = false;       ///< today's gift waits and the calendar has not opened for it yet
    static inline bool isSuccessGits = true;  ///< the one-time free gift has been taken
    static inline bool is12Lingqu = false;    ///< the level map doesn't offer the hero pack in this run
    static inline int isXinshoulibao = 0;     ///< whose turn it is among the offers after a win: 0, 1, 2
    static inline int isChaozhilibao = 0;     ///< 1 once the value pack is bought
    static inline int isxhlibao = 0;          ///< 1 once the starter pack is bought

    // The purchase mailbox.
    static inline int listenMoneyUpdateType = 0;       ///< purchase number that a screen waits for, or 0
    static inline int listenMoneyUpdate = 0;           ///< 1 when an answer has arrived
    static inline bool isSuccessMoneyUpdate = false;   ///< the answer says paid
    static inline int listenMoneyUpdateNumberInt = 0;  ///< purchase number that the answer names

    /// Closes the save and puts every member back as it is when the process starts.
    static void reset();
    /// Reads from the save which cities are owned.
    static void start();

    static int highestLevelPassed() { return ulalArray[HighestLevelSlot]; }
    static void setHighestLevelPassed(int level) { ulalArray[HighestLevelSlot] = level; }
    static int upgradeEffect(Upgrade upgrade) { return globalUpArray[indexOf(upgrade)]; }

    static int gold() { return useMdaic[GoldSlot]; }
    static int diamonds() { return useMdaic[DiamondSlot]; }
    static int balance(Currency currency) { return currency == Currency::Gold ? gold() : diamonds(); }
    static FirstPurchase firstPurchase() { return static_cast<FirstPurchase>(useMdaic[FirstPurchaseSlot]); }
    /// Copies gold, diamonds and the first-purchase flag from the save.
    static void loadPlayerRecord();
    /// Adds a signed amount in the save and in memory, stopping at 0. Screens go through rules/Wallet.h.
    static void saveMoney(Currency currency, int amount);
    /// After every real-money purchase: the first one makes its bonus claimable.
    static void giftsNumUpdate();

    static int getForeverProp(Booster booster) { return foreverProp[slotOf(booster)]; }
    /// Copies the boosters' stocks from the save.
    static void loadForeverProps();
    /// Adds a signed amount to a booster's stock in the save and in memory, stopping at 0.
    static void saveForeverProp(Booster booster, int delta);

    static int getStep(Track track);
    /// Stores a tutorial step in the save and in memory.
    static void seveStep(TutorialStep step);
    /// Whether the tutorial is running and stands at that step.
    static bool isAtStep(TutorialStep step) { return isRawRecruit && getStep(step.track) == step.number; }
    static void finishTutorial();

    /// The Java side's report of a guard's strength; one that is out of range is dropped.
    static void updateStrength(int guardId, int strength);
    /// Posts an answer to the purchase mailbox. Results other than `PaymentFailed` and `PaymentMade` are dropped.
    static void updateListenMoney(int purchaseNumber, int result);

    /// Counts for the sales offers. `subject` is the failed level, or the refused upgrade's type with its `grade`.
    static void writeNotes(Note note, int subject = 0, int grade = 0);
    /// Whether to make a sales offer now. Never during the first launch.
    static bool isNotes(Occasion occasion, int level = 0);
    /// Whether to offer the grade after `grade` at a discount.
    static bool isNotesUpdate(Upgrade upgrade, int grade);

    /// A number from `a` to `b` inclusive.
    static int random(int a, int b);
    /// The integer settings (shell/SettingKeys.h).
    static int getleng(const std::string& key);
    static void setleng(const std::string& key, int value);

private:
    static constexpr int HighestLevelSlot = 7;
    static constexpr int FirstPurchaseSlot = 0;
    static constexpr int GoldSlot = 4;
    static constexpr int DiamondSlot = 7;
    static constexpr int slotOf(Booster booster) { return 2 * indexOf(booster); }
};

}  // namespace game
