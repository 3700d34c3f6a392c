#pragma once
// The learner's database as the statistics page and the study reports read it: the time spent
// per chapter and per paper, and the summary of the program's runs. Date-times are text, so
// every difference goes through julianday. A query that fails is reported through `error` (the
// database's message); what was read before the failure stays.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "app/CDateTimeSpan.h"

class CKM;
class CZhangjie;
namespace plat::db {
class Connection;
class Recordset;
class Variant;
}  // namespace plat::db

namespace stats {

using ErrorReport = std::function<void(const std::string&)>;

// Runs the query with `params` and hands each row to `row`. A query that fails, or a missing
// connection (`db` null or closed), is reported through `error` and ends the walk; the rows
// handed over before stay handled.
void EachRow(plat::db::Connection* db, const char* sql,
             std::initializer_list<plat::db::Variant> params, const ErrorReport& error,
             const std::function<void(const plat::db::Recordset&)>& row);

// A span field (days) of the current row; 0 when it is NULL.
CDateTimeSpan SpanField(const plat::db::Recordset& rs, const char* name);

// Sets each chapter's practice time from the visits of tb_op_tm whose operation id begins with
// "op". A row names its chapter by position (1 = the first); other positions are skipped.
void ReadPracticeTimes(plat::db::Connection* db, CKM& km, const ErrorReport& error);
// The same with the video rows of tb_op_video into each chapter's video time.
void ReadVideoTimes(plat::db::Connection* db, CKM& km, const ErrorReport& error);
// Sets the exam time of the first paper of each id found in tb_op_test.
void ReadPaperTimes(plat::db::Connection* db, CKM& km, const ErrorReport& error);

// The run in progress, as local date-time texts: tb_op_login gets its row only when the program
// ends, so the run summaries add it themselves, or a learner who studied in the first run would
// read that they have not studied yet. Empty when no run has started (tests without one).
struct RunInProgress {
    std::string start;
    std::string now;
};
std::optional<RunInProgress> ThisRun();

// Which days the learner studied on, the run in progress included: empty texts when there is
// no run at all.
struct StudyDays {
    std::string first;  // "%04d-%02d-%02d"
    std::string last;
    std::string span;  // whole days from first to last start, plus one
};
StudyDays ReadStudyDays(plat::db::Connection* db, const ErrorReport& error,
                        const std::optional<RunInProgress>& current = ThisRun());

// How often the program ran and for how long in all, the run in progress included: empty texts
// when the query failed.
struct RunTotals {
    std::string launches;
    std::string run_time;  // the run-time duration text
};
RunTotals ReadRunTotals(plat::db::Connection* db, const ErrorReport& error,
                        const std::optional<RunInProgress>& current = ThisRun());

// The chapter at position `position` (1 = the first) of the subject, or null.
CZhangjie* ChapterAt(CKM& km, long long position);

}  // namespace stats
