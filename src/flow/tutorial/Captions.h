#pragma once

/// The tutorial's captions: the numbers of their texts in the captions' dictionary, named for what they say and
/// grouped as the dictionary groups them, by the screen that shows them. A caption that two screens show has one name.
/// The message dialog's one caption, `alertDialog::DismissalCaption`, is named beside it on a floor below.
namespace game::caption {

enum Upgrades {
    WhatUpgradesDo = 53,
    UpgradeCosts,
    UpgradeEffects,
    TakeIt,
    TurnThePage,
    BackToTheMap = 92,
};

enum Guards {
    NewGuards = 37,
    GuardsValue,
    DismissOne,
    ValueGrows,
    PromoteOne,
    ChooseThePromoted = 44,
    GiftGuard = 75,
    OpenSkills = 77,
    TapAllSkills,
    SkillsAtWork,
    AnEntry,
    SkillGrades,
    TapClose,
    RerollPrice,
    SkillLock,
    LocksCost,
    TapReroll,
    FirstDraw,
    SecondDraw,
    Farewell,
};

enum LevelStart {
    TapStart = 98,
    GuardsSkill = 70,
    GuardComesAlong,
    SwapGuards,
};

/// On the result and failed dialogs, and the upgrade notice; some again on the screen that they lead to.
enum Results {
    TapRetry = 95,
    LevelsUnlockUpgrades = 51,
    GetThatUpgrade,  ///< also on the map
    CityOfYourOwn = 20,
    NewRecruits = 34,
    GoExploring = 58,    ///< also on the map
    OneMoreBattle = 67,  ///< also on the camp
    SecondCity = 69,     ///< also on the new city
    NewGuardWaits = 74,  ///< also on the map
};

enum Cities {
    FirstCity = 22,
    CitiesPay,
    Cooldown = 26,
    CityProsperity,
    RaisingProsperity,
    WinningGoodwill,
    TapPlay = 32,
    FiguresRose = 35,
    StationYourGuard = 42,  ///< also on the guard screen
    OnDuty = 45,
    TapAuto,
};

enum Exploration {
    TapScout = 59,
    NoLuck,
    CityFound,
    TapKeep,
    CampProsperity,
    BattlesPerStar,
    TapFight,
};

enum LevelMap {
    TapLevelOne = 97,
    TryTheNewHammer = 93,
    VisitYourCity = 21,
    TapGuards = 36,  ///< also on the cities screen
};

/// The lessons on the board.
enum Board {
    ThisIsWater = 99,
    HouseIsBurning,
    LinkOneColour,
    FollowTheHand,
    WaterPoursDown,
    ChainsTurnCorners,
    TwoWaterBarrels,
    TwoHousesBurn,
    PutOutEveryFire,
    MovesAreCounted = 4,
    WaterFillsABarrel = 108,
    WaterPassesWater,
    TwoWaterBarrelsSideBySide,
    FireNeedsTwoBarrels,
    OneChainCarriesBoth,
    FollowTheRow,
    BothBarrelsPour,
    WaterBarrelsBackToBack,
    HousesLeftAndRight,
    OneBarrelForEachHouse,
    MindYourMoves,
    GaugeCountsBarrels = 5,
    GaugeIsFull,
    DropFillsABarrel,
    LongChainEarnsHammer,
    HammerEarned,
    TapHammer = 91,
    StrikeThisBarrel = 10,
    HammerFromUpgrade = 96,
    LongChainEarnsColourChange = 11,
    ColourChangeEarned,
    TapColourChange,
    MatchThisBarrel,
    ThisIsOil = 47,
    OilIsFalling,
    OilFeedsFire,
    OilAndWaterCancel,
};

}  // namespace game::caption
