#include <exception>

#include "app/Globals.h"
#include "graders/CCheckPoint.h"
#include "graders/Dispatch.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

std::vector<std::unique_ptr<CCheckPoint>> Globals::s_arrCheckPoint;
std::map<int, Globals::GraderEntry> Globals::s_mapGraders;

int Globals::Grade(std::string root, int code) {
    const graders::TaskEntry* task = graders::FindTask(code);
    if (task == nullptr) {
        return 0;
    }
    if (task->family == graders::Family::MessageOnly) {
        plat::ui::MessageBox(s_hMainWnd, std::string(graders::kMessageOnlyText), "",
                             plat::ui::MB_OK | plat::ui::MB_ICONWARNING);
        return 0;
    }
    auto it = s_mapGraders.find(code);
    if (it == s_mapGraders.end()) {
        return 0;
    }
    // A grader reads the learner's files, which may be anything: whatever it throws ends that
    // task only. Its items appended so far stay in the list, not passed.
    try {
        return it->second.fn(root);
    } catch (const std::exception& e) {
        WriteLog("评分 " + std::to_string(code) + " 中断：" + e.what());
    } catch (...) {
        WriteLog("评分 " + std::to_string(code) + " 中断：未知错误");
    }
    return 0;
}
