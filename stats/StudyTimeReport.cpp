// Report 1, "学习用时分析报告": the login summary, and the video, exercise and exam time per
// chapter and per paper side by side.

#include <algorithm>
#include <vector>

#include "app/CKM.h"
#include "app/CTest.h"
#include "app/CZhangjie.h"
#include "app/Globals.h"
#include "pages/PageWriter.h"
#include "stats/Duration.h"
#include "stats/ReportParts.h"
#include "stats/StudyReports.h"

namespace stats {

using namespace report;

// Builds one HTML page with the login summary on top and below it a table that sets the j-th
// chapter beside the j-th paper, although the two lists have nothing to do with each other. The
// three Read calls take the subject by reference and come first, because the rows and totals
// afterwards take their spans from its chapters and papers. Totals are added up while the rows are
// written, so the sum row has to come last. A page that cannot be opened gives an empty string;
// otherwise the caller gets what Finish returns.
std::string WriteStudyTimeReport(plat::db::Connection* db, CKM* km, const ErrorReport& error) {
    PageWriter page(report::kFile);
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
    // The flag is negative, so zero means there are videos. Head, rows and sum row all depend on
    // it and must agree: six columns with videos, four without.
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
    // Without a subject both lists stay empty, so the table has just its head and the sum row.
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
    // The longer list sets the number of rows: 5 chapters and 8 papers give 8 rows, the last 3
    // with blanks on the chapter side.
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
            // As many blanks as the chapter side has columns, or the paper cells would slide under
            // the wrong heads.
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
    // The empty cell fills the paper name column, so that the exam total stands under the times.
    sum += Cell("") + Cell(DurationText(exam_total, kExamUnits)) + "</tr>\r\n";
    page.Line(sum);
    page.Line("</table></div>\r\n</body></html>\r\n");
    return Finish(page);
}

}  // namespace stats
