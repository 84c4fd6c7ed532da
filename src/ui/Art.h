/*
 * Gives shared assets names that are fixed at compile time. Nothing is loaded here: a name becomes
 * a picture, a font or a text only when other code hands it to the engine, so the compiler does
 * not notice a wrong path. The constants are `inline`, so the files that include this header share
 * one definition of each.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/Geometry.h"

// The pictures, fonts, dictionaries and sounds that several screens share.
namespace game {

// Both views only point at characters owned elsewhere, so build them from literals or from text
// that outlives the button. `ButtonArt{}` has two empty views, which is what an entry of the
// bottom bar without locked pictures holds.
struct ButtonArt {
    std::string_view normal;
    // A single picture serves both states: `{"a.png"}` gives "a.png" twice. This relies on
    // `normal` being declared first, since members are initialised in the order of declaration.
    std::string_view pressed = normal;
};

namespace art {
// With `auto` these are `const char*`, so `==` between two of them compares addresses and not
// text; turn one into a `std::string_view` first.
inline constexpr auto Background = "startbg.png";
inline constexpr auto Logo = "logo.png";
inline constexpr auto Panel = "data_img_14_01.png";
inline constexpr auto TallPanel = "data_img_97_01.png";
inline constexpr auto Inset = "data_img_97_11.png";
inline constexpr auto Card = "data_img_94_03.png";
inline constexpr auto Strip = "data_img_14_06_06_030_090.png";
inline constexpr auto SlimStrip = "data_img_14_06_06_005.png";
inline constexpr auto GreenArrow = "arrow_right_green.png";
inline constexpr auto Padlock = "data_img_94_04.png";
/// What is still locked is greyed beside its padlock.
inline constexpr engine::Colour LockedTint{150, 150, 150};
// The bottom bar also measures this picture to place its badges, so a picture of another height
// moves them.
inline constexpr auto Badge = "menu_6_2001_0321.png";
inline constexpr auto Diamond = "data_img_02_35.png";
inline constexpr auto Coin = "data_img_14_20_0lo.png";
inline constexpr auto Flourishing = "data_img_03_04.png";
inline constexpr auto PopularFeelings = "data_img_03_05.png";
inline constexpr auto WellDone = "data_img_98_17.png";
/// The links of a chain, by the way that they run.
inline constexpr auto LineLeft = "line1.png";
inline constexpr auto LineRight = "line2.png";
inline constexpr auto LineDown = "line3.png";
inline constexpr auto LineUp = "line4.png";
/// At `indexOf(booster)`.
inline constexpr std::array BoosterIcons{"data_img_14_06_06_006.png", "data_img_14_06_06_007.png",
                                         "data_img_14_06_06_008.png"};

inline constexpr ButtonArt More{"data_img_bar_05.png", "data_img_bar_06.png"};
inline constexpr ButtonArt Ok{"data_img_97_15.png", "data_img_97_16.png"};
inline constexpr ButtonArt Close{"data_img_97_13.png", "data_img_97_14.png"};
inline constexpr ButtonArt Next{"data_img_97_09.png", "data_img_97_09_kd9.png"};
inline constexpr ButtonArt Back{"data_img_97_10.png", "data_img_97_10_o09.png"};
}  // namespace art

namespace font {
inline constexpr auto Message = "data/font/fonts2.fnt";
inline constexpr auto Caption = "data/font/rowfont.fnt";
inline constexpr auto Name = "data/fonts/fonts_01.fnt";
inline constexpr auto Balance = "data/fonts/mNumber.fnt";
inline constexpr auto Count = "data/cFont/cNumber.fnt";
inline constexpr auto Amount = "data/cFont/nNumbers.fnt";
}  // namespace font

namespace texts {
inline constexpr auto Messages = "data/cFont/mFonts2.xml";
inline constexpr auto Captions = "data/cFont/mFonts3.xml";
// Looked up by key, with numbers filled in: a locked screen's toast passes "info3" and the level
// to pass.
inline constexpr auto Alerts = "data/cFont/alert.xml";
}  // namespace texts

namespace sound {
inline constexpr auto MenuMusic = "data/audio/bg3.mp3";
inline constexpr auto Success = "data/audio/success.ogg";
/// Of the first, the second and the third star.
inline constexpr std::array Stars{"data/audio/star_01.mp3", "data/audio/star_02.mp3", "data/audio/star_03.mp3"};
}  // namespace sound

}  // namespace game
