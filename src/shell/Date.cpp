/*
 * Turns the engine clock's local time into a calendar date and moves dates forward over month
 * ends.
 */
#include "shell/Date.h"

#include <array>

#include "engine/Clock.h"
#include "engine/Services.h"

namespace game {
namespace {

int daysOfMonth(const Datex& date) {
    constexpr std::array Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return date.month == 2 && leapYearx(date.year) ? 29 : Days.at(date.month - 1);
}

}  // namespace

Datex today() {
    const std::tm local = engine::gameClock().localTime();
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Datex getNewDatex(Datex date, int days) {
    date.day += days;
    while (date.day > daysOfMonth(date)) {
        date.day -= daysOfMonth(date);
        // Must run before the month changes: December adds 12 / 12 = 1 year and becomes 12 % 12 +
        // 1 = January, while November adds 0.
        date.year += date.month / 12;
        date.month = date.month % 12 + 1;
    }
    return date;
}

bool leapYearx(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace game
