// The exam screen on a host of its own: a paper's start after its loading page.

#include <gtest/gtest.h>

#include <memory>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CTestTM.h"
#include "app/MainWindowIds.h"
#include "exam/ExamScreen.h"
#include "tests/support/FakeScreenHost.h"
#include "tests/support/ScreenSeams.h"

TEST(ExamScreen, ThePaperStartsAtTheEleventhLoadingTickWithItsQuestionsAsTheList) {
    CTM first;
    CTM second;
    first.m_bDoneInTest = 1;
    second.m_bDoneInTest = 1;
    CTest paper;
    for (CTM* tm : {&first, static_cast<CTM*>(nullptr), &second}) {
        auto slot = std::make_shared<CTestTM>();
        slot->m_pTM = tm;  // the middle slot is a real task: no question of the catalogue
        paper.m_arrTestTM.push_back(slot);
    }
    paper.m_arrTestTM.push_back(nullptr);

    test_support::FakeScreenHost host;
    CTM stale;
    host.m_arrTM = {&stale};
    ExamScreen exam(host);
    ExamScreenSeam::SetPaper(exam, &paper);

    EXPECT_FALSE(exam.OnScreenTimer(IDT_DEMO_STEP));  // not the exam's
    for (int tick = 1; tick <= 10; ++tick) {
        ASSERT_TRUE(exam.OnScreenTimer(IDT_TEST_LOADING));
    }
    EXPECT_FALSE(exam.InExam());
    EXPECT_TRUE(host.moved_to.empty());

    ASSERT_TRUE(exam.OnScreenTimer(IDT_TEST_LOADING));
    EXPECT_TRUE(exam.InExam());
    EXPECT_EQ((std::vector<CTM*>{&first, &second}), host.m_arrTM);
    EXPECT_EQ(0, first.m_bDoneInTest);
    EXPECT_EQ(0, second.m_bDoneInTest);
    EXPECT_EQ(std::vector<plat::ui::UINT>{IDT_TEST_LOADING}, host.stopped_timers);
    EXPECT_EQ(std::vector<int>{1}, host.moved_to);
}
