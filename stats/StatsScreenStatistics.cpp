// The statistics page .ana.htm: mastery with its pie, study and exam times, the mock-exam line
// and score table, and the days and runs of the program. Members of the statistics screen.

#include <string>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CZhangjie.h"
#include "app/Globals.h"
#include "pages/PageFrame.h"
#include "pages/PageWriter.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "stats/Duration.h"
#include "stats/MockScores.h"
#include "stats/StatsScreen.h"
#include "stats/StudyQueries.h"

namespace {

const char* const kRowScript =
    "function clk(row) {\r\n"
    "  var rows = document.getElementsByTagName('tr');\r\n"
    "  for (var i = 0; i < rows.length; i++) {\r\n"
    "    rows[i].style.background = '#fff';\r\n"
    "  }\r\n"
    "  row.style.background = '#c4e8ff';\r\n"
    "}\r\n";

// Each pair is a chart method and its argument, copied into the script as written. String
// arguments therefore carry their own quotes, while myData and colors are names of script
// variables. The order of the table is the order of the calls, and draw stays last so that the
// settings are in place when the chart is drawn.
const char* const kPieCalls[][2] = {{"patchMbString", ""},
                                    {"setDataArray", "myData"},
                                    {"colorizePie", "colors"},
                                    {"setTitle", "''"},
                                    {"setTitleColor", "'#8E8E8E'"},
                                    {"setTitleFontSize", "14"},
                                    {"setTextPaddingTop", "10"},
                                    {"setPieValuesDecimals", "0"},
                                    {"setPieUnitsFontSize", "8"},
                                    {"setPieValuesFontSize", "0"},
                                    {"setPieValuesColor", "'#fff'"},
                                    {"setPieUnitsColor", "'#969696'"},
                                    {"setSize", "200, 300"},
                                    {"setPiePosition", "0, 0"},
                                    {"setPieRadius", "95"},
                                    {"setFlagColor", "'#fff'"},
                                    {"setFlagRadius", "4"},
                                    {"setTooltipOpacity", "1"},
                                    {"setTooltipBackground", "'#ddf'"},
                                    {"setTooltipPosition", "'ne'"},
                                    {"setTooltipOffset", "2"},
                                    {"draw", ""}};

// Turns each pair into one script statement: "myChart1" with {"setTitleFontSize", "14"} gives
// "myChart1.setTitleFontSize(14);". The table arrives as a pointer, so its length has to be passed
// separately.
std::string Calls(const char* chart, const char* const (*calls)[2], std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += std::string(chart) + "." + calls[i][0] + "(" + calls[i][1] + ");\r\n";
    }
    return text;
}

std::string LineCalls(std::size_t papers) {
    // Kept in a local because the table below stores its c_str() pointer. The string must live
    // until Calls has copied the text into its result.
    const std::string count = std::to_string(papers);
    const char* const calls[][2] = {{"patchMbString", ""},
                                    {"setDataArray", "myData2"},
                                    {"setTitle", "'模拟考场分数统计'"},
                                    {"setTitleColor", "'#8E8E8E'"},
                                    {"setTitleFontSize", "11"},
                                    {"setAxisNameX", "'试卷'"},
                                    {"setAxisNameY", "'分数'"},
                                    {"setAxisColor", "'#BFD402'"},
                                    {"setAxisValuesColor", "'#95A605'"},
                                    {"setAxisPaddingLeft", "50"},
                                    {"setAxisPaddingRight", "120"},
                                    {"setAxisPaddingTop", "50"},
                                    {"setAxisPaddingBottom", "40"},
                                    {"setAxisValuesNumberY", "6"},
                                    {"setAxisValuesNumberX", count.c_str()},
                                    {"setIntervalStartY", "0"},
                                    {"setIntervalEndY", "100"},
                                    {"setGrid", "false"},
                                    {"setLineColor", "'#00BAFD'"},
                                    {"setLineWidth", "3"},
                                    {"setFlagColor", "'#9D12FD'"},
                                    {"setFlagRadius", "4"},
                                    {"setSize", "560, 270"},
                                    {"draw", ""}};
    return Calls("myChart2", calls, std::size(calls));
}

}  // namespace

// Gathers all figures for the pie and the study times first, then writes the page from top to
// bottom and shows it only after the file has closed without error. The mock scores and the login
// figures are fetched midway, just before the parts that use them.
int StatsScreen::ShowStatistics() {
    int total = 0;
    int mastered = 0;
    for (const auto& tm : Globals::s_arrTM) {
        ++total;
        // Any nonzero flag counts once, so mastered cannot exceed total and the difference taken
        // later is not negative.
        mastered += tm->m_bMastered != 0 ? 1 : 0;
    }
    plat::db::Connection* db = Globals::s_pConnection.get();
    CKM* km = Globals::s_pCurKM;
    // Tested before the page is opened, so an early return leaves the earlier file and the page on
    // display as they are.
    if (db == nullptr || !db->IsOpen() || km == nullptr) {
        return 1;
    }
    // Passed to the queries as their way to report trouble. None of their results is tested here,
    // so the page is still built after a reported error.
    const stats::ErrorReport error = [this](const std::string& message) { ReportDbError(message); };
    // Both calls must come before the two sums, which read the practice span of each chapter and
    // the exam span of each paper from `km`.
    stats::ReadPracticeTimes(db, *km, error);
    stats::ReadPaperTimes(db, *km, error);
    CDateTimeSpan practice;
    for (const auto& zj : km->m_arrZhangjie) {
        practice += zj->m_spanPractice;
    }
    CDateTimeSpan exam;
    for (const auto& test : km->m_arrTest) {
        exam += test->m_spanTest;
    }

    PageWriter page(".ana.htm");
    if (!pages::OpenPage(page)) {
        return 1;
    }
    pages::PageHead head;
    head.title = "fenxi";
    head.styles = {"style.css"};
    head.menu = true;
    // The script goes in through the page head, so clk is defined before the body. It paints all
    // table rows white and then colours the given one, which leaves a single row marked.
    head.script = kRowScript;
    head.script_files = {"js/jscharts_mb.js"};
    head.preload = pages::FramePreload({"images/clearexercise_in.png", "images/toreview_in.png"});
    pages::WritePageHead(page, head);
    pages::WriteTopBar(page, "学习统计");

    const int not_mastered = total - mastered;
    page.Line("<div class=\"fav_main\">\r\n<div style=\"height:10px;\"></div>\r\n");
    page.Line("<div class=\"ana\">\r\n<div class=\"ana_dyxx\">\r\n");
    page.Line(
        "<div class=\"ana_dyxx_title\"><img src=\"images/ana_dyxx.png\" width=\"100\" "
        "height=\"18\" /></div>\r\n");
    page.Line("<div class=\"ana_dyxx_img\">\r\n<div id=\"graph1\">饼图</div>\r\n");
    // The order of the two values is tied to the colours on the next line: not mastered first in
    // red, mastered second in green. With 100 questions and 37 mastered this writes new Array(['',
    // 63], ['', 37]).
    page.Line("<script type=\"text/javascript\">\r\nvar myData = new Array(['', " +
              std::to_string(not_mastered) + "], ['', " + std::to_string(mastered) + "]);\r\n");
    page.Line("var colors = ['#FF0000', '#008000'];\r\n");
    // The chart is bound to the element graph1, which is already on the page above. The variable
    // name must equal the one handed to Calls.
    page.Line("var myChart1 = new JSChart('graph1', 'pie');\r\n");
    // The calls refer to myData and colors, so they have to follow both declarations within the
    // script.
    page.Line(Calls("myChart1", kPieCalls, std::size(kPieCalls)) + "</script>\r\n");
    page.Line("<div class=\"ana_dyxx_imgt\">\r\n<div class=\"ana_imgt_bg1\"></div>\r\n");
    page.Line("<div class=\"ana_imgt_text\">已掌握 ：" + std::to_string(mastered) +
              "题</div>\r\n<div class=\"ana_imgt_bg2\"></div>\r\n");
    page.Line("<div class=\"ana_imgt_text\" style=\"margin-top:10px;\">未掌握 ：" +
              std::to_string(not_mastered) + "题</div>\r\n</div>\r\n</div>\r\n");
    // The last closing tag ends the mastery panel ana_dyxx; the enclosing ana box stays open for
    // the mock-exam panel.
    page.Line("<div class=\"ana_dyxx_time\">总题量：" + std::to_string(total) + " 题 学习时长：" +
              stats::DurationText(practice, stats::kExerciseUnits) + "</div>\r\n</div>\r\n");

    // Computed from the subject in memory, after the queries above have run on it. The same result
    // feeds the line chart, its number of X values and the score table, so the three agree.
    const stats::MockScores scores = stats::ComputeMockScores(*km);
    std::string data = "var myData2 = new Array(";
    // Joins the points as script arrays, with a comma before each but the first: (1, 80) and (2,
    // 65) become " [1,80],[2,65]". The closing bracket is added when the line is written, and no
    // points leave an empty array.
    for (std::size_t i = 0; i < scores.points.size(); ++i) {
        data += (i == 0 ? " [" : ",[") + std::to_string(scores.points[i].first) + "," +
                std::to_string(scores.points[i].second) + "]";
    }
    page.Line("<div class=\"ana_mnkc\">\r\n<div class=\"ana_mnkc_img\">\r\n");
    page.Line("<div id=\"graph2\"></div>\r\n<script type=\"text/javascript\">\r\n");
    page.Line(data + ");\r\n");
    page.Line("var myChart2 = new JSChart('graph2', 'line');\r\n");
    // The number of points becomes the number of values on the X axis, which gives one label per
    // point.
    page.Line(LineCalls(scores.points.size()) + "</script>\r\n</div>\r\n");
    page.Line("<div class=\"ana_mnkc_time\"> 学习时长：" +
              stats::DurationText(exam, stats::kExamUnits) + "</div>\r\n");
    // Green marks the highest and lowest score, blue the two averages. Each string begins with a
    // space because it is appended straight after "<td".
    const char* green = " style=\"color:#008000; font-weight:bold;\"";
    const char* blue = " style=\"color:#00baff; font-weight:bold;\"";
    page.Line(
        "<div class=\"ana_table\"><table cellpadding=\"0\" cellspacing=\"0\">\r\n"
        "<tr><th>最高分</th><th>最低分</th><th>平均分</th><th>最近两次平均分</th></tr>\r\n");
    // The std::string at the front makes the whole chain a string concatenation; a literal plus a
    // char pointer would not compile.
    page.Line(std::string("<tr><td") + green + ">" + scores.highest + "</td><td" + green + ">" +
              scores.lowest + "</td><td" + blue + ">" + scores.average + "</td><td" + blue + ">" +
              scores.last_two + "</td></tr>\r\n");
    // The closing divs end the table box, the mock-exam panel and the ana box, in that order.
    // fav_main stays open until after the return button.
    page.Line("</table></div>\r\n</div>\r\n</div>\r\n");

    page.Line("<div class=\"ana_bottom\"><ul>\r\n");
    const stats::StudyDays days = stats::ReadStudyDays(db, error);
    // An empty first day is taken to mean that nothing has been studied yet. The run totals are
    // then not queried, and one line replaces the whole list.
    if (days.first.empty()) {
        page.Line("<li>您还未学习，总学习时长：0</li>\r\n");
    } else {
        const stats::RunTotals runs = stats::ReadRunTotals(db, error);
        page.Line("<li>首次学习：" + days.first + "</li>\r\n<li>最近学习：" + days.last +
                  "</li>\r\n<li>时间跨度：" + days.span + "天</li>\r\n<li>程序启动：累计" +
                  runs.launches + "次</li>\r\n<li>总学习时长：" + runs.run_time + "</li>\r\n");
    }
    page.Line("</ul></div>\r\n");
    // The way back, as on the favourites and the error book.
    page.Line(
        "<div class=\"fav_bot\"><div class=\"starttoback\" id=\"btn_return\">返&nbsp;&nbsp;回"
        "</div></div>\r\n</div>\r\n");
    // The foot must be written before the file is closed, and the file closed before it is shown,
    // so that the browser loads a complete page.
    pages::WritePageFoot(page);
    // Closing can fail even though the writing seemed to go well. The user is then told, and the
    // screen keeps its current page instead of loading an incomplete file.
    if (!page.Close()) {
        plat::ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), "创建文件失败！", "",
                             plat::ui::MB_OK);
        return 1;
    }
    m_host.ShowPage(page.path().string());
    return 0;
}

// Shows one box per reported message, owned by the host window, and returns nothing, so it cannot
// stop the caller. Two failing queries can thus bring up two boxes before the page appears.
void StatsScreen::ReportDbError(const std::string& message) {
    plat::ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), message, "", plat::ui::MB_OK);
}
