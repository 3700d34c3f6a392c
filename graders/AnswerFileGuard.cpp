#include "graders/AnswerFileGuard.h"

#include <system_error>

#include "platform/base/Paths.h"

namespace graders {

namespace fs = std::filesystem;

namespace {

enum class Leads { Inside, Outside, InALoop };

Leads WhereItLeads(const fs::path& folder, const fs::path& file) {
    std::error_code ec;
    const fs::path outer = fs::canonical(folder, ec);
    if (ec) {
        return Leads::Outside;  // no folder to be inside of
    }
    fs::path inner = fs::canonical(file, ec);
    if (ec && ec != std::errc::too_many_symbolic_link_levels) {
        // Something on the way is missing: where the path leads as far as it goes.
        inner = fs::weakly_canonical(file, ec);
    }
    if (ec == std::errc::too_many_symbolic_link_levels) {
        return Leads::InALoop;
    }
    if (ec) {
        return Leads::Inside;  // not reachable at all (no permission): the grader's read says so
    }
    return plat::paths::IsInside(outer, inner) ? Leads::Inside : Leads::Outside;
}

// The file as the learner sees it in the task folder.
std::string ShownName(const fs::path& folder, const fs::path& file) {
    const fs::path relative = file.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "..") {
        return file.filename().string();
    }
    return relative.generic_string();
}

}  // namespace

std::optional<std::string> RefuseAnswerFile(const fs::path& folder, const fs::path& file) {
    switch (WhereItLeads(folder, file)) {
        case Leads::Inside:
            return std::nullopt;
        case Leads::Outside:
            return "答案文件“" + ShownName(folder, file) + "”经链接通向题目文件夹以外";
        case Leads::InALoop:
            return "答案文件“" + ShownName(folder, file) + "”是循环指向自身的损坏链接";
    }
    return std::nullopt;
}

}  // namespace graders
