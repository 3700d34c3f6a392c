#include "graders/Judge.h"

#include <climits>
#include <cstdlib>

#include "app/Globals.h"
#include "graders/CCheckPoint.h"
#include "graders/Dispatch.h"

namespace graders {

int JudgeCode(std::string_view element_id) {
    // strtol rather than atoi: a number too long for an int is defined (and no grader code).
    const long code = std::strtol(std::string(element_id).c_str(), nullptr, 10);
    return code < INT_MIN || code > INT_MAX ? 0 : static_cast<int>(code);
}

std::string JudgeText(const std::vector<std::unique_ptr<CCheckPoint>>& items) {
    std::string text;
    long long total = 0;
    for (const auto& item : items) {
        text += "评分项" + std::to_string(item->m_nId) + ":" + item->m_strMessage;
        if (item->m_bPassed) {
            text += ",操作正确，得分" + std::to_string(item->m_nPoints) + "分。\r\n";
            total += item->m_nPoints;
        } else {
            text += ",操作错误，不得分。\r\n";
        }
    }
    return text + "总共得分为" + std::to_string(total) + "分";
}

bool TaskNeverOpened(const std::string& root, int code) {
    const TaskEntry* task = FindTask(code);
    return task != nullptr && !task->folder.empty() && task->family != Family::MessageOnly &&
           !TaskFolder(root, code);
}

std::string Judge(const std::string& root, std::string_view element_id, bool on_task_page) {
    Globals::s_arrCheckPoint.clear();
    if (on_task_page) {
        // A task with a folder of its own that was never opened has nothing to grade yet.
        const int code = JudgeCode(element_id);
        if (TaskNeverOpened(root, code)) {
            return kOpenTaskFirst;
        }
        Globals::Grade(root, code);
    }
    return JudgeText(Globals::s_arrCheckPoint);
}

}  // namespace graders
