/*
 * Has the bots play a level, then turns the resulting figures into a text table and an SVG line
 * chart. One array of columns drives both outputs: an entry supplies a heading, a function that
 * picks its number out of a measurement, and a line colour, so header, rows, summary and chart
 * stay in step. Lessons get a row in the table but are left out of the summary and the chart.
 */
#include "tuner/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace tuner {
namespace {

constexpr int ColumnGap = 3;

struct Series {
    const char* name;
    double (*value)(const Measurement&);
    const char* colour;
};

// The intended rate has to stay first, because `row` recognises that column by its address and
// prints "lesson" there. The order sets the columns from left to right, and in the chart a later
// line is painted over an earlier one.
constexpr Series Columns[] = {
    {"intended", [](const Measurement& m) { return intendedWins(m.level.number); }, "#b9b2a6"},
    {"wins", [](const Measurement& m) { return m.careful.wins; }, "#2a6fd0"},
    {"hasty wins", [](const Measurement& m) { return m.hasty.wins; }, "#3f9e2a"},
    {"two stars", [](const Measurement& m) { return m.careful.twoStars; }, "#ee8f12"},
    {"three stars", [](const Measurement& m) { return m.careful.threeStars; }, "#9550d8"},
    {"three, upgraded", [](const Measurement& m) { return m.upgraded.threeStars; }, "#d9bff2"},
    {"no chain", [](const Measurement& m) { return m.careful.noChain; }, "#d92c22"},
};

std::vector<double> tunedValues(const std::vector<Measurement>& measurements, const Series& series) {
    std::vector<double> values;
    for (const Measurement& measurement : measurements) {
        if (!isLesson(measurement.level.number)) values.push_back(series.value(measurement));
    }
    return values;
}

// Header, rows and summary lines all pass through here, which keeps them aligned. A column is as
// wide as its name plus the gap, so "wins" gets 4 + 3 = 7 characters, filled from the right.
std::string line(const std::string& heading, const auto& entryOf) {
    std::string text = fmt::format("{:44}", heading);
    for (const Series& series : Columns) {
        text += fmt::format("{:>{}}", entryOf(series), std::strlen(series.name) + ColumnGap);
    }
    return text + '\n';
}

std::string row(const Measurement& measurement) {
    const LevelSource& level = measurement.level;
    int fire = 0;
    for (const auto& house : level.fires) fire += house.value_or(0);
    // The widths and the spaces between them add up to 3 + 1 + 20 + 1 + 5 + 1 + 5 + 1 + 7 = 44,
    // the heading width in `line`. A longer name is not cut, but pushes the rest of its row to the
    // right.
    const auto heading =
        fmt::format("{:3} {:20} {:5} {:5} {:>7}", level.number, level.name, level.moves, fire, level.strings().hex1_5);
    return line(heading, [&](const Series& series) {
        return &series == Columns && isLesson(level.number) ? "lesson"
                                                            : fmt::format("{:.1f}", series.value(measurement));
    });
}

std::string summary(const std::vector<Measurement>& measurements) {
    // With nothing but lessons there is no minimum to take and the mean would divide by zero. One
    // column is enough for the test, since they all skip the same levels.
    if (tunedValues(measurements, Columns[0]).empty()) return {};
    const auto over = [&](const char* heading, double (*fold)(const std::vector<double>&)) {
        return line(heading, [&](const Series& series) {
            return fmt::format("{:.1f}", fold(tunedValues(measurements, series)));
        });
    };
    return over("lowest", [](const auto& values) { return std::ranges::min(values); }) +
           over("mean", [](const auto& values) { return std::reduce(values.begin(), values.end()) / values.size(); }) +
           over("highest", [](const auto& values) { return std::ranges::max(values); });
}

// Level 15 sits at x = 50 and a level takes 6 units, so level 160 lands at 50 + 145 * 6 = 920,
// within the picture's width of 950.
constexpr double xOf(int level) {
    return 50 + (level - 15) * 6.0;
}

// SVG counts y downwards, so a higher percentage gets a smaller y: 0 % lies at 400 and 100 % at
// 50.
constexpr double yOf(double percent) {
    return 400 - percent * 3.5;
}

std::string grid() {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += 10) {
        svg += fmt::format(R"(<path d="M{} {}H{}" stroke="#e8e2d6"/><text x="26" y="{}">{}%</text>)"
                           "\n",
                           xOf(15), yOf(percent), xOf(160), yOf(percent) + 4, percent);
    }
    for (int level = 20; level <= 160; level += 10) {
        svg += fmt::format(R"(<text x="{}" y="422">{}</text>)"
                           "\n",
                           xOf(level), level);
    }
    return svg;
}

}  // namespace

Measurement measure(const LevelSource& level, const Terms& terms, Seeds seeds) {
    const auto by = [&](Bot bot, const board::Perks& perks) {
        // The limit includes the bonus moves, since a win that took more moves than the limit
        // would not be counted.
        return figuresOf(playGames(level, perks, seeds, bot), level.moves + perks.movesBonus, terms);
    };
    return {level, by(Bot::Careful, terms.perks), by(Bot::Hasty, terms.perks), by(Bot::Careful, terms.upgraded)};
}

std::string table(const std::vector<Measurement>& measurements) {
    std::string text =
        line(fmt::format("{:24} moves  fire weights", "level"), [](const Series& series) { return series.name; });
    for (const Measurement& measurement : measurements) text += row(measurement);
    return text + summary(measurements);
}

std::string curve(const std::vector<Measurement>& measurements) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="950" height="440" font-family="sans-serif" )"
                      R"(font-size="13" text-anchor="middle"><rect width="950" height="440" fill="#fffdf7"/>)"
                      "\n" +
                      grid();
    // Raised by 120 before each use, so the names are centred at 120, 240 and so on up to 840 for
    // the seventh.
    int legendX = 0;
    for (const Series& series : Columns) {
        std::string points;
        for (const Measurement& each : measurements) {
            // The line runs straight past a skipped level, from 19 to 21 for example. Points are
            // joined in the order of the vector, so the measurements have to come sorted by level
            // number.
            if (isLesson(each.level.number)) continue;
            points += fmt::format(" {},{:.1f}", xOf(each.level.number), yOf(series.value(each)));
        }
        svg +=
            fmt::format(R"(<polyline points="{0}" fill="none" stroke="{1}" stroke-width="2" stroke-linejoin="round"/>)"
                        R"(<text x="{2}" y="28" fill="{1}" font-weight="bold">{3}</text>)"
                        "\n",
                        points, series.colour, legendX += 120, series.name);
    }
    return svg + "</svg>\n";
}

}  // namespace tuner
