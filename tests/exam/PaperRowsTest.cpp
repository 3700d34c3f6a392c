// The rows of the hall and of the history page.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <utility>

#include "app/CKM.h"
#include "app/CTest.h"
#include "exam/PaperRows.h"

namespace {

void AddAttempt(CTest& paper, int score, int wrong) {
    auto record = std::make_unique<CTestRecord>();
    record->m_nScore = score;
    for (int i = 0; i < wrong; ++i) {
        record->AddWrong(1001 + i);
    }
    paper.m_arrRecord.push_back(std::move(record));
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(PaperRows, HallRowOfAPaperNeverTaken) {
    CTest paper;
    paper.m_nTestID = 3;
    paper.m_szName = "试卷三(模拟)";
    const std::string row = exam::HallRow(paper);  // stored score -1
    EXPECT_TRUE(Has(row, "最后考试时间：您还未考试！"));
    EXPECT_TRUE(Has(row, "上次成绩： 暂无成绩&nbsp;"));  // no score of 0 for it
    EXPECT_FALSE(Has(row, "</strong> 分"));
    EXPECT_TRUE(Has(row, "id=\"review3\" style=\"color:#f10000\">错题复习（0）"));
    EXPECT_TRUE(Has(row, "<div class=\"li_title2\">试卷三(模拟)</div>"));
    EXPECT_TRUE(Has(row, "src=\"images/starttest_blue_out.png\" name=\"test3\""));
}

TEST(PaperRows, HallShowsTheBestScoreAndTheLastWrongCount) {
    CTest paper;
    paper.m_nTestID = 1;
    paper.m_nKind = TESTKIND_REFINED;
    paper.m_nScore = 80;
    AddAttempt(paper, 90, 4);
    AddAttempt(paper, 60, 16);
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 14;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_isdst = -1;
    paper.m_tLastChange = std::mktime(&when);
    const std::string row = exam::HallRow(paper);
    EXPECT_EQ(90, exam::HallBestScore(paper));
    EXPECT_TRUE(Has(row, ">90</strong>"));
    EXPECT_TRUE(Has(row, "错题复习（16）"));
    EXPECT_TRUE(Has(row, "最后考试时间：12-14 09:05<br />"));
    EXPECT_TRUE(Has(row, "li_title1"));
    EXPECT_TRUE(Has(row, "starttest_red_in.png"));

    CTest stored;
    stored.m_nScore = 80;  // no attempt this run: the stored score
    EXPECT_EQ(80, exam::HallBestScore(stored));
    EXPECT_EQ(0, exam::HistoryBestScore(stored));  // the history page reads attempts only
}

// A paper whose last attempt was handed in after the answer was looked at says 不计分, not
// its 0, whatever attempt came before; a later scored attempt shows its score again.
TEST(PaperRows, HallSaysNotScoredForAnAttemptThatWasNotScored) {
    CTest paper;
    paper.m_nTestID = 2;
    AddAttempt(paper, 70, 3);
    AddAttempt(paper, 0, 5);
    paper.m_arrRecord.back()->m_bNotScored = 1;
    paper.m_nScore = 0;
    std::string row = exam::HallRow(paper);
    EXPECT_TRUE(Has(row, "上次成绩： 不计分&nbsp;"));
    EXPECT_TRUE(Has(row, "错题复习（5）"));
    AddAttempt(paper, 60, 2);
    row = exam::HallRow(paper);
    EXPECT_TRUE(Has(row, "上次成绩： <strong style=\"color:#0091e5;\">70</strong> 分"));
}

TEST(PaperRows, HistoryRowNamesThePaperAsItsScorePageAndCarriesDeleteAndStart) {
    CTest paper;
    paper.m_nTestID = 7;
    paper.m_nRandomNumber = 2;
    paper.m_nKind = TESTKIND_RANDOM;
    AddAttempt(paper, 32, 27);
    AddAttempt(paper, 10, 36);
    const std::string row = exam::HistoryRow(paper);
    EXPECT_TRUE(Has(row, "<div class=\"li_title2\">随机试卷2</div>"));  // its number, not its id
    paper.m_szName = "随机试卷2";  // named at its first hand-in: the same name
    EXPECT_EQ(row, exam::HistoryRow(paper));
    EXPECT_TRUE(Has(row, "最好成绩： <strong style=\"color:#0091e5;\">32</strong>"));
    EXPECT_TRUE(Has(row, "错题复习（36）"));
    EXPECT_TRUE(Has(row, "<a class=\"del_test\" href=\"#\"  id=\"test7\">删除试卷</a>"));
    EXPECT_TRUE(Has(row, "class = \"btn_starttest\"  src=\"images/starttest_blue_out.png\""));
}

// A random paper's number counts on from the subject's other papers, whatever their kind.
TEST(PaperRows, ARandomPapersNumberCountsOnFromTheOtherPapers) {
    CKM km;
    const std::pair<int, int> papers[] = {{1, TESTKIND_SIMULATED},
                                          {2, TESTKIND_REFINED},
                                          {9, TESTKIND_REALTASK},
                                          {12, TESTKIND_RANDOM_STORED}};
    for (const auto& [id, kind] : papers) {
        auto test = std::make_shared<CTest>();
        test->m_nTestID = id;
        test->m_nKind = kind;
        km.m_arrTest.push_back(test);
    }
    const std::pair<int, int> cases[] = {{10, 1}, {12, 3}, {14, 5}, {5, 5}};  // id, number
    for (const auto& [id, number] : cases) {
        EXPECT_EQ(number, km.RandomPaperNumber(id)) << id;
    }
    CTest unnumbered;  // a random paper given no number is known by its id
    unnumbered.m_nKind = TESTKIND_RANDOM;
    unnumbered.m_nTestID = 14;
    EXPECT_EQ("随机试卷14", unnumbered.DisplayName());
    unnumbered.m_nRandomNumber = 5;
    EXPECT_EQ("随机试卷5", unnumbered.DisplayName());
    unnumbered.m_nKind = TESTKIND_REFINED;  // not random: its id
    EXPECT_EQ(14, unnumbered.ShownNumber());
}

TEST(PaperRows, NamesAreWrittenAsText) {
    CTest paper;
    paper.m_szName = "<b>卷</b>";
    EXPECT_TRUE(Has(exam::HallRow(paper), "&lt;b&gt;卷&lt;/b&gt;"));
}
