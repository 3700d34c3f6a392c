/*
 * Keeps a constant table sorted by code and answers lookups from it by binary search. TaskFolder
 * and RegisterGrader both go through FindTask, so a code outside the table gets neither a folder
 * nor a grader. Registered graders and the items they append are kept in Globals: Globals::Grade
 * picks the grader by code, and the items pile up until a caller such as Judge clears the list.
 */
#include "graders/Dispatch.h"

#include <algorithm>
#include <array>
#include <memory>

#include "graders/CCheckPoint.h"
#include "platform/base/Paths.h"

namespace graders {

namespace {

using F = Family;

// Rows must stay in ascending code order, since FindTask searches by halves. Codes may share a
// folder, as 2001 to 2004 do. 6006 has no folder yet is not message-only, so it can have a grader
// while TaskFolder answers nothing for it.
constexpr std::array kTasks = std::to_array<TaskEntry>({
    {1001, "xp_1", F::Files},
    {1002, "xp_2", F::Files},
    {1003, "xp_3", F::Files},
    {1004, "xp_4", F::Files},
    {1005, "xp_5", F::Files},
    {1006, "xp_6", F::Files},
    {1007, "xp_7", F::Files},
    {1008, "", F::MessageOnly},
    {1009, "", F::MessageOnly},
    {2001, "word2003_01", F::Word},
    {2002, "word2003_01", F::Word},
    {2003, "word2003_01", F::Word},
    {2004, "word2003_01", F::Word},
    {2005, "word2003_02", F::Word},
    {2006, "word2003_02", F::Word},
    {2007, "word2003_02", F::Word},
    {2008, "word2003_02", F::Word},
    {2009, "word2003_03", F::Word},
    {2010, "word2003_03", F::Word},
    {2011, "word2003_03", F::Word},
    {2012, "word2003_03", F::Word},
    {2013, "word2003_04", F::Word},
    {2014, "word2003_04", F::Word},
    {2015, "word2003_04", F::Word},
    {2016, "word2003_04", F::Word},
    {2017, "word2003_05", F::Word},
    {2018, "word2003_05", F::Word},
    {2019, "word2003_05", F::Word},
    {2020, "word2003_05", F::Word},
    {2021, "", F::MessageOnly},
    {2022, "", F::MessageOnly},
    {2023, "", F::MessageOnly},
    {2024, "", F::MessageOnly},
    {3001, "ppt2003_01", F::Presentation},
    {3002, "ppt2003_02", F::Presentation},
    {3003, "ppt2003_03", F::Presentation},
    {3004, "ppt2003_04", F::Presentation},
    {3005, "ppt2003_05", F::Presentation},
    {4001, "excel2003_01", F::Spreadsheet},
    {4002, "excel2003_01", F::Spreadsheet},
    {4003, "excel2003_01", F::Spreadsheet},
    {4004, "excel2003_01", F::Spreadsheet},
    {4005, "excel2003_02", F::Spreadsheet},
    {4006, "excel2003_02", F::Spreadsheet},
    {4007, "excel2003_02", F::Spreadsheet},
    {4008, "excel2003_02", F::Spreadsheet},
    {4009, "excel2003_02", F::Spreadsheet},
    {4010, "excel2003_03", F::Spreadsheet},
    {4011, "excel2003_03", F::Spreadsheet},
    {4012, "excel2003_03", F::Spreadsheet},
    {4013, "excel2003_03", F::Spreadsheet},
    {4014, "excel2003_04", F::Spreadsheet},
    {4015, "excel2003_04", F::Spreadsheet},
    {4016, "excel2003_04", F::Spreadsheet},
    {4017, "excel2003_05", F::Spreadsheet},
    {4018, "excel2003_05", F::Spreadsheet},
    {4019, "excel2003_05", F::Spreadsheet},
    {4020, "", F::MessageOnly},
    {4021, "", F::MessageOnly},
    {4022, "", F::MessageOnly},
    {4023, "", F::MessageOnly},
    {4024, "", F::MessageOnly},
    {4025, "", F::MessageOnly},
    {4026, "", F::MessageOnly},
    {4027, "", F::MessageOnly},
    {4028, "excel2003_05", F::Spreadsheet},
    {5001, "Internet_01", F::Internet},
    {5002, "Internet_02", F::Internet},
    {5003, "Internet_03", F::Internet},
    {5004, "Internet_04", F::Internet},
    {5005, "Internet_05", F::Internet},
    {5006, "Internet_06", F::Internet},
    {6001, "vfor_01\\KSTK", F::Database},
    {6002, "vfor_02\\KSTK", F::Database},
    {6003, "vfor_03\\KSTK", F::Database},
    {6004, "vfor_04\\KSTK", F::Database},
    {6005, "vfor_05\\KSTK", F::Database},
    {6006, "", F::Database},
});

// Stops the build when a row is out of order. Equal neighbours pass this check, and FindTask would
// then answer the first of them.
static_assert(std::is_sorted(kTasks.begin(), kTasks.end(),
                             [](const TaskEntry& a, const TaskEntry& b) {
                                 return a.code < b.code;
                             }));

}  // namespace

std::span<const TaskEntry> TaskTable() {
    return kTasks;
}

const TaskEntry* FindTask(int code) {
    // lower_bound stops at the first row not below the code, which need not be the code itself:
    // 1010 lands on the row of 2001. Hence the equality test, and the end test for codes above the
    // last row.
    auto it = std::lower_bound(kTasks.begin(), kTasks.end(), code,
                               [](const TaskEntry& e, int c) { return e.code < c; });
    return it != kTasks.end() && it->code == code ? &*it : nullptr;
}

std::optional<std::filesystem::path> TaskFolder(const std::filesystem::path& root, int code) {
    const TaskEntry* task = FindTask(code);
    if (task == nullptr || task->folder.empty()) {
        return std::nullopt;
    }
    auto folder = plat::paths::ResolveRelative(root, task->folder);
    // The error_code overload keeps is_directory from throwing; a folder that can't be examined
    // counts as not there.
    std::error_code ec;
    if (!folder || !std::filesystem::is_directory(*folder, ec)) {
        return std::nullopt;
    }
    return folder;
}

bool RegisterGrader(int code, Globals::GraderFn grader, int item_points) {
    const TaskEntry* task = FindTask(code);
    // An empty grader is refused too, because Globals::Grade calls the stored function without
    // testing it.
    if (task == nullptr || task->family == Family::MessageOnly || !grader) {
        return false;
    }
    Globals::s_mapGraders[code] = {std::move(grader), item_points};
    return true;
}

std::optional<int> RegisteredItemPoints(int code) {
    // find rather than operator[], which would insert an entry with an empty function that
    // Globals::Grade would then take for a registered grader.
    auto it = Globals::s_mapGraders.find(code);
    if (it == Globals::s_mapGraders.end()) {
        return std::nullopt;
    }
    return it->second.item_points;
}

CCheckPoint& AppendItem(int code, int number, int points) {
    auto item = std::make_unique<CCheckPoint>();
    // Item 3 of task 2001 gets id 200103. Numbers must stay below 100: item 101 of 1001 would get
    // 100201, the id of item 1 of 1002.
    item->m_nId = code * 100 + number;
    item->m_nPoints = points;
    Globals::s_arrCheckPoint.push_back(std::move(item));
    // The list holds pointers, so this reference survives later appends; it dangles once the list
    // is cleared.
    return *Globals::s_arrCheckPoint.back();
}

}  // namespace graders
