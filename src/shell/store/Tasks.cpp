/*
 * Stores the pending tasks by city and reads what each task grade draws from and pays.
 */
#include "shell/store/Tasks.h"

#include "shell/store/Sql.h"

namespace store {

std::optional<Task> task(int cityId) {
    return selectFirst(
        [](Row row) {
            return Task{row["minxin"], row["jingyan"], row["jibie"], row["taskNum"], row["autoAbility"]};
        },
        "select minxin, jingyan, jibie, taskNum, autoAbility from tasks where cityId = ?", cityId);
}

// Adds a row without replacing an earlier one, so `deleteTask` has to clear the city's old task
// first.
void addTask(int cityId, const Task& task) {
    execute("insert into tasks (cityId, minxin, jingyan, jibie, taskNum, autoAbility)values(?,?,?,?,?,?)", cityId,
            task.minxin, task.jingyan, task.jibie, task.recruits, task.autoAbility);
}

void deleteTask(int cityId) {
    execute("delete from tasks where cityId = ?", cityId);
}

TaskGrade taskGrade(int grade) {
    const auto read = [](Row row) {
        return TaskGrade{row["id"], Range{row["bRow"], row["cRow"]}, Range{row["mRow"], row["nRow"]},
                         Range{row["kRow"], row["lRow"]}, row["jRow"]};
    };
    // A grade without a row gives the defaults of `TaskGrade`, with empty ranges' own defaults and
    // an `autoAbility` of 9999999.
    return selectOne(read, "select id, bRow, cRow, mRow, nRow, kRow, lRow, jRow from tasksGrade where id = ?", grade);
}

// The six columns stand in the order of the guard types, so the type picks one by place: type 3
// reads index 2, which is `fRow`.
int experienceReward(int grade, int guardType) {
    // A column that isn't there reads as 0.
    return selectOne([guardType](Row row) -> int { return row[guardType - 1]; },
                     "SELECT dRow, eRow, fRow, gRow, hRow, iRow from tasksGrade where id = ?", grade);
}

}  // namespace store
