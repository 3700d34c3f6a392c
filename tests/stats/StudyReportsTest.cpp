// The study reports of the page dialog over the statistics fixture: which id runs which report,
// and what each report shows.

#include <regex>

#include "app/CVideo.h"
#include "app/CZSD.h"
#include "mainwnd/dialogroad/CHtmlDlg.h"
#include "platform/base/TimeFormat.h"
#include "stats/StudyReports.h"
#include "tests/stats/StatsFixture.h"

namespace {

// Takes the text between the 16.0pt style and the end of the h3 heading. The dot matches no line
// break, so a heading split over lines counts as missing. A page without such a heading gives an
// empty string.
std::string Title(const std::string& html) {
    std::smatch m;
    return std::regex_search(html, m, std::regex("16.0pt\">(.*?)</span></h3>")) ? m[1].str() : "";
}

// Turns one table into a text for each row, with the cells joined by bars, so a test can compare a
// whole row at once. An unknown id gives an empty list, which a size check or a comparison then
// reports. Markup inside a cell stays in the text, such as an img tag or &nbsp;.
std::vector<std::string> Rows(const std::string& html, const std::string& table_id) {
    std::vector<std::string> rows;
    const auto at = html.find("id=\"" + table_id + "\"");
    if (at == std::string::npos) {
        return rows;
    }
    // The table runs from its id attribute to the next closing tag, so rows of other tables on the
    // page stay out. It is a named string because the regex iterators below point into it, as they
    // point to the two named patterns.
    const std::string table = html.substr(at, html.find("</table>", at) - at);
    std::regex row("<tr[^>]*>(.*?)</tr>");
    std::regex cell("<t[dh][^>]*>(.*?)</t[dh]>");
    for (auto r = std::sregex_iterator(table.begin(), table.end(), row);
         r != std::sregex_iterator(); ++r) {
        // Copied out of the match because the inner iterator walks over this string and needs it
        // alive until the row is done.
        const std::string text = (*r)[1];
        std::string cells;
        for (auto c = std::sregex_iterator(text.begin(), text.end(), cell);
             c != std::sregex_iterator(); ++c) {
            // An empty cell after a filled one leaves two bars in a row, as in the totals row of
            // the study time report.
            cells += (cells.empty() ? "" : "|") + (*c)[1].str();
        }
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace

class StudyReportsTest : public StatsFixture {
protected:
    std::string Report() const { return Page(".analysis.htm"); }
    // Looks for the file itself, so that a page that was not written can be told from one with no
    // title.
    bool Written() const { return std::filesystem::exists(home / "resource" / ".analysis.htm"); }
    CHtmlDlg dlg;
};

// Sends a click target with each id through the dialog's event map and looks at which report file
// appears. The id is read as a number: a sign before it and text after it are tolerated, so "+2x"
// runs report 2, while an empty, non-numeric, unlisted or far too large id writes nothing.
TEST_F(StudyReportsTest, TheElementsIdNamesTheReport) {
    dlg.SetSubject(&km());
    const plat::html::EventMap events = dlg.MakeEventMap();
    struct Case {
        const char* id;
        const char* title;  // null: nothing written
    };
    const Case cases[] = {{"1", "学习用时分析报告"},
                          {"2", "学习活动记录"},
                          {"3", "学习进度分析"},
                          {"+2x", "学习活动记录"},
                          {"4", nullptr},
                          {"0", nullptr},
                          {"7", nullptr},
                          {"x", nullptr},
                          {"", nullptr},
                          {"99999999999999999999", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Every case writes to the same file name, so a report left by the case before would hide
        // one that was not written. Removing a file that is not there is no error, which the first
        // case and those after a null title rely on.
        std::filesystem::remove(home / "resource" / ".analysis.htm");
        // The event counts as handled even for an id that has no report.
        ASSERT_TRUE(events.Dispatch({{"a", c.id, {"btnAna"}}}));
        if (c.title == nullptr) {
            EXPECT_FALSE(Written());
        } else {
            EXPECT_EQ(c.title, Title(Report()));
        }
    }
}

// Five chapters stand beside eight papers, so the table needs eight rows between the header and
// the totals, and the last three have an empty chapter side.
TEST_F(StudyReportsTest, StudyTimeWithoutVideosPairsChaptersWithPapersRowByRow) {
    // This switch is a static that outlives the test. It goes back to 0 right after the report is
    // written and before the first ASSERT, which would leave the function early on failure.
    Globals::s_bNoVideo = 1;
    for (int i = 4; i <= 5; ++i) {
        auto zj = std::make_unique<CZhangjie>();
        zj->m_nID = i;
        km().m_arrZhangjie.push_back(std::move(zj));
    }
    for (int id = 1; id <= 8; ++id) {
        AddPaper(id, id % 5, -1);
    }
    Visit("op1", 1, Time(2015, 1, 1, 10, 0, 0), Time(2015, 1, 1, 10, 1, 0));
    Visit("op2", 2, Time(2015, 1, 1, 10, 0, 0), Time(2015, 1, 1, 11, 0, 30));
    Exam(8, Time(2015, 1, 1, 12, 0, 0), Time(2015, 1, 1, 12, 30, 0));
    Login(Time(2015, 1, 1, 9, 0, 0), Time(2015, 1, 1, 13, 0, 0));
    dlg.ShowStudyTimeReport();
    Globals::s_bNoVideo = 0;

    const std::vector<std::string> rows = Rows(Report(), "table");
    ASSERT_EQ(1u + 8 + 1, rows.size());
    EXPECT_EQ("章节|练习|考试|用时", rows[0]);
    EXPECT_EQ("第1章|1分|考卷1|&nbsp;", rows[1]);
    // From 10:00:00 to 11:00:30 is 3630 s: one hour, no whole minute and 30 s, and the zero
    // minutes are left out.
    EXPECT_EQ("第2章|1小时30秒|考卷2|&nbsp;", rows[2]);
    EXPECT_EQ("第5章|&nbsp;|考卷5|&nbsp;", rows[5]);
    EXPECT_EQ("&nbsp;|&nbsp;|考卷8|30分", rows[8]);
    // The two visits add up to 60 + 3630 = 3690 s, which is 1 h 1 min 30 s. The paper column has
    // no total, hence the empty cell.
    EXPECT_EQ("合计|1小时1分钟30秒||30分", rows[9]);
    EXPECT_NE(std::string::npos, Report().find("首次学习：<u>2015-01-01</u>"));
    EXPECT_NE(std::string::npos, Report().find("运行时长：<u>4小时</u>"));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(StudyReportsTest, ActivityListsEveryRunWithItsRowsBoundByTheRunId) {
    // Pasted into the text of a query, this id would close the string and make the condition true
    // for every row, so run 3 would also list the rows of vq1. Bound as a parameter it matches
    // only its own video row.
    const std::string quoted = "vq2015' or '1'='1";
    Login(Time(2015, 1, 1, 9, 0, 0), Time(2015, 1, 1, 9, 0, 30), "vq1");
    Login(Time(2015, 1, 2, 9, 0, 0), Time(2015, 1, 2, 10, 0, 0), "vq2");
    Login(Time(2015, 1, 3, 9, 0, 0), Time(2015, 1, 3, 9, 10, 0), quoted);
    Visit("op1", 1, Time(2015, 1, 1, 9, 0, 0), Time(2015, 1, 1, 9, 0, 30));
    // There is no where clause, so this changes every row of the table. That works because the
    // visit above is the only one so far. The values set here give the label 1.2.1001 and the
    // result shown after it.
    Sql("update tb_op_tm set f_sessionid = 'vq1', f_zsdid = 2, f_id = 1001, f_result = 2");
    // The tag in the file name has to come out escaped in the report, or the page would take it as
    // markup.
    Sql("insert into tb_op_video (f_sessionid, f_filename, f_start, f_end, f_result) values "
        "(?, ?, ?, ?, '1')",
        {quoted, "<b>1.2.wmv", Time(2015, 1, 3, 9, 1, 0), Time(2015, 1, 3, 9, 2, 0)});
    Sql("insert into tb_op_test (f_sessionid, f_id, f_score, f_start, f_end) values "
        "('vq1', 3, 85, ?, ?)",
        {Time(2015, 1, 1, 9, 0, 0), Time(2015, 1, 1, 9, 0, 20)});
    dlg.ShowActivityReport();
    const std::string html = Report();

    // The 30-second run: no seconds in its length, while its detail rows have them.
    EXPECT_NE(std::string::npos, html.find("<u>01-01 09:00</u>&nbsp;至 &nbsp;<u>01-01 09:00</u>"));
    EXPECT_NE(std::string::npos, html.find("共计：&nbsp;<u>&nbsp;</u>&nbsp;"));
    EXPECT_NE(std::string::npos, html.find("共计：&nbsp;<u>1小时</u>&nbsp;"));
    // Cuts out the part of run i, counted from 1 in the order of the runs. It ends at the first
    // closing div, so the part must hold no nested div. If the run is missing, substr throws and
    // the test fails.
    const auto block = [&](int i) {
        const auto at = html.find("<div id=\"action" + std::to_string(i) + "\"");
        return html.substr(at, html.find("</div>", at) - at);
    };
    EXPECT_EQ((std::vector<std::string>{
                  "活动|开始|结束|用时",
                  "练习(1.2.1001)（正确）|2015-01-01 09:00:00|2015-01-01 09:00:30|30秒",
                  "考试3（得分:85）|2015-01-01 09:00:00|2015-01-01 09:00:20|20秒"}),
              Rows(block(1), "tmtable"));
    EXPECT_EQ(std::string::npos, block(2).find("<table"));  // a run without rows
    EXPECT_EQ((std::vector<std::string>{
                  "活动|开始|结束|用时",
                  "听课&lt;b&gt;1.2.wmv（完成）|2015-01-03 09:01:00|2015-01-03 09:02:00|1分"}),
              Rows(block(3), "tmtable"));
    EXPECT_NE(std::string::npos, html.find("function hideaction(obj)"));
    EXPECT_TRUE(Boxes().empty());
}

// tb_op_login gets a run's row only when the program ends: the run in progress is listed after
// the stored ones with what has been done in it so far, and only once when its row is there.
TEST_F(StudyReportsTest, ActivityListsTheRunInProgress) {
    Globals::s_strSessionId = "vq9";
    Login(Time(2015, 1, 1, 9, 0, 0), Time(2015, 1, 1, 10, 0, 0), "vq1");
    Visit("op1", 1, Time(2015, 1, 2, 9, 1, 0), Time(2015, 1, 2, 9, 1, 30));
    Sql("update tb_op_tm set f_sessionid = 'vq9', f_zsdid = 2, f_id = 1001, f_result = 2");
    const stats::RunInProgress now{Time(2015, 1, 2, 9, 0, 0), Time(2015, 1, 2, 11, 0, 0)};
    const auto ignore = [](const std::string&) {};
    // Called directly and not through the dialog, so that the test sets both the start of the run
    // and its end so far: 09:00 to 11:00 gives the two hours expected below.
    stats::WriteActivityReport(Globals::s_pConnection.get(), ignore, now);
    std::string html = Report();
    EXPECT_NE(std::string::npos, html.find("第2次"));
    EXPECT_NE(std::string::npos, html.find("<u>01-02 09:00</u>&nbsp;至 &nbsp;<u>01-02 11:00</u>"));
    EXPECT_NE(std::string::npos, html.find("共计：&nbsp;<u>2小时</u>&nbsp;"));
    const auto at = html.find("<div id=\"action2\"");
    ASSERT_NE(std::string::npos, at);
    EXPECT_EQ((std::vector<std::string>{
                  "活动|开始|结束|用时",
                  "练习(1.2.1001)（正确）|2015-01-02 09:01:00|2015-01-02 09:01:30|30秒"}),
              Rows(html.substr(at, html.find("</div>", at) - at), "tmtable"));

    // The run now has a stored row under the same id as s_strSessionId. The second report must
    // still count two runs, not three.
    Login(Time(2015, 1, 2, 9, 0, 0), Time(2015, 1, 2, 11, 0, 0), "vq9");
    stats::WriteActivityReport(Globals::s_pConnection.get(), ignore, now);
    html = Report();
    EXPECT_NE(std::string::npos, html.find("第2次"));
    EXPECT_EQ(std::string::npos, html.find("第3次"));
}

TEST_F(StudyReportsTest, WithoutTheDatabaseEachQueryIsReportedAndTheReportWritten) {
    // With the connection gone each failed query raises its own message box, yet the page is still
    // written with its title.
    Globals::s_pConnection.reset();
    dlg.ShowActivityReport();
    EXPECT_EQ(3u, Boxes().size());  // the two summary queries and the runs
    EXPECT_EQ("学习活动记录", Title(Report()));
}

TEST_F(StudyReportsTest, ProgressCountsLessonsQuestionsAndPapers) {
    dlg.SetSubject(&km());
    struct Lesson {
        int zjid;
        const char* file;
        int length, status, end_pos;
    };
    const Lesson lessons[] = {{1, "1.2.3.wmv", 1800, 1, 0},
                              {1, "intro.wmv", 1800, 0, 0},
                              {2, "2.1.wmv", 3000, 5, 2940},
                              {2, "2.2.wmv", 660, 1, 0},
                              {3, "3.1.wmv", 59, 0, 0}};
    for (const Lesson& l : lessons) {
        auto v = std::make_unique<CVideo>();
        v->m_nZJID = l.zjid;
        v->m_strFileName = l.file;
        v->m_nLength = l.length;
        v->m_nStatus = l.status;
        v->m_nEndPos = l.end_pos;
        v->m_strDesc = std::string("课程 ") + l.file;
        km().m_arrVideo.push_back(std::move(v));
    }
    // The three questions of chapter 1 in one knowledge point, one of each result.
    auto zsd = std::make_unique<CZSD>();
    zsd->m_strDesc = "点\"1\"";
    const int results[] = {TMRESULT_WRONG, TMRESULT_PARTIAL, TMRESULT_RIGHT};
    for (int i = 0; i < 3; ++i) {
        // Steps of three pick the questions 0, 3 and 6. The pointers do not own them:
        // Globals::s_arrTM does, and the knowledge point only refers to them.
        CTM* tm = Globals::s_arrTM[static_cast<std::size_t>(i) * 3].get();
        tm->m_nResult = results[i];
        tm->m_pZSD = zsd.get();
        tm->m_strZSDDesc = "<i>要点";
        zsd->m_arrTM.push_back(tm);
    }
    // Moving the unique_ptr leaves the object where it is, so the m_pZSD pointers set in the loop
    // stay valid. It has to come after the loop, since zsd is null from here on.
    km().m_arrZhangjie[0]->m_arrZSD.push_back(std::move(zsd));
    AddPaper(1, 0, -1);
    CTest& random = AddPaper(12, 2, 55);
    random.m_tLastChange = 1420113845;
    // One second short of 30 minutes, so the expected 29 minutes show that seconds are cut off and
    // not rounded.
    random.m_nTimeUsed = 1799;
    dlg.ShowProgressReport();
    const std::string html = Report();

    // Chapter 1: 3600 s in all; chapter 2: 3660 s; chapter 3: 59 s shows no time.
    EXPECT_NE(std::string::npos, html.find(">1.第1章</td><td align=\"center\" valign=\"middle\" "
                                           "width=\"150\">2/1小时</td>"));
    EXPECT_NE(std::string::npos, html.find(">2/1小时1分钟</td>"));
    EXPECT_NE(std::string::npos, html.find(">1/&nbsp;</td>"));
    // The leading chapter number and the extension are dropped. A name without numbers, such as
    // intro.wmv, gets an empty cell.
    EXPECT_NE(std::string::npos, html.find(">2.3</td>"));  // 1.2.3.wmv
    EXPECT_NE(std::string::npos, html.find("width=\"150\"></td><td align=\"center\" "
                                           "valign=\"middle\" width=\"530\">课程 intro.wmv"));
    // Chapter 1's exercise counts: all, not done, not finished, finished, mastered.
    EXPECT_NE(std::string::npos,
              html.find(">3</td><td align=\"center\" valign=\"middle\" width=\"60\">0</td><td "
                        "align=\"center\" valign=\"middle\" width=\"60\">1</td><td "
                        "align=\"center\" valign=\"middle\" width=\"60\">1</td><td "
                        "align=\"center\" valign=\"middle\" width=\"60\">1</td>"));
    // The tooltip comes from the knowledge point and the visible text from the question. Quotes
    // must be escaped in the first, because it sits inside an attribute, and angle brackets in the
    // second.
    EXPECT_NE(std::string::npos, html.find("title=\"点&quot;1&quot;\">&lt;i&gt;要点</span>"));
    const std::vector<std::string> papers = Rows(html, "examtable");
    ASSERT_EQ(3u, papers.size());
    EXPECT_EQ("&nbsp;|试卷1|&nbsp;|&nbsp;|&nbsp;", papers[1]);
    // The expected time goes through the same local conversion as the report, so the test holds in
    // any time zone. From a text like 2015-01-01 09:00:00, substr(5, 11) keeps 01-01 09:00.
    EXPECT_EQ("<img src=\"img/img_w.png\" />|随机试卷12|55分|" +
                  plat::timefmt::LocalDateTime(1420113845).substr(5, 11) + "|29分钟",
              papers[2]);
}
