// Report 2, "学习活动记录": the login summary and every run of the program with the video
// lessons, exercises and exams done during it, folded away.

#include <vector>

#include "app/CKM.h"
#include "app/Globals.h"
#include "pages/Escape.h"
#include "pages/PageWriter.h"
#include "platform/base/TimeFormat.h"
#include "platform/db/Recordset.h"
#include "stats/Duration.h"
#include "stats/ReportParts.h"
#include "stats/StudyQueries.h"
#include "stats/StudyReports.h"

namespace stats {

using namespace report;

namespace {

// "MM-DD hh:mm" of a date-time text; empty when it is none.
std::string MonthDayTime(const std::string& text) {
    // Takes 11 characters from position 5, so "2024-03-05 14:20:33" becomes "03-05 14:20". The
    // parse check comes first because substr throws on a text shorter than 5 characters, such as
    // an empty end time.
    return plat::timefmt::ParseLocalDateTime(text) == -1 ? std::string() : text.substr(5, 11);
}

// Gives the table cell a non-breaking space when the value is no date-time, and the full text
// otherwise.
std::string DateTime(const plat::db::Variant& v) {
    const std::string text = v.AsText();
    return plat::timefmt::ParseLocalDateTime(text) == -1 ? std::string("&nbsp;") : text;
}

}  // namespace

// Collects all runs first, then writes one folded block per run, querying its activities as it
// goes. Returns an empty string if the page cannot be opened; otherwise the result is what Finish
// gives.
std::string WriteActivityReport(plat::db::Connection* db, const ErrorReport& error,
                                const std::optional<RunInProgress>& current) {
    PageWriter page(report::kFile);
    if (!Open(page)) {
        return {};
    }
    Start(page);
    LoginSummary(page, db, error, "学习活动记录");
    Section(page, "活动记录", "14.0pt");
    page.Line("<div style=\"overflow-y:auto;height:400px\">\r\n");

    struct Run {
        std::string session, start, end;
        CDateTimeSpan length;
    };
    std::vector<Run> runs;
    // julianday counts in days, so f_span is a fraction of a day: a run of 90 minutes gives
    // 0.0625. Sorting by f_start sets the numbers the runs get below.
    EachRow(db,
            "select f_sessionid, f_start, f_end, julianday(f_end) - julianday(f_start) as f_span "
            "from tb_op_login order by f_start",
            {}, error, [&](const plat::db::Recordset& rs) {
                runs.push_back({rs.Field("f_sessionid").AsText(), rs.Field("f_start").AsText(),
                                rs.Field("f_end").AsText(), SpanField(rs, "f_span")});
            });
    // tb_op_login gets the run's row only when the program ends: the run in progress is listed
    // as the last one, with what has been done in it so far.
    if (current) {
        const std::string& session = Globals::s_strSessionId;
        bool listed = false;
        for (const Run& run : runs) {
            listed = listed || run.session == session;
        }
        // Adding the current run only when its session id is not among the rows keeps it from
        // appearing twice.
        if (!listed) {
            const auto from = plat::timefmt::ParseLocalDateTime(current->start);
            const auto to = plat::timefmt::ParseLocalDateTime(current->now);
            // The length falls back to 0 when the start cannot be parsed or the end is not later
            // than it, so it never goes negative. From 10:00:00 to 10:45:30 it is 2730 seconds.
            runs.push_back({session, current->start, current->now,
                            CDateTimeSpan::FromSeconds(from != -1 && to > from ? to - from : 0)});
        }
    }
    int i = 0;
    for (const Run& run : runs) {
        ++i;
        // The same id goes to Details and to the div that starts hidden, so both must be built
        // from this one string; the counter keeps it unique for each run.
        const std::string block = "action" + std::to_string(i);
        page.Line("<table><tr>" + Cell("第" + std::to_string(i) + "次") +
                  Cell("<u>" + MonthDayTime(run.start) + "</u>&nbsp;至 &nbsp;<u>" +
                           MonthDayTime(run.end) + "</u>",
                       300) +
                  Cell("共计：&nbsp;<u>" + DurationText(run.length, kSessionUnits) + "</u>&nbsp;") +
                  Cell(Details(block)) + "</tr></table>\r\n");
        page.Line("<div id=\"" + block +
                  "\" style=\"overflow:auto;white-space:normal;vertical-align:middle;"
                  "display:none\">\r\n");
        // The table is opened by the first row written, so a run with no activities leaves an
        // empty div. The flag is shared by the three queries below, which puts their rows under
        // one heading, and starts afresh for each run.
        bool table = false;
        const auto row = [&](const std::string& activity, const plat::db::Recordset& rs) {
            if (!table) {
                table = true;
                page.Line(
                    "<table id=\"tmtable\" width=\"730px\" cellpadding=\"0\" cellspacing=\"0\">"
                    "<tr>" +
                    Cell("活动", 200) + Cell("开始", 150) + Cell("结束", 150) + Cell("用时", 120) +
                    "</tr>\r\n");
            }
            page.Line("<tr class=\"row\">" + Cell(activity, 200) +
                      Cell(DateTime(rs.Field("f_start")), 150) +
                      Cell(DateTime(rs.Field("f_end")), 150) +
                      Cell(DurationText(SpanField(rs, "f_span"), kExamUnits), 120) + "</tr>\r\n");
        };
        // The run id goes to the database as a value, whatever it holds.
        EachRow(db,
                "select *, julianday(f_end) - julianday(f_start) as f_span from tb_op_video "
                "where f_sessionid = ? order by f_start",
                {run.session}, error, [&](const plat::db::Recordset& rs) {
                    // The file name is free text and is escaped before it enters the page. A
                    // result above 0 counts as a finished lesson, anything else as a partial one.
                    row("听课" + pages::EscapeText(rs.Field("f_filename").AsText()) + "（" +
                            (rs.Field("f_result").AsInt64() > 0 ? "完成" : "部分") + "）",
                        rs);
                });
        // Only rows whose f_opid starts with "op" are listed as exercises. Each query sorts by
        // start time within its own kind, so the table shows lessons, then exercises, then exams,
        // not one common timeline.
        EachRow(db,
                "select *, julianday(f_end) - julianday(f_start) as f_span from tb_op_tm where "
                "f_sessionid = ? and f_opid like 'op%' order by f_start",
                {run.session}, error, [&](const plat::db::Recordset& rs) {
                    // The three numbers name the exercise: f_zjid 3, f_zsdid 2 and f_id 15 with a
                    // result of 1 read "练习(3.2.15)（正确）".
                    row("练习(" + std::to_string(rs.Field("f_zjid").AsInt32()) + "." +
                            std::to_string(rs.Field("f_zsdid").AsInt32()) + "." +
                            std::to_string(rs.Field("f_id").AsInt32()) + ")（" +
                            (rs.Field("f_result").AsInt64() > 0 ? "正确" : "错误") + "）",
                        rs);
                });
        EachRow(db,
                "select *, julianday(f_end) - julianday(f_start) as f_span from tb_op_test "
                "where f_sessionid = ? order by f_start",
                {run.session}, error, [&](const plat::db::Recordset& rs) {
                    // An exam shows its score in place of a right or wrong mark: f_id 4 with
                    // f_score 85 reads "考试4（得分:85）".
                    row("考试" + std::to_string(rs.Field("f_id").AsInt32()) +
                            "（得分:" + std::to_string(rs.Field("f_score").AsInt32()) + "）",
                        rs);
                });
        // The closing table tag is written only if a row opened the table; the div is closed
        // either way, so the next run's block does not end up inside this hidden one.
        page.Line(std::string(table ? "</table>" : "") + "</div>\r\n");
    }
    // The first tag closes the scrolling area opened before the runs were read.
    page.Line("</div>\r\n</body>\r\n" + std::string(kToggleScript) + "</html>\r\n");
    return Finish(page);
}

}  // namespace stats
