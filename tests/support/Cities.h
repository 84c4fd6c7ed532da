#pragma once

#include "strategy/cities/SelectCityLayer.h"
#include "strategy/exploration/ProbeCityLayer.h"
#include "support/Buttons.h"
#include "support/GameTest.h"
#include "support/Guards.h"

namespace support {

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
