#include <cstdlib>

#include "app/Globals.h"
#include "platform/base/IniFile.h"

namespace fs = std::filesystem;

// cfg.ini [Settings] ExamRoot, relative to the program folder when relative; else the Exam
// folder of the learner's home.
fs::path Globals::ExamRoot() {
    std::string root = plat::ReadIniString(ExePath() / "cfg.ini", "Settings", "ExamRoot", "");
    if (!root.empty()) {
        fs::path p(root);
        return (p.is_absolute() ? p : ExePath() / p).lexically_normal();
    }
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / "Exam";
}
