#pragma once
// The tasks of the real-task page, one row per task folder: the folders and grader codes come
// from the graders' dispatch table, in code order; each row says what its task asks (the written
// statements of RealTaskStatements.h, or taken from the graders' items where they carry texts)
// and which Linux program does it.

#include <string>
#include <vector>

#include "graders/Dispatch.h"
#include "tools/content/CatalogueWriter.h"

namespace content {

struct RealTaskRow {
    std::string folder;  // the task folder under the exam root and db/SRC, db/KEY, db/CZTS
    graders::Family family;
    std::string title;       // "文件管理（二）"
    std::vector<int> codes;  // the graded codes the folder holds, in order
    std::string statement;   // what the learner must do (UTF-8, plain text lines)
};

// Every task folder that a grader judges (6006 judges no folder and has none).
const std::vector<RealTaskRow>& RealTaskRows();

// The family's name ("文件管理") and the Linux program its tasks are done with.
std::string FamilyName(graders::Family family);
std::string FamilyProgram(graders::Family family);

// The steps a Linux learner follows for a task of the family, as lines.
std::vector<std::string> FamilySteps(graders::Family family);

// Steps of the row's own tasks for a LibreOffice learner (RealTaskStatements.h), shown before the
// family's last step; empty for the tasks whose own files say what to do.
std::vector<std::string> TaskSteps(const RealTaskRow& row);

// Items of a task that LibreOffice 7.4 cannot make (the reason per item id); empty for others.
std::vector<std::pair<int, std::string>> UnmakeableItems(const RealTaskRow& row);

// The real-task papers of subject `kmid`, one per family (file system, Internet, database, Word,
// spreadsheet, presentation), numbered from `first_testid`.
void AddRealTaskPapers(CatalogueWriter& w, int kmid, int first_testid);

}  // namespace content
