/*
 * Lays out the team's guards in rows of two, filled from the top, and writes each one's figures
 * beside the picture. An empty team gets a picture and a message instead.
 */
#include "flow/result/GuardCards.h"

namespace game {
namespace {

constexpr auto Experience = "menu_6_2001_0327.png";
constexpr auto Strength = "menu_6_2001_0324.png";
constexpr auto Arrow = "menu_6_2001_0325.png";
constexpr auto LoneBucket = "lone_bucket.png";
constexpr auto NoTeam = "noTeam";
constexpr int Columns = 2;

}  // namespace

GuardCards::GuardCards(const Rect& area, const std::vector<rules::GuardReward>& team, Likeness likeness) {
    if (team.empty()) {
        add(picture(LoneBucket).at(area.point(0.5, 0.62)));
        add(words(message(NoTeam), font::Message).at(area.point(0.5, 0.16)));
    }
    // Rounds up, so five guards take 3 rows. An empty team gives 0, but then the loop that divides
    // by it doesn't run.
    const int rows = (static_cast<int>(team.size()) + Columns - 1) / Columns;
    // A lone guard is moved towards the middle, as the second column stays empty.
    const double left = team.size() == 1 ? 0.27 : 0.03;
    for (int index = 0; const rules::GuardReward& reward : team) {
        const auto [row, column] = std::div(index++, Columns);
        // With four guards, index 3 is row 1, column 1: 0.51 across and 1 - 1.5 / 2 = 0.25 up.
        const Point place = area.point(left + 0.48 * column, 1 - (row + 0.5) / rows);
        addFigures(*add(likeness(reward.guard.type, reward.guard.name, 0.7).anchor(anchor::Left).at(place)), reward);
    }
}

void GuardCards::addFigures(const Node& guard, const rules::GuardReward& reward) {
    Point pen;
    // Each item starts where the last one ended; setting pen anew begins another line.
    const auto write = [&](const auto& item) { pen = add(item.anchor(anchor::Left).at(pen))->point(1, 0.5); };
    pen = guard.point(1.04, 0.68);
    write(picture(Experience));
    write(words("+" + std::to_string(reward.experience), font::Amount).scale(0.75));
    pen = guard.point(1.04, 0.28);
    write(picture(Strength));
    write(words(reward.strengthBefore, font::Amount).scale(0.75));
    write(picture(Arrow));
    write(words(reward.guard.strength, font::Amount).scale(0.75));
}

}  // namespace game
