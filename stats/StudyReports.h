#pragma once
// The three study reports, each written as the page .analysis.htm of the resource folder:
// study time per chapter and paper, the activity of every run, and the progress per chapter and
// paper. Reports 1 and 2 read the learner's database (a missing or failing one is reported
// through `error` per query, and the report goes on with what it has); report 3 reads the
// records alone. One file each (StudyTimeReport.cpp, ActivityReport.cpp, ProgressReport.cpp);
// what they share is ReportParts.h.

#include <optional>
#include <string>

#include "stats/StudyQueries.h"

class CKM;
namespace plat::db {
class Connection;
}

namespace stats {

// Each returns the page's path, or empty when the file could not be created (the learner has
// been told with "文件创建失败!").
std::string WriteStudyTimeReport(plat::db::Connection* db, CKM* km, const ErrorReport& error);
// The activity report lists the run in progress `current` (this run's id,
// Globals::s_strSessionId) after the stored runs, unless tb_op_login holds it already.
std::string WriteActivityReport(plat::db::Connection* db, const ErrorReport& error,
                                const std::optional<RunInProgress>& current = ThisRun());
std::string WriteProgressReport(CKM* km);

}  // namespace stats
