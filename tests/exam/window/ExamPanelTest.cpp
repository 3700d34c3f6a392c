// The dialog road's exam panel on the sample installation: its moves through the paper, its
// countdown, its hand-in with the prompts, once, also when the time runs out inside a box, and
// its input-method menu.

#include <algorithm>

#include "app/CKM.h"
#include "app/CTest.h"
#include "app/KeyboardLayouts.h"
#include "engine/CFrameMgr.h"
#include "exam/ExamLock.h"
#include "exam/dialogroad/CTest4Dlg.h"
#include "exam/dialogroad/CTestPlayDlg.h"
#include "platform/ui/Api.h"
#include "platform/ui/Messages.h"
#include "tests/practice/PracticeFixture.h"
#include "tests/practice/RecordingRoad.h"

namespace ui = plat::ui;

namespace {

class ExamPanel : public PracticeFixture {
protected:
    // Starts paper 1 on a stage with its panel, as the paper list's start does.
    void Run(const std::function<void(CVestroDlg&, CTestPlayDlg&, CTest4Dlg*&, CTest&)>& during) {
        // The windows are built in the order they depend on each other: the road needs its main
        // window and player, and the panel needs the stage and the paper. `during` gets the panel
        // by reference, so a test whose panel is gone can set the pointer to null.
        RunWindow([&](CVestroDlg& dlg) {
            CExerPlayDlg player(&road);
            road.main = &dlg;
            road.player = &player;
            ASSERT_TRUE(player.CreateDialog(&dlg));
            CTest& paper = *dlg.CurrentSubject()->m_arrTest[0];  // 1001, 1004, 3001, 1136
            CTestPlayDlg stage;
            stage.SetPaper(&paper);
            ASSERT_TRUE(stage.CreateDialog(&dlg));
            ASSERT_TRUE(exam::TakeExamLock());
            CTest4Dlg* panel = CTest4Dlg::Create(&road, &stage, &paper, true, &dlg);
            ASSERT_NE(nullptr, panel);
            // Kept because the panel may be destroyed inside `during`. Afterwards only the handle
            // may be asked whether the window still exists; the pointer may already dangle.
            const ui::Hwnd hwnd = panel->GetSafeHwnd();
            stage.SetShowPanel([&] { panel->ShowWindow(ui::SW_SHOW); });
            stage.LoadQuestion(1);
            during(dlg, stage, panel, paper);
            if (ui::IsWindow(hwnd)) {
                panel->DestroyWindow();
            }
            // The player is a local that ends with this block, and the frame globals would carry
            // the last question into the next run, so all of them are cleared.
            road.player = nullptr;
            delete Globals::s_pFrameMgr;
            Globals::s_pFrameMgr = nullptr;
            Globals::s_pCurFrame = nullptr;
        });
        // Stands outside the window's block because a failed ASSERT in there returns only from the
        // lambda; the lock is given back in that case too.
        exam::ReleaseExamLock();
    }
    // The query must name its result column n. A failed or empty query gives -1, which can't be
    // confused with a real count of 0.
    int Count(const std::string& sql) const {
        plat::db::Recordset rs = Globals::s_pConnection->Query(sql);
        return rs.ok() && !rs.IsEOF() ? rs.Field("n").AsInt32() : -1;
    }
    // The id of the question now open, or 0 when there is no frame manager.
    static int LiveId() { return Globals::s_pFrameMgr ? Globals::s_pFrameMgr->m_nID : 0; }

    RecordingRoad road;
};

}  // namespace

TEST_F(ExamPanel, MovesMarksAndTheCountdown) {
    Run([&](CVestroDlg&, CTestPlayDlg&, CTest4Dlg*& panel, CTest& paper) {
        panel->OnPrev();
        EXPECT_EQ("已经到第1题", MessageTexts().back());
        panel->OnNext();
        EXPECT_EQ("第2题", panel->GetWindowText());
        EXPECT_EQ(1004, LiveId());
        panel->OnMark();
        // Index 1 is question 2, the one OnNext moved to.
        EXPECT_EQ(TESTTM_MARKED, paper.m_arrTestTM[1]->m_nState);
        const int fav = Record(1004)->m_bFavorite;
        panel->OnFavorite();
        // The command toggles, so the test compares with the value before and does not depend on
        // what the sample data holds.
        EXPECT_NE(fav, Record(1004)->m_bFavorite);
        panel->GotoQuestion(4);
        // The paper has four questions, so moving on from the fourth is refused and the number
        // stays.
        panel->OnNext();
        EXPECT_EQ("已经到最后一题", MessageTexts().back());
        EXPECT_EQ(4, panel->CurrentNumber());

        struct Case {
            std::int64_t left;
            const char* text;
        };
        for (const Case& c : {Case{2941, "剩余50分钟"}, Case{59, "剩余1分钟"}}) {
            // The clock is set 5 seconds too early on purpose: after the advance below exactly
            // c.left seconds remain. 2941 seconds are 49 minutes and 1 second and show as 50
            // minutes.
            desk.clock().SetWallTime(panel->EndTime() - c.left - 5);  // the tick comes 5 s on
            desk.advance(5000);
            desk.pump();
            EXPECT_EQ(c.text, panel->LeftTimeText());
        }
    });
}

TEST_F(ExamPanel, HandInAsksThenScoresOnceAndFreesTheLock) {
    Run([&](CVestroDlg&, CTestPlayDlg&, CTest4Dlg*& panel, CTest& paper) {
        const std::size_t attempts = paper.m_arrRecord.size();
        // Answers are queued before the call, because OnEndExam returns only after its boxes are
        // closed. The No must leave the exam running with its lock held.
        desk.answer_message_box(ui::IDNO);
        panel->OnEndExam();
        EXPECT_TRUE(exam::ExamLockTaken());
        EXPECT_EQ("考试时间未到,您确定要交卷吗", MessageTexts().back());

        // Answered past the end of time: one attempt, and the panel hands in no second time.
        desk.answer_message_box(ui::IDYES);
        // The second box stays open for 3100 seconds, longer than the 3000 seconds of the exam, so
        // the end passes while the hand-in is under way.
        desk.answer_message_box(ui::IDYES, 3100 * 1000);
        panel->OnEndExam();
        // Gives a countdown that were still alive the time to tick again; a second hand-in would
        // show as a second attempt.
        desk.advance(10'000);
        desk.pump();
        EXPECT_EQ(attempts + 1, paper.m_arrRecord.size());
        EXPECT_FALSE(exam::ExamLockTaken());
        EXPECT_EQ(0, LiveId());
        EXPECT_EQ(1, Count("select count(*) as n from tb_op_tm where f_opid like 'test_%'"));
    });
}

TEST_F(ExamPanel, AResultPageThatCannotBeMadeLosesNoAttemptAndTheExamEnds) {
    Run([&](CVestroDlg& dlg, CTestPlayDlg& stage, CTest4Dlg*& panel, CTest& paper) {
        const std::size_t attempts = paper.m_arrRecord.size();
        const int results = Count("select count(*) as n from tb_st_test");
        ui::Window unmade;  // the result page's owner has no window: the page cannot be made
        road.main = &unmade;
        desk.answer_message_box(ui::IDYES);
        desk.answer_message_box(ui::IDYES);
        panel->OnEndExam();
        desk.pump();
        // Put back before the first ASSERT, which may leave the lambda early: `unmade` ends with
        // it, and the road must not keep its address.
        road.main = &dlg;

        ASSERT_EQ(attempts + 1, paper.m_arrRecord.size());
        // The attempt must be in the database as well as in the paper's own list, though no result
        // page was shown.
        EXPECT_EQ(results + 1, Count("select count(*) as n from tb_st_test"));
        EXPECT_EQ("成绩页无法显示。本次考试已记录，成绩" + std::to_string(paper.m_nScore) + "分。",
                  MessageTexts().back());
        EXPECT_FALSE(exam::ExamLockTaken());
        EXPECT_FALSE(stage.IsWindowVisible());
        EXPECT_NE(road.calls.end(), std::find(road.calls.begin(), road.calls.end(), "origin 1"));
    });
}

TEST_F(ExamPanel, TheCountdownEndingInsideABoxHandsInOnce) {
    // The time runs out while 考试时间未到... is open (the box is answered 10 s on, after the
    // panel's tick): the countdown hands in and the panel goes inside the box; the Yes that
    // follows hands in nothing more. Called directly and by a click on the button.
    for (const bool by_click : {false, true}) {
        SCOPED_TRACE(by_click);
        Run([&](CVestroDlg&, CTestPlayDlg&, CTest4Dlg*& panel, CTest& paper) {
            const std::size_t attempts = paper.m_arrRecord.size();
            // Counts are compared with their value before the hand-in, so rows left by the first
            // pass do not disturb the second.
            const int rows = Count("select count(*) as n from tb_op_test");
            const std::size_t boxes = desk.message_boxes().size();
            const ui::Hwnd hwnd = panel->GetSafeHwnd();
            // Two seconds remain and the box is answered after ten, so the end is passed by eight
            // seconds while the box is open.
            desk.clock().SetWallTime(panel->EndTime() - 2);
            desk.answer_message_box(ui::IDYES, 10'000);
            // This answer is for the time-out box, which opens while the first box is still
            // waiting.
            desk.answer_message_box(ui::IDOK);  // 考试结束时间已到...
            if (by_click) {
                // The click goes to a point on the desk, so the panel must be visible for its
                // button to receive it.
                panel->ShowWindow(ui::SW_SHOW);
                desk.click(
                    desk.rect(panel->GetDlgItem(CTest4Dlg::IDC_END)->GetSafeHwnd()).CenterPoint());
            } else {
                panel->OnEndExam();
            }
            desk.pump();
            EXPECT_FALSE(ui::IsWindow(hwnd));
            // The panel has gone with its window. Clearing the reference keeps the pointer from
            // being used again, and Run's own cleanup goes by the window handle.
            panel = nullptr;
            const std::vector<std::string> texts = MessageTexts();
            // Must hold before the two texts are read by index; exactly two new boxes also means
            // that the late Yes opened no further one.
            ASSERT_EQ(boxes + 2, texts.size());
            EXPECT_EQ("考试时间未到,您确定要交卷吗", texts[boxes]);
            EXPECT_EQ("考试结束时间已到，您不能再答题!", texts[boxes + 1]);
            EXPECT_EQ(attempts + 1, paper.m_arrRecord.size());
            EXPECT_FALSE(exam::ExamLockTaken());
            EXPECT_EQ(rows + 1, Count("select count(*) as n from tb_op_test"));
        });
    }
}

TEST_F(ExamPanel, TheInputMethodMenuListsThePreloadedLayoutsAndActivatesTheChosenOne) {
    Run([&](CVestroDlg&, CTestPlayDlg&, CTest4Dlg*& panel, CTest&) {
        KeyboardLayouts& layouts = panel->Layouts();
        // 2 has no name and is left out; 5 comes after the gap at 4 and is not read.
        layouts.preload = {{1, "00000804"}, {2, "0000040c"}, {3, "00000409"}, {5, "00000411"}};
        layouts.layout_text = {
            {"00000804", "中文(简体)"}, {"00000409", "美式键盘"}, {"00000411", "日语"}};
        // The layout behind menu id 3 refuses to be activated, which is the one case below that
        // must tell of a failure.
        layouts.refuses_activation = {"00000409"};
        struct Case {
            ui::UINT choice;  // 0: the menu is cancelled
            const char* active;
            bool failure_told;
        };
        for (const Case& c : {Case{0, "", false}, Case{3, "", true}, Case{1, "00000804", false}}) {
            SCOPED_TRACE(c.choice);
            const std::size_t boxes = desk.message_boxes().size();
            // Otherwise the layout activated by an earlier case could pass for the result of this
            // one.
            layouts.active.clear();
            desk.answer_menu(c.choice);
            // SendMessage returns only after the command is handled, so the menu and its outcome
            // can be read right away.
            panel->SendMessage(ui::WM_COMMAND, CTest4Dlg::IDC_IME, 0);
            const auto& items = desk.menus().back().request.menu.Items();
            ASSERT_EQ(2u, items.size());
            EXPECT_EQ(1u, items[0].id);
            EXPECT_EQ("中文(简体)", items[0].text);
            // The ids are the preload numbers and not the positions in the menu: with 2 left out,
            // the second item keeps 3, and choosing 3 leads to 00000409.
            EXPECT_EQ(3u, items[1].id);
            EXPECT_EQ("美式键盘", items[1].text);
            EXPECT_EQ(c.active, layouts.active);
            // A cancelled menu changes nothing and says nothing; only the refused activation adds
            // a box.
            EXPECT_EQ(c.failure_told ? boxes + 1 : boxes, desk.message_boxes().size());
            if (c.failure_told) {
                EXPECT_EQ("输入法切换失败!", MessageTexts().back());
            }
        }
    });
}
