// The exam panel's companions on the sample installation: the question chooser, the second
// panel that opens paper questions itself, and the two small popups.

#include <memory>

#include "app/CKM.h"
#include "app/CTest.h"
#include "app/CTestTM.h"
#include "engine/CFrameMgr.h"
#include "exam/ExamLock.h"
#include "exam/dialogroad/CTest3Dlg.h"
#include "exam/dialogroad/CTest4Dlg.h"
#include "exam/dialogroad/CTestInfoDlg.h"
#include "exam/dialogroad/CTestKSDlg.h"
#include "exam/dialogroad/CTestPlayDlg.h"
#include "exam/dialogroad/CTestSelDlg.h"
#include "platform/ui/Api.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "tests/practice/PracticeFixture.h"
#include "tests/practice/RecordingRoad.h"

namespace ui = plat::ui;

namespace {

// Runs the exam dialogs inside a live main window and watches them from outside, through the
// global frame manager, the visit table, the message texts and window state. LiveId gives the id
// of the open question, or 0 when none is open, and Press sends a button's command straight to a
// dialog. The open question is global state rather than the panel's own, so a test that opens one
// deletes s_pFrameMgr and clears s_pCurFrame with it before its dialogs go.
class PanelDialogs : public PracticeFixture {
protected:
    static int LiveId() { return Globals::s_pFrameMgr ? Globals::s_pFrameMgr->m_nID : 0; }
    int Visits() const {
        // A failed query gives -1, so a check such as visits + 1 == Visits() cannot pass when both
        // reads fail: it would compare 0 with -1.
        plat::db::Recordset rs =
            Globals::s_pConnection->Query("select count(*) as n from tb_op_tm");
        return rs.ok() && !rs.IsEOF() ? rs.Field("n").AsInt32() : -1;
    }
    static void Press(ui::Window& dlg, int id) {
        dlg.SendMessage(ui::WM_COMMAND, static_cast<ui::WPARAM>(id), 0);
    }
};

}  // namespace

TEST_F(PanelDialogs, TheChooserSendsThePanelToItsNumberWithinThePaper) {
    RunWindow([&](CVestroDlg& dlg) {
        // A paper of 20 slots, questions 1001 and 1004 in turn.
        const CTest& sample = *dlg.CurrentSubject()->m_arrTest[0];  // 1001, 1004, 3001, 1136
        CTest paper;
        paper.m_nTestID = 99;
        // Each slot is its own copy, so opening one leaves the state of the others and of the
        // sample paper alone. Slot number n sits at index n - 1: number 17 is index 16, which is
        // even and so holds 1001.
        for (int i = 0; i < 20; ++i) {
            paper.m_arrTestTM.push_back(std::make_shared<CTestTM>(*sample.m_arrTestTM[i % 2]));
        }
        RecordingRoad road;
        road.main = &dlg;
        CTestPlayDlg stage;
        stage.SetPaper(&paper);
        ASSERT_TRUE(stage.CreateDialog(&dlg));
        CTest4Dlg* panel = CTest4Dlg::Create(&road, &stage, &paper, true, &dlg);
        ASSERT_NE(nullptr, panel);
        // Numbers 1 and 17 both hold question 1001, so the id alone cannot show that the chooser
        // moved the panel. The title and the state of slot 17 are what prove it.
        panel->GotoQuestion(1);

        CTestSelDlg chooser(panel->GotoQuestionHook(), panel->SlotCount());
        ASSERT_TRUE(chooser.CreateDialog(panel));
        chooser.ShowWindow(ui::SW_SHOW);
        // A button's id is IDC_BACK plus its question number, which leaves IDC_BACK itself, the
        // zero, for 返回.
        Press(chooser, CTestSelDlg::IDC_BACK + 17);
        EXPECT_FALSE(chooser.IsWindowVisible());
        EXPECT_EQ("第17题", panel->GetWindowText());
        EXPECT_EQ(1001, LiveId());
        EXPECT_EQ(TESTTM_OPENED, paper.m_arrTestTM[16]->m_nState);

        // 返回 only closes; numbers above the paper are greyed and send nothing.
        const ui::Window* button_20 = chooser.GetDlgItem(CTestSelDlg::IDC_BACK + 20);
        const ui::Window* button_21 = chooser.GetDlgItem(CTestSelDlg::IDC_BACK + 21);
        ASSERT_TRUE(button_20 != nullptr && button_21 != nullptr);
        EXPECT_TRUE(button_20->IsWindowEnabled());
        EXPECT_FALSE(button_21->IsWindowEnabled());
        // The ids are 返回, the first number past the 20 slots and the last button of the grid. The
        // command is sent directly, so it reaches the dialog even for a greyed button, and the
        // dialog itself has to ignore the number. The int{} gives the list a single element type,
        // which its deduction needs.
        for (const int id : {int{CTestSelDlg::IDC_BACK}, CTestSelDlg::IDC_BACK + 21,
                             CTestSelDlg::IDC_BACK + CTestSelDlg::kButtons}) {
            chooser.ShowWindow(ui::SW_SHOW);
            Press(chooser, id);
            EXPECT_FALSE(chooser.IsWindowVisible());
            EXPECT_EQ(17, panel->CurrentNumber());
        }

        // The panel gone (handed in), a number only closes the chooser.
        panel->DestroyWindow();
        chooser.ShowWindow(ui::SW_SHOW);
        Press(chooser, CTestSelDlg::IDC_BACK + 3);
        EXPECT_FALSE(chooser.IsWindowVisible());
        // The question outlives the panel that opened it, so it is deleted by hand below, while
        // the stage is still there.
        EXPECT_EQ(1001, LiveId());
        delete Globals::s_pFrameMgr;
        Globals::s_pFrameMgr = nullptr;
        Globals::s_pCurFrame = nullptr;
    });
}

TEST_F(PanelDialogs, TheSecondPanelOpensPaperQuestionsWithHelpAndRecordsThoseItCloses) {
    RunWindow([&](CVestroDlg& dlg) {
        // Without paper nothing happens.
        CTest3Dlg* empty = CTest3Dlg::Create(nullptr, &dlg);
        ASSERT_NE(nullptr, empty);
        EXPECT_EQ(plat::RGB(0, 0, 0), empty->GetBackgroundColor());
        empty->LoadQuestion(1);
        empty->OnNext();
        empty->OnPrev();
        empty->OnRedo();
        EXPECT_EQ(0, LiveId());
        // Not even the messages for the first and last question appear, although a real paper
        // gives them below.
        EXPECT_TRUE(MessageTexts().empty());
        empty->DestroyWindow();

        CTest& paper = *dlg.CurrentSubject()->m_arrTest[0];  // 1001, 1004, 3001, 1136
        CTest3Dlg* second = CTest3Dlg::Create(&paper, &dlg);
        ASSERT_NE(nullptr, second);
        // Going back before anything was loaded counts as standing at the start: it reports the
        // first question and opens nothing.
        second->OnPrev();
        EXPECT_EQ("已经到第1题", MessageTexts().back());
        EXPECT_EQ(0, LiveId());
        second->LoadQuestion(1);
        ASSERT_EQ(1001, LiveId());
        EXPECT_EQ(0, Globals::s_pFrameMgr->m_bTest);  // with help, outside test mode
        EXPECT_EQ(TESTTM_OPENED, paper.m_arrTestTM[0]->m_nState);

        // Each move records the question it leaves.
        const int visits = Visits();
        // The count was taken with 1001 already open, so the one new row comes from leaving it.
        second->OnNext();
        EXPECT_EQ(1004, LiveId());
        EXPECT_EQ(visits + 1, Visits());
        // Redo leaves the question and opens it again. The id stays 1004, so only the extra visit
        // shows that anything happened.
        second->OnRedo();
        EXPECT_EQ(1004, LiveId());
        EXPECT_EQ(visits + 2, Visits());

        // The next stops at the last slot; a number outside the paper opens nothing.
        second->LoadQuestion(4);
        EXPECT_EQ(1136, LiveId());
        second->OnNext();
        EXPECT_EQ("已经到最后一题", MessageTexts().back());
        EXPECT_EQ(4, second->CurrentNumber());
        EXPECT_EQ(1136, LiveId());
        // 0 and 5 lie just outside the valid numbers 1 to 4. A refused number must also leave the
        // question already open in place.
        for (const int n : {0, 5}) {
            second->LoadQuestion(n);
            EXPECT_EQ(1136, LiveId());
        }
        delete Globals::s_pFrameMgr;  // before the panel its frames live in
        Globals::s_pFrameMgr = nullptr;
        Globals::s_pCurFrame = nullptr;
        second->DestroyWindow();
    });
}

TEST_F(PanelDialogs, TheInfoPopupHoldsAnEmptyPageAndTheBackPopupsButtonCancels) {
    CTestInfoDlg info;
    ASSERT_TRUE(info.CreateDialog(nullptr));
    // The template size is in dialog units, so it is mapped to pixels before it is compared with
    // the window.
    EXPECT_EQ(ui::DialogTemplate::MapDialogRect({0, 0, 259, 241}).Size(),
              info.GetWindowRect().Size());
    EXPECT_EQ("about:blank", info.GetCurrentUrl());
    info.DestroyWindow();

    CTestKSDlg back;
    // The handler has to be in place before DoModal, which does not return until the dialog ends.
    // It checks the address so that it answers this popup only.
    desk.on_modal_dialog([&](ui::Window& w) {
        if (&w == &back) {
            back.SendMessage(ui::WM_COMMAND, CTestKSDlg::IDC_BACK, 0);
        }
    });
    EXPECT_EQ(ui::IDCANCEL, back.DoModal());
}
