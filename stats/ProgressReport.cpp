// Report 3, "学习进度分析": per chapter the video lessons and the exercises by result, and the
// last result of every paper, from the records in memory alone.

#include <array>
#include <cstddef>
#include <string>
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
#include "stats/Duration.h"
#include "stats/ReportParts.h"
#include "stats/StudyReports.h"

namespace stats {

using namespace report;

namespace {

// Seconds as whole hours and the whole minutes of the rest.
std::string HoursMinutes(long long seconds) {
    // Seconds below a full minute are dropped and a zero part is left out: 3725 gives "1小时2分钟",
    // 3600 gives "1小时", and 59 gives "&nbsp;", which keeps the table cell from being empty.
    std::string t;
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
    // "01.3.2.flv" has its first dot at 2 and its last at 6, so three characters from index 3 give
    // "3.2". A name with one dot or none gives an empty string.
    const auto first = name.find('.');
    const auto last = name.rfind('.');
    return first == std::string::npos || first == last ? std::string()
                                                       : name.substr(first + 1, last - first - 1);
}

// The tables of one report line and of a chapter's hidden details.
constexpr const char* kRowTable =
    "<table id=\"table\" width=\"730px\" cellpadding=\"0\" cellspacing=\"0\"><tr>";
// Unlike kRowTable, which already opens its single row, this one leaves the rows to the caller.
// Both are plain char pointers, so the first thing added to them must be a std::string, such as
// the result of Cell.
constexpr const char* kDetailsTable =
    "<table id=\"tmtable\" width=\"730px\" cellpadding=\"0\" cellspacing=\"0\">";

// Lessons counted, with their length in seconds.
struct LessonCounts {
    // Each lesson lands in either done or open, so all equals done plus open. The times need not
    // add up the same way, because a partly watched lesson puts only its remainder into open_time.
    int all = 0, done = 0, open = 0;
    long long all_time = 0, done_time = 0, open_time = 0;

    void Add(const LessonCounts& c) {
        all += c.all;
        done += c.done;
        open += c.open;
        all_time += c.all_time;
        done_time += c.done_time;
        open_time += c.open_time;
    }
};

// The result is markup, since no time shows as "&nbsp;": 0 lessons give "0/&nbsp;". It must not be
// escaped again.
std::string CountAndTime(int n, long long seconds) {
    return std::to_string(n) + "/" + HoursMinutes(seconds);
}

// Counts the chapter's lessons into `c` and returns the rows of its details.
std::string LessonRows(const CKM& km, const CZhangjie& zj, LessonCounts& c) {
    // Goes through every video of the subject and keeps those whose chapter id matches. The counts
    // are added to what `c` already holds, so the caller passes a fresh one for each chapter.
    std::string rows;
    for (const auto& video : km.m_arrVideo) {
        if (video->m_nZJID != zj.m_nID) {
            continue;
        }
        ++c.all;
        c.all_time += video->m_nLength;
        std::string status = "&nbsp;";
        // Status 1 is a finished lesson and 0 one not begun, which shows no icon. Any other value
        // is treated as partly watched.
        if (video->m_nStatus == 1) {
            ++c.done;
            c.done_time += video->m_nLength;
            status = "<img src=\"img/img_r.png\" alt=\"内容全部学习完成\" />";
        } else if (video->m_nStatus == 0) {
            ++c.open;
            c.open_time += video->m_nLength;
        } else {
            ++c.open;
            // Only the unwatched rest counts as open: with a length of 600 and an end position of
            // 250, open_time grows by 350 while all_time has grown by 600. The watched 250 seconds
            // appear in neither done_time nor open_time.
            c.open_time += video->m_nLength - video->m_nEndPos;
            status = "<img src=\"img/img_hr.png\" alt=\"仅完成部分内容学习\" />";
        }
        rows += "<tr class=\"row\"><td class=\"spec\">" + status + "</td>" +
                Cell(pages::EscapeText(LessonNumber(video->m_strFileName)), 150) +
                Cell(pages::EscapeText(video->m_strDesc), 530) + "</tr>\r\n";
    }
    return rows;
}

// "学习环节：听课": per chapter the lessons, done and not done, by count and length.
void WriteLessonSection(PageWriter& page, const CKM* km, const std::vector<CZhangjie*>& chapters) {
    Section(page, "学习环节：听课", "12.0pt");
    page.Line(kRowTable + Cell("章节", 200) + Cell("总节数/时长", 150) +
              Cell("完成节数/时长", 150) + Cell("未完成节数/时长", 150) + Cell("", 60) +
              "</tr></table>\r\n");
    LessonCounts sum;
    int k = 0;
    // `km` may be null here, but then the caller passes no chapters, so the dereference in the
    // loop is not reached. A caller that fills `chapters` must pass a subject too.
    for (CZhangjie* zj : chapters) {
        ++k;
        LessonCounts c;
        // Has to run before the summary row is written: it fills `c`, whose figures come first on
        // the page, while the rows it returns go into the details block after them.
        const std::string rows = LessonRows(*km, *zj, c);
        const std::string block = "video" + std::to_string(k);
        page.Line(kRowTable +
                  Cell(std::to_string(k) + "." + pages::EscapeText(zj->m_strName), 200) +
                  Cell(CountAndTime(c.all, c.all_time), 150) +
                  Cell(CountAndTime(c.done, c.done_time), 150) +
                  Cell(CountAndTime(c.open, c.open_time), 150) + Cell(Details(block), 60) +
                  "</tr></table>\r\n");
        // The hidden block must directly follow its row's table, because the toggle script finds
        // the icon through the block's previous sibling element. Its id must be the same name that
        // was given to Details.
        page.Line("<div id=\"" + block + "\" style=\"display:none\">" + kDetailsTable +
                  "<tr><td class=\"thl\" width=\"50\">状态</td>" + Cell("编号", 150) +
                  Cell("内容", 530) + "</tr>\r\n" + rows + "</table></div>\r\n");
        sum.Add(c);
    }
    page.Line(kRowTable + Cell("合计", 200) + Cell(CountAndTime(sum.all, sum.all_time), 150) +
              Cell(CountAndTime(sum.done, sum.done_time), 150) +
              Cell(CountAndTime(sum.open, sum.open_time), 150) + Cell("", 60) +
              "</tr></table>\r\n");
}

// The chapter's questions by result: all, not done, not finished, finished, mastered.
std::array<int, 5> ExerciseCounts(const CZhangjie& zj) {
    // The slots follow the column order of the exercise table, 总数, 未做, 未完成, 完成, 掌握, so a change
    // here needs the headings changed as well. Slot 0 is the sum of the other four.
    std::array<int, 5> counts{};
    for (const auto& zsd : zj.m_arrZSD) {
        for (const CTM* tm : zsd->m_arrTM) {
            ++counts[0];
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
                    // Any result other than the three named ones counts as not done, which matches
                    // the blank icon in ExerciseRow.
                    ++counts[1];
                    break;
            }
        }
    }
    return counts;
}

// One question's row of its chapter's details: its result, number, point and requirement.
std::string ExerciseRow(const CTM& tm) {
    const char* status = "&nbsp;";
    switch (tm.m_nResult) {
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
    const std::string id = std::to_string(tm.m_nID);
    // A question may have no point attached; its tooltip is then empty.
    const std::string point = tm.m_pZSD != nullptr ? tm.m_pZSD->m_strDesc : std::string();
    // The requirement text is the catalogue's own markup.
    return "<tr class=\"row\" id=\"" + id + "\"><th class=\"spec\">" + status + "</th>" +
           Cell(pages::EscapeText(tm.m_strNumber), 50) +
           Cell("<span title=\"" + pages::EscapeText(point) + "\">" +
                    pages::EscapeText(tm.m_strZSDDesc) + "</span>",
                100) +
           "<td align=\"left\" width=\"450\"><a class=\"row\" id=\"" + id + "\">" + tm.m_strDesc +
           "</a></td></tr>\r\n";
}

// "学习环节：练习": per chapter its questions by result, with each question in the details.
void WriteExerciseSection(PageWriter& page, const std::vector<CZhangjie*>& chapters) {
    Section(page, "学习环节：练习", "12.0pt");
    page.Line(kRowTable + Cell("章节", 200) + Cell("总数", 60) + Cell("未做", 60) +
              Cell("未完成", 60) + Cell("完成", 60) + Cell("掌握", 60) + Cell("", 60) +
              "</tr></table>\r\n");
    std::array<int, 5> sums{};
    int l = 0;
    for (CZhangjie* zj : chapters) {
        ++l;
        const std::array<int, 5> counts = ExerciseCounts(*zj);
        const std::string block = "exer" + std::to_string(l);
        std::string row =
            kRowTable + Cell(std::to_string(l) + "." + pages::EscapeText(zj->m_strName), 200);
        // Writes the five counts in slot order under the headings and adds them to the totals row
        // in the same pass.
        for (std::size_t i = 0; i < counts.size(); ++i) {
            row += Cell(std::to_string(counts[i]), 60);
            sums[i] += counts[i];
        }
        page.Line(row + Cell(Details(block), 60) + "</tr></table>\r\n");
        page.Line("<div id=\"" + block + "\" style=\"display:none\">" + kDetailsTable + "\r\n");
        // The detail rows come from the global question list by chapter id, while the counts above
        // come from the chapter's points. The two agree only as long as both hold the same
        // questions.
        for (const auto& tm : Globals::s_arrTM) {
            if (tm->m_nZJID == zj->m_nID) {
                page.Line(ExerciseRow(*tm));
            }
        }
        page.Line("</table></div>\r\n");
    }
    std::string row = kRowTable + Cell("合计", 200);
    for (int sum : sums) {
        row += Cell(std::to_string(sum), 60);
    }
    page.Line(row + Cell("", 60) + "</tr></table>\r\n");
}

// "学习环节：考试": every paper's last score, time and time taken.
void WriteExamSection(PageWriter& page, const CKM* km) {
    Section(page, "学习环节：考试", "12.0pt");
    // This table is left open on every path, including the early return for a null subject;
    // WriteProgressReport writes the closing tag.
    page.Line("<table id=\"examtable\" width=\"550px\" cellpadding=\"0\" cellspacing=\"0\"><tr>" +
              Cell("状态", 50) + Cell("编号", 100) + Cell("上次得分", 100) +
              Cell("上次考试时间", 200) + Cell("上次用时", 100) + "</tr>\r\n");
    if (km == nullptr) {
        return;
    }
    for (const auto& test : km->m_arrTest) {
        // A nonzero kind puts "随机" in front, so shown number 3 reads "随机试卷3" instead of "试卷3".
        const std::string number = std::string(test->m_nKind != 0 ? "随机" : "") + "试卷" +
                                   std::to_string(test->ShownNumber());
        // Without a time of last change the paper has no result to show, so it keeps its number
        // and gets blanks in the other four cells.
        if (test->m_tLastChange <= 0) {
            page.Line("<tr>" + Cell("&nbsp;", 50) + Cell(number) + Cell("&nbsp;") +
                      Cell("&nbsp;", 200) + Cell("&nbsp;") + "</tr>\r\n");
            continue;
        }
        // The row below takes 11 characters from index 5 to drop the year and the seconds: a text
        // laid out as "2024-03-05 14:07:09" shows as "03-05 14:07". A text shorter than 5
        // characters would make substr throw.
        const std::string when = plat::timefmt::LocalDateTime(test->m_tLastChange);
        // 60 is the pass mark: a score of 59 gets the wrong icon and 60 the right one. The time
        // used is cut to whole minutes, so 119 seconds show as 1.
        page.Line("<tr>" +
                  Cell(std::string("<img src=\"img/") +
                           (test->m_nScore < 60 ? "img_w.png" : "img_r.png") + "\" />",
                       50) +
                  Cell(number) + Cell(std::to_string(test->m_nScore) + "分") +
                  Cell(when.substr(5, 11), 200) +
                  Cell(std::to_string(test->m_nTimeUsed / 60) + "分钟") + "</tr>\r\n");
    }
}

}  // namespace

// Returns the path of the finished page, or an empty string when it could not be created or
// written. A null `km` still gives a page, with headings and zero totals but no chapter or paper
// rows.
std::string WriteProgressReport(CKM* km) {
    PageWriter page(report::kFile);
    if (!Open(page)) {
        return {};
    }
    Start(page);
    Title(page, "学习进度分析");
    page.Line("<div style=\"overflow-y:auto;height:470px\">\r\n");
    // Borrowed pointers to chapters that `km` owns, valid only while its chapter list stays
    // unchanged. Both chapter sections number them in this order.
    std::vector<CZhangjie*> chapters;
    if (km != nullptr) {
        for (const auto& zj : km->m_arrZhangjie) {
            chapters.push_back(zj.get());
        }
    }
    if (Globals::s_bNoVideo == 0) {
        WriteLessonSection(page, km, chapters);
    }
    WriteExerciseSection(page, chapters);
    WriteExamSection(page, km);
    // The first tag closes the exam table left open by WriteExamSection, and the div closes the
    // scrolling box opened after the title. The exam section therefore has to stay last.
    page.Line("</table>\r\n</div>\r\n</body>\r\n" + std::string(kToggleScript) + "</html>\r\n");
    return Finish(page);
}

}  // namespace stats
