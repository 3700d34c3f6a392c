// The dialog road's exam result page on the sample installation: the attempt it records, its
// rows, the practice of the questions not done and the way back to the hall.

#include <algorithm>
#include <filesystem>

#include "app/CKM.h"
#include "app/CTest.h"
#include "exam/dialogroad/CTest5Dlg.h"
#include "tests/practice/PracticeFixture.h"
#include "tests/practice/RecordingRoad.h"

namespace {

// Builds the dialog road's result page for a half-finished paper and checks what it stores and
// where its buttons lead. Run sets up the main window, the player and the page, passes them to a
// test body and then clears what they left in the globals. The attempt is already recorded when
// the body starts, so tests read the database, the paper and the page first and click afterwards.
// Clicks reach a RecordingRoad, whose list of calls shows the way taken. The review lock is a
// global flag that the tests set and clear themselves.
class ExamResult : public PracticeFixture {
protected:
    // The query has to name its value n. A failed query or an empty result gives -1, which cannot
    // be mistaken for a count of 0.
    int Count(const std::string& sql) const {
        plat::db::Recordset rs = Globals::s_pConnection->Query(sql);
        return rs.ok() && !rs.IsEOF() ? rs.Field("n").AsInt32() : -1;
    }
    // Hands paper 1 in with 1004 done, 100 s after its start, on a result page.
    void Run(const std::function<void(CVestroDlg&, CExerPlayDlg&, CTest5Dlg&, CTest&)>& during) {
        RunWindow([&](CVestroDlg& dlg) {
            CExerPlayDlg player(&road);
            road.main = &dlg;
            road.player = &player;
            ASSERT_TRUE(player.CreateDialog(&dlg));
            CTest& paper = *dlg.CurrentSubject()->m_arrTest[0];
            // Every slot with a record is set, not just 1004, so no done flag from an earlier run
            // survives. With one of four questions done, the paper scores 25 and has three wrong
            // ones.
            for (const auto& slot : paper.m_arrTestTM) {
                if (slot->m_pTM != nullptr) {
                    slot->m_pTM->m_bDoneInTest = slot->m_nTMID == 1004 ? 1 : 0;
                }
            }
            paper.m_tStart = Globals::Clock().WallTime() - 100;
            paper.m_tEnd = Globals::Clock().WallTime();
            CTest5Dlg result(&road);
            result.SetPaper(&paper);
            ASSERT_TRUE(result.CreateDialog(&dlg));
            during(dlg, player, result, paper);
            if (road.panel != nullptr) {
                road.panel->DestroyWindow();
            }
            // The player is a local of this lambda while the road belongs to the fixture, so the
            // pointer must go before the player does.
            road.player = nullptr;
            // The frame manager is held by a raw global. Deleting it and clearing both pointers
            // keeps the next Run from starting with this one's live question; when none is open,
            // the delete of null does nothing.
            delete Globals::s_pFrameMgr;
            Globals::s_pFrameMgr = nullptr;
            Globals::s_pCurFrame = nullptr;
        });
    }
    bool Called(const std::string& call) const {
        return std::find(road.calls.begin(), road.calls.end(), call) != road.calls.end();
    }

    // It lives as long as the test, so the calls of several Run passes collect in one list. Called
    // searches all of it, while calls.back() is the latest step only.
    RecordingRoad road;
};

}  // namespace

TEST_F(ExamResult, TheAttemptIsRecordedAndTheNotDoneQuestionsPractised) {
    const int results = Count("select count(*) as n from tb_st_test");
    Run([&](CVestroDlg&, CExerPlayDlg& player, CTest5Dlg& result, CTest& paper) {
        EXPECT_EQ(".testresult.htm", PageFile(result));
        EXPECT_EQ(25, paper.m_nScore);
        EXPECT_EQ(100, paper.m_nTimeUsed);
        ASSERT_EQ(1u, paper.m_arrRecord.size());
        EXPECT_EQ(3u, paper.m_arrRecord[0]->m_arrWrongTMID.size());
        EXPECT_EQ(results + 1, Count("select count(*) as n from tb_st_test"));
        EXPECT_EQ(3, Count("select count(*) as n from tb_testerror where f_lastchange = " +
                           std::to_string(paper.m_arrRecord[0]->m_nLastChange)));
        EXPECT_EQ(1, Count("select count(*) as n from tb_op_test where f_kmid = 1000 and "
                           "f_opid like 'test%'"));
        EXPECT_TRUE(PageText(".testresult.htm").find(">25 分<") != std::string::npos);

        // The review starts only when the lock is free. The click then takes it, so the flag is
        // cleared again at the end, because a static outlives the test.
        Globals::s_bReviewRunning = false;
        EXPECT_TRUE(Click(result, "ButtonReview"));
        EXPECT_FALSE(result.IsWindow());
        EXPECT_EQ(3u, player.m_arrTM.size());
        EXPECT_EQ(roadkit::ORIGIN_EXAMHALL, player.m_nOrigin);
        EXPECT_TRUE(Globals::s_bReviewRunning);
        EXPECT_TRUE(Called("only player"));
        Globals::s_bReviewRunning = false;
    });
}

TEST_F(ExamResult, ExitGoesToTheHallAndAnUnwritablePageLosesNoResult) {
    Run([&](CVestroDlg&, CExerPlayDlg&, CTest5Dlg& result, CTest&) {
        EXPECT_TRUE(Click(result, "ButtonExit"));
        EXPECT_FALSE(result.IsWindow());
        EXPECT_TRUE(Called("origin 1"));
    });
    // The first Run has left a plain file at this path. It must be removed before a folder can
    // take the name, and the folder then makes writing the page fail.
    const std::filesystem::path page = home / "resource" / ".testresult.htm";
    std::filesystem::remove(page);
    std::filesystem::create_directories(page);  // a folder where the page goes
    Run([&](CVestroDlg&, CExerPlayDlg&, CTest5Dlg&, CTest& paper) {
        const auto texts = MessageTexts();
        EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "文件创建失败!"));
        EXPECT_EQ(25, paper.m_nScore);
        EXPECT_FALSE(paper.m_arrRecord.empty());
    });
}

TEST_F(ExamResult, TheReviewRunsUnderTheReviewLockAndLeadsBackToTheHallAndUnitStudy) {
    // A practice holds the lock: the result page closes and nothing else happens.
    Run([&](CVestroDlg&, CExerPlayDlg& player, CTest5Dlg& result, CTest&) {
        Globals::s_bReviewRunning = true;
        // Taken after the lock is set and before the click, so an unchanged size means that the
        // road was not called.
        const std::size_t calls = road.calls.size();
        EXPECT_TRUE(Click(result, "ButtonReview"));
        EXPECT_FALSE(result.IsWindow());
        EXPECT_EQ(calls, road.calls.size());
        EXPECT_TRUE(player.m_arrTM.empty());
        EXPECT_EQ(nullptr, road.panel);
        EXPECT_TRUE(Globals::s_bReviewRunning);
        Globals::s_bReviewRunning = false;
    });
    // The player's stop leads to the hall (origin 1), the panel's 返回 to unit study (origin 0);
    // each gives the lock back.
    Run([&](CVestroDlg&, CExerPlayDlg& player, CTest5Dlg& result, CTest&) {
        EXPECT_TRUE(Click(result, "ButtonReview"));
        ASSERT_NE(nullptr, road.panel);
        EXPECT_EQ(roadkit::ORIGIN_EXAMHALL, player.m_nOrigin);
        EXPECT_EQ(roadkit::ORIGIN_UNITSTUDY, road.panel->m_nOrigin);
        player.OnButtonStop();
        EXPECT_EQ("origin 1", road.calls.back());
        EXPECT_FALSE(Globals::s_bReviewRunning);

        // The player's stop has just released the lock. It is set again by hand to show that the
        // panel's return releases it too.
        Globals::s_bReviewRunning = true;
        road.panel->OnReturn();
        EXPECT_TRUE(Called("origin 0"));
        EXPECT_FALSE(Globals::s_bReviewRunning);
    });
}
