/*
 * Keeps the program-wide settings and derives folders, subject texts and the current time source
 * from them on each call, so a changed setting takes effect at the next call. The paths start from
 * s_strExePath, which must be set first: while it is empty, ResPath is just the relative
 * "resource".
 */
#include <cstring>

#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Clock.h"
#include "platform/base/Paths.h"

std::string Globals::s_strExePath;
std::string Globals::s_strResDir = "resource";
std::string Globals::s_strProductName = "Lomarin";
std::int32_t Globals::s_nKmCode = 7;
std::int32_t Globals::s_nDataVersion = 20150402;
std::int32_t Globals::s_nUpdaterVersion = 20150422;
std::string Globals::s_strSessionId;

namespace {

plat::RealClock g_realClock;
// Never null, since SetClock(nullptr) puts the real clock back. It is not owned, so a clock that
// is set must outlive its use here.
plat::Clock* g_clock = &g_realClock;

struct SubjectRow {
    int code;
    const char* key;
    const char* name;
};

// Only the office-suite module belongs to this system; other codes have no row.
constexpr SubjectRow kSubjects[] = {
    {7, "OrvixOffice", "OrvixOffice办公组合"},
};

const SubjectRow* FindSubject(int code) {
    for (const auto& row : kSubjects) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

// Static storage starts as zeros and the copies write at most 255 bytes, so the last byte stays
// zero and ends the text. Before the first successful lookup the getters return "".
char g_subjectKey[256];
char g_subjectName[256];

}  // namespace

std::filesystem::path Globals::ExePath() { return std::filesystem::path(s_strExePath); }

std::filesystem::path Globals::ResPath() { return ExePath() / s_strResDir; }

std::filesystem::path Globals::PathOf(const std::string& logical) {
    return plat::paths::Join(ExePath(), logical);
}

void Globals::RemoveLeftoverRecordCopies() {
    for (const std::filesystem::path& folder : {ResPath(), ExePath()}) {
        // A folder with nothing removed leaves no log line.
        if (const int removed = plat::RemoveOrphanedReplaceCopies(folder); removed > 0) {
            WriteLog("删除上次运行遗留的临时文件" + std::to_string(removed) + "个：" +
                     folder.string());
        }
    }
}

plat::Clock& Globals::Clock() { return *g_clock; }

void Globals::SetClock(plat::Clock* clock) { g_clock = clock ? clock : &g_realClock; }

// Both return a buffer that the next call overwrites; a code without a row leaves it as it was.
const char* Globals::GetSubjectKey() {
    if (const SubjectRow* row = FindSubject(s_nKmCode)) {
        std::strncpy(g_subjectKey, row->key, sizeof g_subjectKey - 1);
    }
    return g_subjectKey;
}

const char* Globals::GetSubjectName() {
    if (const SubjectRow* row = FindSubject(s_nKmCode)) {
        std::strncpy(g_subjectName, row->name, sizeof g_subjectName - 1);
    }
    return g_subjectName;
}
