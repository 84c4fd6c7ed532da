#pragma once

/// The pictures by which a player finds the buttons. Those that many screens share are in ui/Art.h.
namespace support::buttons {

// The title and the settings.
inline constexpr auto Title = "kaishi.png";
inline constexpr auto Switch = "data_img_07_14.png";
inline constexpr auto Help = "data_img_07_03.png";
inline constexpr auto Quit = "data_img_07_04.png";

// The top bar. A tired guard's refill has the picture of the second.
inline constexpr auto MoreGold = "data_img_bar_05_002.png";
inline constexpr auto MoreDiamonds = "data_img_bar_05.png";

// The level-start dialog.
inline constexpr auto Start = "data_img_09_06.png";
inline constexpr auto LeaveStart = "data_img_09_08.png";
inline constexpr auto Swap = "data_img_09_05.png";
inline constexpr auto TeamHelp = "menu_6_2001_0322.png";

// The play screen and its dialogs.
inline constexpr auto UseProp = "img_data_2009_05.png";
inline constexpr auto BuyProp = "img_data_2009_07.png";
inline constexpr auto Pause = "img_data_2009_04.png";
inline constexpr auto Continue = "data_img_13_04.png";
inline constexpr auto Restart = "data_img_13_06.png";
inline constexpr auto Leave = "data_img_13_08.png";
inline constexpr auto Retry = "data_img_98_13.png";
inline constexpr auto TakeOverAfterBattle = "data_img_14_57.png";

// Offers and gifts.
inline constexpr auto BuyPack = "data/lb/lingqu1.png";
inline constexpr auto ClosePack = "data/lb/gb1.png";
inline constexpr auto DeclineSkip = "data_img_lo93s.png";
inline constexpr auto GiftRow = "data_img_14_06_06_025.png";

// Upgrades.
inline constexpr auto PreviousPage = "data_img_02_01.png";
inline constexpr auto NextPage = "data_img_02_02.png";
inline constexpr auto Upgrade = "data_img_02_05.png";

// Owned cities.
inline constexpr auto Levy = "data_menu_03_12.png";
inline constexpr auto Play = "data_menu_03_10.png";
inline constexpr auto Auto = "data_menu_03_11.png";
inline constexpr auto GiveUp = "data_menu_03_13.png";
inline constexpr auto PickGuard = "data_img_10_04.png";
inline constexpr auto MoveGuard = "data_img_10_05.png";

// Exploration.
inline constexpr auto Scout = "data_img_05_005.png";
inline constexpr auto Keep = "data_img_05_001.png";
inline constexpr auto Discard = "data_img_05_002.png";
inline constexpr auto Fight = "data_img_05_003.png";
inline constexpr auto TakeOver = "data_img_05_007.png";

// Guards.
inline constexpr auto Skills = "data_img_04_03.png";
inline constexpr auto Dismiss = "data_img_04_02.png";
inline constexpr auto SellSpares = "data_img_04_04.png";
inline constexpr auto Reroll = "data_img_11_02.png";
inline constexpr auto Lock = "data_img_11_06.png";
inline constexpr auto AllSkills = "data_img_11_04.png";

}  // namespace support::buttons
