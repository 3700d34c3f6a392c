#pragma once
// What the judge button of the real-task page shows: every item of the graded task and the
// total of the passed items' points.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CCheckPoint;

namespace graders {

// The grader code an element id begins with, read as atoi reads it ("2001x" gives 2001, "x2001"
// gives 0).
int JudgeCode(std::string_view element_id);

// One line per item ("评分项%d:%s,操作正确，得分%d分。" or "评分项%d:%s,操作错误，不得分。", each
// ending in CR LF), then "总共得分为%d分" with the passed items' points.
std::string JudgeText(const std::vector<std::unique_ptr<CCheckPoint>>& items);

// What the judge button says for a task whose folder was never opened.
inline constexpr const char* kOpenTaskFirst =
    "本题的文件夹还不存在，请先单击“打开题目”，完成后再评分。";

// True when `code` is a task with a folder of its own that is missing under `root`: it was never
// opened, so there is nothing to grade yet.
bool TaskNeverOpened(const std::string& root, int code);

// The judge button's whole work: empties the item list, grades the code of `element_id` under
// `root` when the page shown is the real-task page, and answers the box's text; a task whose
// folder is missing under `root` is not graded and the box says to open it first.
std::string Judge(const std::string& root, std::string_view element_id, bool on_task_page);

}  // namespace graders
