// The dialog road's paper list and history pages, the exam lock and the look-ups of attempts,
// without a window.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "exam/AttemptLookups.h"
#include "exam/ExamListPages.h"
#include "exam/ExamLock.h"
#include "exam/PanelSteps.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Builds a paper with just the fields the rows read and no attempt records. A last_change of 0
// marks a paper never taken, and used is in seconds.
std::shared_ptr<CTest> Paper(int id, int kind, std::int64_t last_change, int score, int used) {
    auto paper = std::make_shared<CTest>();
    paper->m_nTestID = id;
    paper->m_nKind = kind;
    paper->m_tLastChange = last_change;
    paper->m_nScore = score;
    paper->m_nTimeUsed = used;
    return paper;
}

}  // namespace

TEST(ExamListPage, RowsByResultKindAndPosition) {
    CKM km;
    // Scores 59 and 60 lie on either side of the pass mark, so the two rows must get different
    // pictures.
    km.m_arrTest = {Paper(7, TESTKIND_SIMULATED, 0, 0, 0),
                    Paper(8, TESTKIND_SIMULATED, 1'700'000'000, 59, 119),
                    Paper(9, TESTKIND_RANDOM, 1'700'000'000, 60, 120)};
    const std::string page = exam::ExamListPage(&km, 600);
    // The list gets the page height less 188: 600 gives 412 here, and 688 gives 500 below, so a
    // fixed height would fail one of the two.
    EXPECT_TRUE(Has(page, "height:412px;"));
    EXPECT_TRUE(Has(exam::ExamListPage(&km, 688), "height:500px;"));
    // Never taken: its name and the start link only.
    const std::string never = exam::ExamListRow(*km.m_arrTest[0], 1);
    EXPECT_TRUE(Has(never, ">试卷7</td><td  align=\"center\" width=\"490\">&nbsp;</td>"));
    EXPECT_TRUE(Has(never, "class=\"start\"   id =\"1\""));
    // Both result pictures start with img_, so this one check rules out the passed and the failed
    // picture together.
    EXPECT_FALSE(Has(never, "img_"));
    const std::string failed = exam::ExamListRow(*km.m_arrTest[1], 2);
    EXPECT_TRUE(Has(failed, "img/img_w.png"));
    // 119 seconds are shown as whole minutes, rounded down: 119 / 60 = 1.
    EXPECT_TRUE(Has(failed, "用时&nbsp;1&nbsp;分钟,成绩&nbsp;59&nbsp;分"));
    EXPECT_TRUE(Has(failed, "class=\"curreview\"  id =\"2\"") &&
                Has(failed, "class=\"hist\"   id =\"2\""));
    const std::string random = exam::ExamListRow(*km.m_arrTest[2], 3);
    EXPECT_TRUE(Has(random, "img/img_r.png"));
    EXPECT_TRUE(Has(random, ">随机试卷9</td>"));
    // The page must hold the three rows character for character. That works only if it numbers its
    // rows from 1 in the order of m_arrTest, as the calls above did.
    EXPECT_TRUE(Has(page, never) && Has(page, failed) && Has(page, random));
    EXPECT_TRUE(Has(page, "<TR width=100% >"));
    EXPECT_TRUE(Has(page, "id=\"login\" value=\"ON\" />直接进入考场"));
}

TEST(ExamListPage, HistoryRowsLinkTheirTimeStamp) {
    CTestRecord early;
    early.m_nTestID = 4;
    early.m_nScore = 59;
    early.m_nTimeUsed = 119;
    early.m_nLastChange = -5;  // a stamp past 2038 read back as 32 bits
    const std::string row = exam::ExamHistoryRow(early);
    EXPECT_TRUE(Has(row, "img/img_w.png"));
    EXPECT_TRUE(Has(row, ">试卷4</td>") && Has(row, ">59分</td>") && Has(row, ">1分钟</td>"));
    // The link carries the stamp as a signed number. Printed as unsigned it would no longer equal
    // the -5 stored in the record.
    EXPECT_TRUE(Has(row, "class=\"review\"  id =\"-5\""));
    const std::string page = exam::ExamHistoryPage({&early, &early}, 700);
    // The same record is listed twice, so the first and last match must differ. One row alone
    // would give equal positions, and so would a missing row, with npos on both sides.
    EXPECT_NE(page.find(row), page.rfind(row));
    EXPECT_TRUE(Has(page, "ID=\"btnReturn\""));
    // With no attempts the page still has its table, just without rows.
    EXPECT_TRUE(Has(exam::ExamHistoryPage({}, 700), "id=\"recordtable\""));
}

TEST(ExamLock, ScopeGivesTheLockBackUnlessAnExamKeepsIt) {
    // The lock outlives any single scope, so it is released first. One left taken by an earlier
    // test would make the first scope fail.
    exam::ReleaseExamLock();
    {
        exam::ExamLockScope first;
        ASSERT_TRUE(first.taken());
        exam::ExamLockScope second;  // an exam runs: refused, and it gives nothing back
        EXPECT_FALSE(second.taken());
    }
    // Scopes end in reverse order: the refused one goes first, then the holder, which gives the
    // lock back.
    EXPECT_FALSE(exam::ExamLockTaken());
    {
        exam::ExamLockScope start;
        // After Keep the end of the scope leaves the lock taken, so a started exam can go on
        // holding it once the starting code has returned.
        start.Keep();
    }
    EXPECT_TRUE(exam::ExamLockTaken());
    // Nothing else gives a kept lock back, and later tests in the same process would find it
    // taken.
    exam::ReleaseExamLock();
}

TEST(AttemptLookups, FirstAttemptOfAStampAndWrongListsPastForty) {
    // The question list is global. It is cleared at the start as well as at the end, because a
    // failed ASSERT returns before the last line.
    Globals::s_arrTM.clear();
    for (int id = 1; id <= 45; ++id) {
        auto tm = std::make_unique<CTM>();
        tm->m_nID = id;
        Globals::s_arrTM.push_back(std::move(tm));
    }
    CKM km;
    km.m_arrTest = {Paper(1, 0, 0, 0, 0), Paper(2, 0, 0, 0, 0)};
    for (auto& paper : km.m_arrTest) {
        auto record = std::make_unique<CTestRecord>();
        record->m_nLastChange = 500;  // one time stamp on two attempts
        paper->m_arrRecord.push_back(std::move(record));
    }
    // Both papers hold an attempt stamped 500. The search goes by the order of the papers, so the
    // attempt of the first one is returned.
    EXPECT_EQ(km.m_arrTest[0]->m_arrRecord[0].get(), exam::FindAttempt(&km, 500));
    EXPECT_EQ(nullptr, exam::FindAttempt(&km, 501));
    // A null subject is accepted and counts as having no attempts.
    EXPECT_EQ(nullptr, exam::FindAttempt(nullptr, 500));
    CTestRecord wrong;
    for (int id = 1; id <= 46; ++id) {
        wrong.AddWrong(id);  // 46 has no record
    }
    const auto questions = exam::WrongQuestions(wrong);
    // 46 ids went in and 45 questions come out: id 46 matches no record and is left out, while 41
    // to 45 show that the list does not stop at forty. ASSERT keeps back() from being called on an
    // empty list.
    ASSERT_EQ(45u, questions.size());
    EXPECT_EQ(45, questions.back()->m_nID);
    Globals::s_arrTM.clear();
}

TEST(PanelSteps, CountdownMinutesAndBar) {
    struct Case {
        std::int64_t left;
        int minutes;
        int bar;
    };
    // Minutes are rounded up and the bar is 50 less the minutes. 2941 seconds are a little over 49
    // minutes, so 50 is shown and the bar stays at 0; 2940 are exactly 49, so the bar moves to 1.
    // Time already past counts as 0 minutes with a full bar of 50.
    for (const Case& c : {Case{3000, 50, 0}, Case{2941, 50, 0}, Case{2940, 49, 1}, Case{59, 1, 49},
                          Case{0, 0, 50}, Case{-5, 0, 50}}) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(c.minutes, exam::PanelMinutesLeft(1000 + c.left, 1000));
        EXPECT_EQ(c.bar, exam::PanelProgress(1000 + c.left, 1000));
    }
}

TEST(PanelSteps, HandInPromptsAndTheGridFollowTheSlots) {
    CTest paper;
    for (int state : {TESTTM_OPENED, TESTTM_OPENED, TESTTM_MARKED}) {
        auto slot = std::make_shared<CTestTM>();
        slot->m_nState = state;
        paper.m_arrTestTM.push_back(slot);
    }
    // The end time comes before the current time in the arguments. At 99 one second is left; at
    // 100 the time is up.
    EXPECT_TRUE(exam::PromptsFor(paper, 100, 99).time_left);
    EXPECT_FALSE(exam::PromptsFor(paper, 100, 100).time_left);
    EXPECT_TRUE(exam::PromptsFor(paper, 100, 100).unfinished);  // a marked slot
    paper.m_arrTestTM[2]->m_nState = TESTTM_OPENED;
    EXPECT_FALSE(exam::PromptsFor(paper, 100, 100).unfinished);
    // The mark is put back because the grid below expects the third cell in red.
    paper.m_arrTestTM[2]->m_nState = TESTTM_MARKED;

    // Cells by the real count: three slots, three cells in their colours.
    const std::string grid = exam::SelectGridPage(paper);
    // The label is padded to two digits, but the id is the plain slot number.
    EXPECT_TRUE(Has(grid, "background:green\" ID=\"1\">01</BUTTON>"));
    EXPECT_TRUE(Has(grid, "background:red\" ID=\"3\">03</BUTTON>"));
    EXPECT_FALSE(Has(grid, "ID=\"4\""));
    EXPECT_TRUE(Has(grid, "ID=\"btnSelectTM\">返回"));
    // 37 new slots on top of the three make 40. Their state is left as constructed, which the grid
    // shows in light grey.
    for (int i = 0; i < 37; ++i) {
        paper.m_arrTestTM.push_back(std::make_shared<CTestTM>());
    }
    const std::string full = exam::SelectGridPage(paper);
    EXPECT_TRUE(Has(full, "background:lightgray\" ID=\"40\">40</BUTTON></td></tr>"));
    std::size_t rows = 0;
    // Each search starts one character after the last match; starting at the match itself would
    // find it again and never end.
    for (std::size_t at = full.find("<tr height=30px>"); at != std::string::npos;
         at = full.find("<tr height=30px>", at + 1)) {
        ++rows;
    }
    EXPECT_EQ(4u, rows);
}
