/*
 * Builds three HTML pages about the learner's work: time spent, activity per run, and progress.
 * Each writer opens the page, writes the shared start, adds its tables row by row and returns the
 * path from Finish, or an empty string if opening or closing fails. The time report first lets the
 * queries fill the time fields of the CKM records and then reads them back, while the activity
 * report takes its rows straight from the database and the progress report uses only records in
 * memory. Text put into a row is markup, so whoever builds the row must escape it.
 */
#include "stats/StudyReports.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CVideo.h"
#include "app/CZSD.h"
#include "app/CZhangjie.h"
#include "app/Globals.h"
#include "pages/Escape.h"
#include "pages/PageWriter.h"
#include "platform/base/TimeFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "stats/Duration.h"

namespace stats {

namespace {

// All three reports pass this one name to PageWriter, so do not count on an earlier report still
// being there after the next one is written.
const char* const kFile = ".analysis.htm";

bool Open(PageWriter& page) {
    if (page.Open()) {
        return true;
    }
    plat::ui::MessageBox(Globals::s_hMainWnd, "文件创建失败!", "", plat::ui::MB_OK);
    return false;
}

std::string Finish(PageWriter& page) {
    // Results of the Line calls are not looked at on the way, so after opening this is the one
    // place where a failure is noticed. The empty path tells the caller there is no page to show.
    if (!page.Close()) {
        plat::ui::MessageBox(Globals::s_hMainWnd, "文件创建失败!", "", plat::ui::MB_OK);
        return {};
    }
    return page.path().string();
}

// Leaves html and body open; each writer closes them in its last Line. The body hides its
// overflow, so a report must put long content into a div with its own height and scrolling, or the
// lower part cannot be reached.
void Start(PageWriter& page) {
    page.Line(
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>\r\n"
        "<style media=\"all\" type=\"text/css\">@import \"css/css_stat.css\";</style>\r\n"
        "<body style=\"overflow:hidden;font-size:12.0pt;font-family:宋体;color:black\">\r\n");
}

void Title(PageWriter& page, const char* title) {
    page.Line(
        "<h3 align=\"center\" style=\"margin:0;margin-bottom:8.0pt\"><span "
        "style=\"font-family:宋体;font-size:16.0pt\">" +
        std::string(title) + "</span></h3>\r\n");
}

void Section(PageWriter& page, const char* heading, const char* size) {
    page.Line(
        "<h4 align=\"left\" style=\"margin-top:13pt;margin-bottom:5.0pt\"><span "
        "style=\"font-family:黑体;font-size:" +
        std::string(size) + "\">" + heading + "</span></h4>\r\n");
}

// The toggle of the details blocks: shows or hides the block and swaps the icon of its row.
const char* const kToggleScript =
    "<script type=\"text/javascript\">\r\n"
    "function hideaction(obj) {\r\n"
    "  obj.style.display = obj.style.display == 'none' ? '' : 'none';\r\n"
    "  var row = obj.previousElementSibling;\r\n"
    "  var icon = row ? row.querySelector('img[lowsrc]') : null;\r\n"
    "  if (icon) {\r\n"
    "    var src = icon.getAttribute('src');\r\n"
    "    icon.setAttribute('src', icon.getAttribute('lowsrc'));\r\n"
    "    icon.setAttribute('lowsrc', src);\r\n"
    "  }\r\n"
    "}\r\n"
    "</script>\r\n";

// `block` is both the id of the div to toggle and a bare name in the script call, so it must be
// unique on the page and a valid script identifier, such as "video3". The icon keeps its other
// picture in lowsrc, which the script swaps with src on each click.
std::string Details(const std::string& block) {
    return "<a href=\"javascript:hideaction(" + block +
           ");\">详情</a><img src=\"img/close.gif\" id=\"icon\" lowsrc=\"img/open.gif\" "
           "width=\"12\" height=\"11\" border=\"0\" />";
}

// The two lines of the login summary; the first query runs before the title is written.
void LoginSummary(PageWriter& page, plat::db::Connection* db, const ErrorReport& error,
                  const char* title) {
    // The default argument calls ThisRun anew for each of the two reads, so the run in progress
    // may be a moment longer in the second. If a read fails, its texts are empty and the line is
    // still written with blanks.
    const StudyDays days = ReadStudyDays(db, error);
    Title(page, title);
    const RunTotals runs = ReadRunTotals(db, error);
    page.Line("&nbsp;&nbsp;&nbsp;&nbsp;首次学习：<u>" + days.first +
              "</u>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;最近学习：<u>" + days.last +
              "</u> &nbsp;&nbsp;&nbsp;&nbsp;&nbsp;时间跨度：<u>" + days.span + "</u>天<BR>\r\n");
    page.Line("&nbsp;&nbsp;&nbsp;&nbsp;程序启动&nbsp;&nbsp;累计：<u>" + runs.launches +
              "</u>次&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;运行时长：<u>" + runs.run_time + "</u><BR>\r\n");
}

// The text goes in unescaped because callers pass markup such as links, images and "&nbsp;".
// Anything from a record or the database has to go through EscapeText first.
std::string Cell(const std::string& text, int width = 100) {
    return "<td align=\"center\" valign=\"middle\" width=\"" + std::to_string(width) + "\">" +
           text + "</td>";
}

// "MM-DD hh:mm" of a date-time text; empty when it is none.
std::string MonthDayTime(const std::string& text) {
    // "2024-03-05 14:07:30" gives "03-05 14:07": five characters skipped, eleven kept. Parsing
    // comes first because substr throws when the text is shorter than five characters.
    return plat::timefmt::ParseLocalDateTime(text) == -1 ? std::string() : text.substr(5, 11);
}

std::string DateTime(const plat::db::Variant& v) {
    const std::string text = v.AsText();
    // Unlike MonthDayTime this keeps the full text, and puts a non-breaking space where there is
    // no date-time so that the table cell is not empty.
    return plat::timefmt::ParseLocalDateTime(text) == -1 ? std::string("&nbsp;") : text;
}

// Seconds as whole hours and the whole minutes of the rest.
std::string HoursMinutes(long long seconds) {
    std::string t;
    // Parts that are zero are left out and leftover seconds are dropped: 3725 gives "1小时2分钟", 7200
    // gives "2小时", and 45 gives only "&nbsp;".
    if (seconds / 3600 > 0) {
        t += std::to_string(seconds / 3600) + "小时";
    }
    if (seconds % 3600 / 60 > 0) {
        t += std::to_string(seconds % 3600 / 60) + "分钟";
    }
    return t.empty() ? "&nbsp;" : t;
}

// The part of a lesson's file name between its first and its last '.'.
std::string LessonNumber(const std::string& name) {
    const auto first = name.find('.');
    const auto last = name.rfind('.');
    // "a.1.2.mp4" gives "1.2". With a single dot, as in "intro.mp4", both searches find the same
    // place and there is no number to show.
    return first == std::string::npos || first == last ? std::string()
                                                       : name.substr(first + 1, last - first - 1);
}

}  // namespace

// Changes `km` as well as writing the page, since the times read from the database are stored in
// its chapters and papers. A failed query does not stop the report: with a null `db` and a subject
// present, `error` is called five times, twice for the summary and three times for the tables, and
// the page is still written.
std::string WriteStudyTimeReport(plat::db::Connection* db, CKM* km, const ErrorReport& error) {
    PageWriter page(kFile);
    if (!Open(page)) {
        return {};
    }
    Start(page);
    LoginSummary(page, db, error, "学习用时分析报告");
    Section(page, "时间分布", "14.0pt");
    page.Line(
        "<div style=\"overflow-y:auto;height:470px\"><table id=\"table\" width=\"730px\" "
        "style=\"font-size:12.0pt;font-family:宋体;color:black\" cellpadding=\"0\" "
        "cellspacing=\"0\">\r\n");
    // Decides the column count for the whole table: six columns with videos, four without. The
    // heading, the chapter rows, the filler cells and the totals must all follow it, or the paper
    // columns shift.
    const bool videos = Globals::s_bNoVideo == 0;
    const auto head = [](const char* text, int width, bool first = false) {
        return std::string("<td align=\"center\" valign=\"middle\"") +
               (first ? " class=\"thl\"" : "") + " width=\"" + std::to_string(width) + "\">" +
               text + "</td>";
    };
    page.Line(
        "<tr>" + head("章节", 70, true) +
        (videos ? head("听课", 100) + head("练习", 100) + head("总计", 100) : head("练习", 100)) +
        head("考试", 70) + head("用时", 100) + "</tr>\r\n");
    std::vector<CZhangjie*> chapters;
    std::vector<CTest*> papers;
    // Without a subject both lists stay empty, and the table has just its heading and a totals row
    // of zero spans.
    if (km != nullptr) {
        ReadVideoTimes(db, *km, error);
        ReadPracticeTimes(db, *km, error);
        ReadPaperTimes(db, *km, error);
        for (const auto& zj : km->m_arrZhangjie) {
            chapters.push_back(zj.get());
        }
        for (const auto& test : km->m_arrTest) {
            papers.push_back(test.get());
        }
    }
    CDateTimeSpan video_total;
    CDateTimeSpan practice_total;
    CDateTimeSpan exam_total;
    // Chapters and papers are two separate lists printed side by side, so sharing a row means
    // nothing. With 12 chapters and 5 papers there are 12 rows, the last seven with blank paper
    // cells.
    const std::size_t rows = std::max(chapters.size(), papers.size());
    for (std::size_t j = 0; j < rows; ++j) {
        std::string row = "<tr>";
        if (j < chapters.size()) {
            const CZhangjie& zj = *chapters[j];
            row += Cell("第" + std::to_string(zj.m_nID) + "章");
            if (videos) {
                row += Cell(DurationText(zj.m_spanVideo, kExamUnits));
            }
            row += Cell(DurationText(zj.m_spanPractice, kExamUnits));
            if (videos) {
                row += Cell(DurationText(zj.m_spanVideo + zj.m_spanPractice, kExamUnits));
            }
            video_total += zj.m_spanVideo;
            practice_total += zj.m_spanPractice;
        } else {
            // Fills the chapter half of the row once the chapters have run out: name, video,
            // practice and total, or just name and practice.
            for (int i = 0; i < (videos ? 4 : 2); ++i) {
                row += Cell("&nbsp;");
            }
        }
        if (j < papers.size()) {
            row += Cell("考卷" + std::to_string(papers[j]->m_nTestID)) +
                   Cell(DurationText(papers[j]->m_spanTest, kExamUnits));
            exam_total += papers[j]->m_spanTest;
        } else {
            row += Cell("&nbsp;") + Cell("&nbsp;");
        }
        page.Line(row + "</tr>\r\n");
    }
    std::string sum = "<tr>" + Cell("合计");
    if (videos) {
        sum += Cell(DurationText(video_total, kExamUnits)) +
               Cell(DurationText(practice_total, kExerciseUnits)) +
               Cell(DurationText(video_total + practice_total, kExamUnits));
    } else {
        sum += Cell(DurationText(practice_total, kExerciseUnits));
    }
    // The blank cell stands under the paper names, which have no total, and keeps the exam total
    // under the exam times.
    sum += Cell("") + Cell(DurationText(exam_total, kExamUnits)) + "</tr>\r\n";
    page.Line(sum);
    page.Line("</table></div>\r\n</body></html>\r\n");
    return Finish(page);
}

// Writes one line per stored run with a hidden block of its activities below it. With a null or
// closed `db` the error is reported three times, for the two summary reads and the list of runs.
// No run is then found, so the queries per run are not reached.
std::string WriteActivityReport(plat::db::Connection* db, const ErrorReport& error) {
    PageWriter page(kFile);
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
    // The runs are collected before anything is written for them, so the walk over tb_op_login has
    // ended when the inner queries start. Each run then costs three more queries: 4 runs make 12.
    std::vector<Run> runs;
    EachRow(db,
            "select f_sessionid, f_start, f_end, julianday(f_end) - julianday(f_start) as f_span "
            "from tb_op_login order by f_start",
            {}, error, [&](const plat::db::Recordset& rs) {
                runs.push_back({rs.Field("f_sessionid").AsText(), rs.Field("f_start").AsText(),
                                rs.Field("f_end").AsText(), SpanField(rs, "f_span")});
            });
    int i = 0;
    for (const Run& run : runs) {
        ++i;
        // Numbered by position and not by session id, because the name must work as a script
        // identifier whatever the id contains.
        const std::string block = "action" + std::to_string(i);
        page.Line("<table><tr>" + Cell("第" + std::to_string(i) + "次") +
                  Cell("<u>" + MonthDayTime(run.start) + "</u>&nbsp;至 &nbsp;<u>" +
                           MonthDayTime(run.end) + "</u>",
                       300) +
                  Cell("共计：&nbsp;<u>" + DurationText(run.length, kSessionUnits) + "</u>&nbsp;") +
                  Cell(Details(block)) + "</tr></table>\r\n");
        // Has to follow the row's table directly: the script finds the icon to swap through the
        // element just before the block. Any element written between the two would leave the icon
        // unchanged.
        page.Line("<div id=\"" + block +
                  "\" style=\"overflow:auto;white-space:normal;vertical-align:middle;"
                  "display:none\">\r\n");
        // Shared by the three walks below. The first activity of any kind writes the table
        // heading, so a run without activities gets an empty block, and the closing tag depends on
        // the same flag.
        bool table = false;
        // Expects a row with f_start, f_end and f_span, which is why each query below adds the
        // difference under that name. `activity` is inserted as markup, so its text parts must
        // already be escaped.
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
                    // The file name is free text and is escaped; the other labels below are built
                    // from numbers and fixed words and need no escaping.
                    row("听课" + pages::EscapeText(rs.Field("f_filename").AsText()) + "（" +
                            (rs.Field("f_result").AsInt64() > 0 ? "完成" : "部分") + "）",
                        rs);
                });
        // The filter on f_opid is the one ReadPracticeTimes uses, so the visits listed here are of
        // the same kind as those summed in the time report.
        EachRow(db,
                "select *, julianday(f_end) - julianday(f_start) as f_span from tb_op_tm where "
                "f_sessionid = ? and f_opid like 'op%' order by f_start",
                {run.session}, error, [&](const plat::db::Recordset& rs) {
                    // With f_zjid 2, f_zsdid 5, f_id 31 and a positive f_result the label reads
                    // "练习(2.5.31)（正确）".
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
                    row("考试" + std::to_string(rs.Field("f_id").AsInt32()) +
                            "（得分:" + std::to_string(rs.Field("f_score").AsInt32()) + "）",
                        rs);
                });
        page.Line(std::string(table ? "</table>" : "") + "</div>\r\n");
    }
    page.Line("</div>\r\n</body>\r\n" + std::string(kToggleScript) + "</html>\r\n");
    return Finish(page);
}

// Needs no database and changes no record. A null `km` still gives a complete page, with headings
// and zero totals.
std::string WriteProgressReport(CKM* km) {
    PageWriter page(kFile);
    if (!Open(page)) {
        return {};
    }
    Start(page);
    Title(page, "学习进度分析");
    page.Line("<div style=\"overflow-y:auto;height:470px\">\r\n");
    // Every visible line is a table of its own, because a div with details cannot stand between
    // two rows of one table. The columns line up only through equal cell widths, so a width
    // changed in a heading must also change in the chapter lines and the totals.
    const std::string table =
        "<table id=\"table\" width=\"730px\" cellpadding=\"0\" cellspacing=\"0\"><tr>";
    const std::string details_table =
        "<table id=\"tmtable\" width=\"730px\" cellpadding=\"0\" cellspacing=\"0\">";
    std::vector<CZhangjie*> chapters;
    if (km != nullptr) {
        for (const auto& zj : km->m_arrZhangjie) {
            chapters.push_back(zj.get());
        }
    }

    if (Globals::s_bNoVideo == 0) {
        Section(page, "学习环节：听课", "12.0pt");
        page.Line(table + Cell("章节", 200) + Cell("总节数/时长", 150) +
                  Cell("完成节数/时长", 150) + Cell("未完成节数/时长", 150) + Cell("", 60) +
                  "</tr></table>\r\n");
        struct Counts {
            int all = 0, done = 0, open = 0;
            long long all_time = 0, done_time = 0, open_time = 0;
        } sum;
        // Count and time in one cell: 5 lessons of 4800 seconds give "5/1小时20分钟", and none gives
        // "0/&nbsp;".
        const auto pair = [](int n, long long seconds) {
            return std::to_string(n) + "/" + HoursMinutes(seconds);
        };
        int k = 0;
        for (CZhangjie* zj : chapters) {
            ++k;
            Counts c;
            std::string rows;
            // `km` is not tested here because `chapters` has entries only when it was not null.
            // Lessons are matched by the chapter's m_nID, while the number shown and the block
            // name use the position `k`.
            for (const auto& video : km->m_arrVideo) {
                if (video->m_nZJID != zj->m_nID) {
                    continue;
                }
                ++c.all;
                c.all_time += video->m_nLength;
                std::string status = "&nbsp;";
                if (video->m_nStatus == 1) {
                    ++c.done;
                    c.done_time += video->m_nLength;
                    status = "<img src=\"img/img_r.png\" alt=\"内容全部学习完成\" />";
                } else if (video->m_nStatus == 0) {
                    ++c.open;
                    c.open_time += video->m_nLength;
                } else {
                    // A lesson begun but not finished counts as open with only its remaining time:
                    // length 600 and end position 450 add 150. The counts of done and open lessons
                    // therefore add up to the total, but their times fall short of it by the part
                    // already watched.
                    ++c.open;
                    c.open_time += video->m_nLength - video->m_nEndPos;
                    status = "<img src=\"img/img_hr.png\" alt=\"仅完成部分内容学习\" />";
                }
                // Held back in a string because the chapter line with the counts comes before the
                // details, and the counts are known only after this loop.
                rows += "<tr class=\"row\"><td class=\"spec\">" + status + "</td>" +
                        Cell(pages::EscapeText(LessonNumber(video->m_strFileName)), 150) +
                        Cell(pages::EscapeText(video->m_strDesc), 530) + "</tr>\r\n";
            }
            const std::string block = "video" + std::to_string(k);
            page.Line(table +
                      Cell(std::to_string(k) + "." + pages::EscapeText(zj->m_strName), 200) +
                      Cell(pair(c.all, c.all_time), 150) + Cell(pair(c.done, c.done_time), 150) +
                      Cell(pair(c.open, c.open_time), 150) + Cell(Details(block), 60) +
                      "</tr></table>\r\n");
            page.Line("<div id=\"" + block + "\" style=\"display:none\">" + details_table +
                      "<tr><td class=\"thl\" width=\"50\">状态</td>" + Cell("编号", 150) +
                      Cell("内容", 530) + "</tr>\r\n" + rows + "</table></div>\r\n");
            sum.all += c.all;
            sum.done += c.done;
            sum.open += c.open;
            sum.all_time += c.all_time;
            sum.done_time += c.done_time;
            sum.open_time += c.open_time;
        }
        page.Line(table + Cell("合计", 200) + Cell(pair(sum.all, sum.all_time), 150) +
                  Cell(pair(sum.done, sum.done_time), 150) +
                  Cell(pair(sum.open, sum.open_time), 150) + Cell("", 60) + "</tr></table>\r\n");
    }

    Section(page, "学习环节：练习", "12.0pt");
    page.Line(table + Cell("章节", 200) + Cell("总数", 60) + Cell("未做", 60) + Cell("未完成", 60) +
              Cell("完成", 60) + Cell("掌握", 60) + Cell("", 60) + "</tr></table>\r\n");
    int sums[5] = {};
    int l = 0;
    for (CZhangjie* zj : chapters) {
        ++l;
        int counts[5] = {};  // all, not done, not finished, finished, mastered
        // The counts follow the chapter's own m_arrZSD and m_arrTM, while the list below picks
        // from Globals::s_arrTM by chapter id. Both must hold the same exercises for the numbers
        // to match the rows.
        for (const auto& zsd : zj->m_arrZSD) {
            for (const CTM* tm : zsd->m_arrTM) {
                ++counts[0];
                // Each exercise adds to exactly one of the slots 1 to 4, so they sum to slot 0.
                // Ten exercises with 3 wrong, 1 partial, 2 right and 4 with another result give
                // 10, 4, 3, 1, 2, in the order of the column headings.
                switch (tm->m_nResult) {
                    case TMRESULT_WRONG:
                        ++counts[2];
                        break;
                    case TMRESULT_PARTIAL:
                        ++counts[3];
                        break;
                    case TMRESULT_RIGHT:
                        ++counts[4];
                        break;
                    default:
                        ++counts[1];
                        break;
                }
            }
        }
        // The prefix differs from the "video" blocks above; both lists number chapters from 1 and
        // share one page, so equal names would clash.
        const std::string block = "exer" + std::to_string(l);
        std::string row =
            table + Cell(std::to_string(l) + "." + pages::EscapeText(zj->m_strName), 200);
        for (int i = 0; i < 5; ++i) {
            row += Cell(std::to_string(counts[i]), 60);
            sums[i] += counts[i];
        }
        page.Line(row + Cell(Details(block), 60) + "</tr></table>\r\n");
        page.Line("<div id=\"" + block + "\" style=\"display:none\">" + details_table + "\r\n");
        for (const auto& tm : Globals::s_arrTM) {
            if (tm->m_nZJID != zj->m_nID) {
                continue;
            }
            const char* status = "&nbsp;";
            switch (tm->m_nResult) {
                case TMRESULT_WRONG:
                    status = "<img src=\"img/img_w.png\" alt=\"未正确完成\" />";
                    break;
                case TMRESULT_PARTIAL:
                    status =
                        "<img src=\"img/img_hr.png\" "
                        "alt=\"完成，但该题有多种方法，部分方法未操作\" />";
                    break;
                case TMRESULT_RIGHT:
                    status = "<img src=\"img/img_r.png\" alt=\"完成，所有方法已操作\" />";
                    break;
                default:
                    break;
            }
            const std::string id = std::to_string(tm->m_nID);
            // An exercise may have no m_pZSD; its tooltip is then empty.
            const std::string point = tm->m_pZSD != nullptr ? tm->m_pZSD->m_strDesc : std::string();
            // The requirement text is the catalogue's own markup.
            page.Line("<tr class=\"row\" id=\"" + id + "\"><th class=\"spec\">" + status + "</th>" +
                      Cell(pages::EscapeText(tm->m_strNumber), 50) +
                      Cell("<span title=\"" + pages::EscapeText(point) + "\">" +
                               pages::EscapeText(tm->m_strZSDDesc) + "</span>",
                           100) +
                      "<td align=\"left\" width=\"450\"><a class=\"row\" id=\"" + id + "\">" +
                      tm->m_strDesc + "</a></td></tr>\r\n");
        }
        page.Line("</table></div>\r\n");
    }
    std::string row = table + Cell("合计", 200);
    for (int sum : sums) {
        row += Cell(std::to_string(sum), 60);
    }
    page.Line(row + Cell("", 60) + "</tr></table>\r\n");

    Section(page, "学习环节：考试", "12.0pt");
    page.Line("<table id=\"examtable\" width=\"550px\" cellpadding=\"0\" cellspacing=\"0\"><tr>" +
              Cell("状态", 50) + Cell("编号", 100) + Cell("上次得分", 100) +
              Cell("上次考试时间", 200) + Cell("上次用时", 100) + "</tr>\r\n");
    // Papers are taken in the order of m_arrTest, and a null subject leaves the table with its
    // heading only.
    if (km != nullptr) {
        for (const auto& test : km->m_arrTest) {
            const std::string number = std::string(test->m_nKind != 0 ? "随机" : "") + "试卷" +
                                       std::to_string(test->m_nTestID);
            // Without a positive time there is no last attempt to show, so score, date and
            // duration stay blank and no pass or fail picture appears.
            if (test->m_tLastChange <= 0) {
                page.Line("<tr>" + Cell("&nbsp;", 50) + Cell(number) + Cell("&nbsp;") +
                          Cell("&nbsp;", 200) + Cell("&nbsp;") + "</tr>\r\n");
                continue;
            }
            const std::string when = plat::timefmt::LocalDateTime(test->m_tLastChange);
            // The pass mark for the picture is 60: a score of 59 shows img_w.png and 60 shows
            // img_r.png. The date is cut as in MonthDayTime, and the time used is divided by 60
            // with the rest dropped, so 150 shows as "2分钟".
            page.Line("<tr>" +
                      Cell(std::string("<img src=\"img/") +
                               (test->m_nScore < 60 ? "img_w.png" : "img_r.png") + "\" />",
                           50) +
                      Cell(number) + Cell(std::to_string(test->m_nScore) + "分") +
                      Cell(when.substr(5, 11), 200) +
                      Cell(std::to_string(test->m_nTimeUsed / 60) + "分钟") + "</tr>\r\n");
        }
    }
    // The script is written once at the end and serves the details links of both the video and the
    // exercise sections.
    page.Line("</table>\r\n</div>\r\n</body>\r\n" + std::string(kToggleScript) + "</html>\r\n");
    return Finish(page);
}

}  // namespace stats
