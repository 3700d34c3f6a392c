#pragma once
// The dispatch table of the real tasks and the registration of their graders.
//
// Every grader code of the trainer is a row of one table: its task folder under the exam root
// and its family. A family makes its graders known with RegisterGrader, from its Register*
// function, which RegisterBuiltInGraders (the program's start-up, and tests) calls:
//
//     graders::RegisterGrader(1001, &Globals::GradeXp1001, 15);
//
// A grader takes the exam root, appends one CCheckPoint per item to Globals::s_arrCheckPoint
// (with graders::AppendItem, before it evaluates the item) and returns its result (0, or -1 for
// the database-table graders once they graded). Globals::Grade runs it by code.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/Globals.h"

class CCheckPoint;

namespace graders {

enum class Family {
    Files,         // 1001 to 1007
    Word,          // 2001 to 2020
    Presentation,  // 3001 to 3005
    Spreadsheet,   // 4001 to 4019, 4028
    Internet,      // 5001 to 5006
    Database,      // 6001 to 6006
    MessageOnly,   // 1008, 1009, 2021 to 2024, 4020 to 4027: a box, nothing graded
};

struct TaskEntry {
    int code;
    std::string_view folder;  // relative to the exam root, '\\'-separated; empty: none
    Family family;
};

// Every row of the table, in code order.
std::span<const TaskEntry> TaskTable();
// The row of `code`, or null for a code outside the table (exact equality only).
const TaskEntry* FindTask(int code);

// The task folder of `code` under `root`, found case-insensitively (as on the learner's
// original system); nothing when the code has no folder or the folder does not exist.
std::optional<std::filesystem::path> TaskFolder(const std::filesystem::path& root, int code);

// Registers (or replaces) the grader of `code`; `item_points` is what all its items are worth
// together (0 for a grader that appends none). A code outside the table, or a message-only one,
// is refused (false).
bool RegisterGrader(int code, Globals::GraderFn grader, int item_points);
// What the registered grader's items are worth together; nothing when none is registered.
std::optional<int> RegisteredItemPoints(int code);
// Registers the graders of every family built into the program.
void RegisterBuiltInGraders();

// Appends a new item (id code x 100 + number, its points, not passed, no message) to
// Globals::s_arrCheckPoint and answers it, so the caller evaluates it in place.
CCheckPoint& AppendItem(int code, int number, int points);

// The text of the message-only tasks' box.
inline constexpr std::string_view kMessageOnlyText =
    "本题为3月27日紧急新增题目，暂无自动评分功能，请您查看“操作步骤”学习。";

}  // namespace graders
