/*
 * Reads and updates the level rows of a save. The write is a plain update, so a level's row must
 * already have been seeded.
 */
#include "shell/store/Levels.h"

#include "shell/store/Sql.h"

namespace store {

std::vector<Level> levels() {
    return selectAll(
        [](Row row) {
            return Level{row["id"], row["score"], row["isPast"], row["isMedal"], row["star"]};
        },
        "select id, score, isPast, isMedal, star from levelInfo order by id asc");
}

int highestLevelPassed() {
    // Thanks to `group by`, a save without a passed level yields no row instead of one NULL;
    // `number` turns that into 0.
    return number("select max(id) from levelInfo where isPast = 1 and score > 0 group by isPast");
}

void setLevelPassed(int level, int score, bool medal, int stars) {
    execute("update levelInfo set score = ?, isPast = 1, isMedal = ?, star = ? where id = ?", score, medal, stars,
            level);
}

StarScores starScores(int level) {
    return selectOne([](Row row) { return StarScores{.star2 = row["star2"], .star3 = row["star3"]}; },
                     "select star3, star2 from levelStar where id = ?", level);
}

}  // namespace store
