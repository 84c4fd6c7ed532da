#pragma once

namespace game {

/// Turns what happens in the game into calls of the analytics kit.
class networkUtil {
public:
    networkUtil() = delete;

    /// What `setLevel` reports on. The first three are numbered like the start modes.
    enum class Play { Level = 1, CityTask, Battle, AutoTask };
    enum class Milestone { Begun, Completed, Failed, Left };

    /// What `payMondy` reports.
    enum class Movement {
        HammerForDiamonds,
        ColourChangeForDiamonds,
        HammerForGold,
        ColourChangeForGold,
        SkillReroll,
        Probe,
        Levy,
        GuardDismissed,
        GuardsDismissed,
        GoldInHand,  ///< No movement: the amount is the balance.
    };

    /// What `buyProp` reports.
    enum class PropUse { Hammer, ColourChange, CityHammer, CityColourChange };

    /// Event codes, each with the values that it carries.
    enum class Event {
        PackPaid = 300,  ///< purchase number, 1
        Upgrade = 751,   ///< UpgradeStep, upgrade type
        CitiesOpened = 752,
        Probe = 753,  ///< ProbeOutcome
        GuardStationed = 754,
        GuardDismissed = 755,  ///< Dismissal
        SkillReroll = 757,     ///< RerollStep
        Levy = 758,            ///< LevyOutcome
        GoldExchange = 765,    ///< ExchangeOutcome, 0 for the small offer or 1 for the large
        Quit = 766,
        PropUsed = 767,        ///< 1 hammer or 2 colour change, start mode, level or city id
        PropBought = 790,      ///< 1 to 4, in the order of Movement
        BoosterUsed = 800,     ///< start mode, level or city id, booster 1 to 3
        Offer = 801,           ///< pop-up type, OfferOutcome
        LevelContinued = 802,  ///< level, Continuation
        CityContinued = 803,   ///< city id, Continuation
    };
    enum UpgradeStep { UpgradesOpened, Upgraded, LevelTooLow, HighestGrade, UpgradeLacksGold, UpgradeLacksDiamonds };
    enum ProbeOutcome { ProbeLacksGold, FoundNothing = 2, FoundGuard, FoundCity };
    enum Dismissal { OneGuard, SeveralGuards };
    enum RerollStep { RerollOpened, Rerolled, RerollLacksGold };
    enum LevyOutcome { Levied, NoFeelingLeft, CooldownRunning, CooldownBoughtOff };
    enum ExchangeOutcome { Exchanged, ExchangeLacksDiamonds };
    enum OfferOutcome { OfferClosed, OfferLedToShop, OfferTaken };
    enum Continuation { ContinuationPaid = 1, ContinuationLedToShop };

    static void login();
    static void logout();
    /// Reports the highest level passed.
    static void loginGrade();

    static void runEvent(Event event, int w = 0, int x = 0, int y = 0, int z = 0);
    static void setLevel(Play play, int id, Milestone milestone, int x = 0, int y = 0, int z = 0);
    /// `balance` is what is left of the currency afterwards.
    static void payMondy(Movement movement, int amount, int balance = 0);
    /// Reports a pack paid with real money; an unknown purchase reports nothing.
    static void buyMoneySuccess(int purchaseNumber);
    /// Reports that a prop was *used*.
    static void buyProp(PropUse use);
};

}  // namespace game
