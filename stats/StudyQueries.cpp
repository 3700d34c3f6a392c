/*
 * Turns SQL aggregates over the learner's database into times on the subject's records and into
 * summary texts for the run history. Every query goes through EachRow, which owns the connection
 * check, the walk and the error reporting, so the readers only say what to do with one row. The
 * chapter and paper readers write into the CKM they are given. The run summaries instead return
 * texts, and go through EachRunRow so that the run in progress can be counted beside the stored
 * ones.
 */
#include "stats/StudyQueries.h"

#include <functional>

#include "app/CKM.h"
#include "app/CTest.h"
#include "app/CVestroApp.h"
#include "app/CZhangjie.h"
#include "app/Globals.h"
#include "platform/base/Clock.h"
#include "platform/base/TimeFormat.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "stats/Duration.h"

namespace stats {

const char* const kNoDatabase = "数据库没有打开";

void EachRow(plat::db::Connection* db, const char* sql,
             std::initializer_list<plat::db::Variant> params, const ErrorReport& error,
             const std::function<void(const plat::db::Recordset&)>& row) {
    // The callback `error` is called without a test, so it must hold a function even where the
    // caller does not care about failures.
    if (db == nullptr || !db->IsOpen()) {
        error(kNoDatabase);
        return;
    }
    plat::db::Recordset rs = db->Query(sql, params);
    if (!rs.ok()) {
        error(rs.error());
        return;
    }
    // The try covers the row callback as well, so a DbError thrown while a field is read inside
    // `row` is reported here and ends the walk. Other exceptions pass through to the caller.
    try {
        while (!rs.IsEOF()) {
            row(rs);
            plat::db::Result moved = rs.MoveNext();
            // A false result here means a failed move and not the end of the rows; the end is seen
            // by IsEOF at the top of the loop.
            if (!moved) {
                error(moved.error());
                return;
            }
        }
    } catch (const plat::db::DbError& e) {
        error(e.what());
    }
}

CDateTimeSpan SpanField(const plat::db::Recordset& rs, const char* name) {
    const plat::db::Variant& v = rs.Field(name);
    // A sum over rows whose f_end or f_start is NULL is itself NULL, which is how a chapter
    // without a finished visit ends up with a zero span.
    return v.IsNull() ? CDateTimeSpan() : CDateTimeSpan(v.AsDouble());
}

namespace {

// Shared walk of the practice and video readers; `member` picks the field to fill. The value is
// assigned and not added, so reading twice does not double it. A chapter without a row in the
// result keeps what it held before.
void ReadChapterTimes(plat::db::Connection* db, CKM& km, const char* sql,
                      CDateTimeSpan CZhangjie::*member, const ErrorReport& error) {
    EachRow(db, sql, {}, error, [&](const plat::db::Recordset& rs) {
        CZhangjie* zj = ChapterAt(km, rs.Field("f_zjid").AsInt64());
        if (zj != nullptr) {
            zj->*member = SpanField(rs, "diff");
        }
    });
}

}  // namespace

CZhangjie* ChapterAt(CKM& km, long long position) {
    // The range is checked while the position is still signed: 0 would wrap to a huge index after
    // the cast. With 12 chapters, 1 gives index 0, 12 gives index 11, and 0 or 13 gives null. The
    // pointer returned stays owned by `km`.
    if (position < 1 || position > static_cast<long long>(km.m_arrZhangjie.size())) {
        return nullptr;
    }
    return km.m_arrZhangjie[static_cast<std::size_t>(position - 1)].get();
}

void ReadPracticeTimes(plat::db::Connection* db, CKM& km, const ErrorReport& error) {
    ReadChapterTimes(db, km,
                     "select f_zjid, sum(julianday(f_end) - julianday(f_start)) as diff from "
                     "tb_op_tm where f_opid like 'op%' group by f_zjid",
                     &CZhangjie::m_spanPractice, error);
}

void ReadVideoTimes(plat::db::Connection* db, CKM& km, const ErrorReport& error) {
    ReadChapterTimes(db, km,
                     "select f_zjid, sum(julianday(f_end) - julianday(f_start)) as diff from "
                     "tb_op_video group by f_zjid",
                     &CZhangjie::m_spanVideo, error);
}

void ReadPaperTimes(plat::db::Connection* db, CKM& km, const ErrorReport& error) {
    EachRow(db,
            "select f_id, sum(julianday(f_end) - julianday(f_start)) as diff from tb_op_test "
            "group by f_id",
            {}, error, [&](const plat::db::Recordset& rs) {
                const plat::db::Variant& id = rs.Field("f_id");
                if (id.IsNull()) {
                    return;
                }
                for (const auto& test : km.m_arrTest) {
                    if (test->m_nTestID == id.AsInt64()) {
                        test->m_spanTest = SpanField(rs, "diff");
                        // Leaves only this row's callback; the walk goes on with the next paper
                        // id.
                        return;
                    }
                }
            });
}

std::optional<RunInProgress> ThisRun() {
    const CVestroApp* app = Globals::s_pApp;
    // A start time of 0 counts as no run, so the summaries then use the stored rows alone.
    if (app == nullptr || app->m_tmStart == 0) {
        return std::nullopt;
    }
    return RunInProgress{
        plat::timefmt::LocalDateTime(static_cast<std::time_t>(app->m_tmStart)),
        plat::timefmt::LocalDateTime(static_cast<std::time_t>(Globals::Clock().WallTime()))};
}

namespace {

// Runs a query over the program's runs: tb_op_login alone, or with the run in progress as one
// more row (`RUNS` in the text stands for the rows).
void EachRunRow(plat::db::Connection* db, const std::string& sql,
                const std::optional<RunInProgress>& current, const ErrorReport& error,
                const std::function<void(const plat::db::Recordset&)>& row) {
    // Only the first "RUNS" is replaced, and 4 is its length. The query must contain it in
    // capitals, with no earlier match in a column name or alias.
    const std::string::size_type at = sql.find("RUNS");
    if (!current) {
        const std::string text = sql.substr(0, at) + "tb_op_login" + sql.substr(at + 4);
        EachRow(db, text.c_str(), {}, error, row);
        return;
    }
    // The column names of a union come from its first select, so the added row also answers to
    // f_start and f_end. The two values are bound in that order, start before now.
    const std::string text = sql.substr(0, at) +
                             "(select f_start, f_end from tb_op_login union all select ?, ?)" +
                             sql.substr(at + 4);
    EachRow(db, text.c_str(), {plat::db::Variant(current->start), plat::db::Variant(current->now)},
            error, row);
}

}  // namespace

StudyDays ReadStudyDays(plat::db::Connection* db, const ErrorReport& error,
                        const std::optional<RunInProgress>& current) {
    StudyDays days;
    EachRunRow(db,
               "SELECT date(min(f_start)) as firsttime, date(max(f_start)) as lasttime, "
               "julianday(max(f_start)) - julianday(min(f_start)) as diff FROM RUNS",
               current, error, [&](const plat::db::Recordset& rs) {
                   const plat::db::Variant& first = rs.Field("firsttime");
                   const plat::db::Variant& last = rs.Field("lasttime");
                   // min and max over no rows still give one row, holding NULLs. Returning here
                   // leaves all three texts empty instead of showing a span of one day.
                   if (first.IsNull() || last.IsNull()) {
                       return;
                   }
                   days.first = first.AsText();
                   days.last = last.AsText();
                   // The integer division drops the part day before the one is added: 2.5 days are
                   // 216000 seconds, 216000 / 86400 is 2, and the text is "3". A single run gives
                   // "1".
                   days.span = std::to_string(RoundedSeconds(SpanField(rs, "diff")) / 86400 + 1);
               });
    return days;
}

RunTotals ReadRunTotals(plat::db::Connection* db, const ErrorReport& error,
                        const std::optional<RunInProgress>& current) {
    RunTotals totals;
    EachRunRow(db,
               "select count(*) as total, sum(julianday(f_end) - julianday(f_start)) as diff "
               "from RUNS",
               current, error, [&](const plat::db::Recordset& rs) {
                   totals.launches = std::to_string(rs.Field("total").AsInt32());
                   totals.run_time = DurationText(SpanField(rs, "diff"), kRunUnits);
               });
    return totals;
}

}  // namespace stats
