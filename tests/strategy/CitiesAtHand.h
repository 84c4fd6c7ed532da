#pragma once

#include "strategy/GuardsAtHand.h"
#include "strategy/cities/SelectCityLayer.h"
#include "strategy/exploration/ProbeCityLayer.h"

namespace support {

namespace buttons {
inline constexpr auto Levy = "data_menu_03_12.png";
inline constexpr auto Play = "data_menu_03_10.png";
inline constexpr auto Auto = "data_menu_03_11.png";
inline constexpr auto GiveUp = "data_menu_03_13.png";
inline constexpr auto Post = "data_img_03_03.png";
inline constexpr auto PickGuard = "data_img_10_04.png";
inline constexpr auto MoveGuard = "data_img_10_05.png";
inline constexpr auto Scout = "data_img_05_005.png";
inline constexpr auto Keep = "data_img_05_001.png";
inline constexpr auto Discard = "data_img_05_002.png";
inline constexpr auto Fight = "data_img_05_003.png";
inline constexpr auto TakeOver = "data_img_05_007.png";
inline constexpr auto Start = "data_img_09_06.png";
}  // namespace buttons

inline constexpr auto ReadyMark = "data_menu_03_01.png";

/// Puts a city at the peak of its grade into the save.
inline void ownCity(int id, int grade) {
    store::unlockCity(id);
    store::occupyCity(id, grade, id, store::cityGrade(grade).peak);
}

/// Puts a found city into a position, with some of its battles won.
inline void besiege(int positionId, int grade, int battlesWon) {
    store::unlockPosition(positionId);
    store::occupyPosition(positionId, grade, 10 + grade, store::cityGrade(grade).start, grade);
    store::execute("update citysPosition set warNum = ? where id = ?", battlesWon, positionId);
}

inline game::CityCard& cityCard(int id) {
    return find<game::SelectCityLayer>()->card(id);
}

inline std::optional<game::Alert> alertShown() {
    const auto* dialog = find<game::alertDialog>();
    return dialog ? std::optional(dialog->alert()) : std::nullopt;
}

/// Probes until a city is on show, sitting out any recruit's flight.
inline void scoutUntilCity(Player& player) {
    while (!seesPicture(buttons::Keep)) player.tap(buttons::Scout, 0, 3.3s);
}

}  // namespace support
