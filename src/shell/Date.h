#pragma once

namespace game {

/// A day of the Gregorian calendar.
struct Datex {
    int year = 0;
    int month = 0;  ///< 1 to 12
    int day = 0;

    /// The date as it is stored and compared: yyyymmdd.
    constexpr int number() const { return year * 10000 + month * 100 + day; }
};

/// The local date by the engine's clock.
Datex today();

/// The date that lies `days` after `date`.
Datex getNewDatex(Datex date, int days);

bool leapYearx(int year);

}  // namespace game
