// The dialog road's exam handlers run without the windows they work with (no road, page, panel,
// stage or paper): none crashes, each skips its step, and no lock is left taken.

#include <functional>
#include <string>

#include "app/CKM.h"
#include "app/CTest.h"
#include "engine/CFrameMgr.h"
#include "engine/QuestionMessages.h"
#include "exam/ExamLock.h"
#include "exam/dialogroad/CTest3Dlg.h"
#include "exam/dialogroad/CTest4Dlg.h"
#include "exam/dialogroad/CTest5Dlg.h"
#include "exam/dialogroad/CTestPlayDlg.h"
#include "exam/dialogroad/CTestSelDlg.h"
#include "platform/ui/Api.h"
#include "platform/ui/Messages.h"
#include "tests/practice/PracticeFixture.h"
#include "tests/practice/RecordingRoad.h"

namespace ui = plat::ui;

namespace {

// The fixture adds helpers to read the review flag, close leftover result pages and press buttons.
// The one test runs a table of cases inside a live main dialog, each giving a window null or
// absent partners, and after each case checks that the exam lock, the review flag and the global
// frame manager are all clear.
class MissingWindows : public PracticeFixture {
protected:
    // Reads the flag under its own mutex; the guard ends with the function, so the caller gets a
    // snapshot and holds nothing.
    static bool ReviewLockTaken() {
        std::lock_guard lock(Globals::s_csReview);
        return Globals::s_bReviewRunning;
    }
    // Every result page still there goes (each frees itself with its window).
    void CloseResultPages() {
        for (const ui::Hwnd h : desk.z_order()) {
            // The cast gives null for a window of another type, so only result pages are
            // destroyed.
            if (auto* page = dynamic_cast<CTest5Dlg*>(ui::Window::FromHandle(h))) {
                page->DestroyWindow();
            }
        }
    }
    // SendMessage returns after the handler has run, so its effects can be checked on the next
    // line. The zero high word of WPARAM is the code of a plain button click.
    static void Press(ui::Window& w, int id) {
        w.SendMessage(ui::WM_COMMAND, static_cast<ui::WPARAM>(id), 0);
    }
};

}  // namespace

TEST_F(MissingWindows, EveryHandlerSkipsWhatIsMissingAndLeavesNoLockTaken) {
    RunWindow([&](CVestroDlg& dlg) {
        CTest& paper = *dlg.CurrentSubject()->m_arrTest[0];
        struct Case {
            const char* what;
            bool in_exam;  // the exam lock is taken before, as by an exam's start
            std::function<void()> run;
        };
        // The cases run in this order and share `paper` and `dlg` by reference, so what one does
        // to the paper is seen by the next.
        const Case cases[] = {
            {"panel without paper, stage or road: every button, then the time runs out", true,
             [&] {
                 for (const bool help : {true, false}) {
                     CTest4Dlg* panel = CTest4Dlg::Create(nullptr, nullptr, nullptr, help, &dlg);
                     ASSERT_NE(nullptr, panel);
                     // IDC_END is among these ids, yet the panel is used again below: without a
                     // paper, pressing it must not destroy the panel.
                     for (const int id :
                          {CTest4Dlg::IDC_PREV, CTest4Dlg::IDC_NEXT, CTest4Dlg::IDC_REDO,
                           CTest4Dlg::IDC_MARK, CTest4Dlg::IDC_SELECT, CTest4Dlg::IDC_END,
                           CTest4Dlg::IDC_HINT, CTest4Dlg::IDC_SLIDE, CTest4Dlg::IDC_FAVORITE,
                           CTest4Dlg::IDC_IME}) {
                         Press(*panel, id);
                     }
                     panel->GotoQuestion(1);
                     EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
                     // The handle is kept because the panel may be freed with its window; IsWindow
                     // can then be asked without touching the object.
                     const ui::Hwnd hwnd = panel->GetSafeHwnd();
                     // The wall clock must be past the end time before the desk advances, so that
                     // whatever runs during the advance already finds the time over.
                     desk.clock().SetWallTime(panel->EndTime() + 1);
                     desk.advance(5000);
                     desk.pump();
                     EXPECT_FALSE(ui::IsWindow(hwnd));
                     exam::TakeExamLock();  // for the second pass
                 }
                 // The lock is taken again at the end of both passes, so after the second one it
                 // is still held and has to be given back before the loop's check.
                 exam::ReleaseExamLock();
             }},
            {"panel with paper, without stage and road: the hand-in", true,
             [&] {
                 CTest4Dlg* panel = CTest4Dlg::Create(nullptr, nullptr, &paper, true, &dlg);
                 ASSERT_NE(nullptr, panel);
                 const ui::Hwnd hwnd = panel->GetSafeHwnd();
                 // Both answers must be queued before the press, because the hand-in runs inside
                 // it and its message boxes need them there.
                 desk.answer_message_box(ui::IDYES);
                 desk.answer_message_box(ui::IDYES);
                 Press(*panel, CTest4Dlg::IDC_END);
                 desk.pump();
                 EXPECT_FALSE(ui::IsWindow(hwnd));
                 CloseResultPages();
             }},
            {"stage without paper or panel: every message", false,
             [&] {
                 CTestPlayDlg stage;
                 ASSERT_TRUE(stage.CreateDialog(&dlg));
                 // Each entry is message, WPARAM, LPARAM; the first tuple fixes the type of the
                 // brace lists after it. Question numbers count from 1, so 0 lies below the range.
                 for (const auto& [message, w, l] : {std::tuple{WM_LOAD_QUESTION, 1, 0},
                                                     {WM_LOAD_QUESTION, 0, 1},
                                                     {WM_LOAD_QUESTION, 1000, 0},
                                                     {WM_QUESTION_DONE, 0, 1},
                                                     {WM_GOTO_FRAME, 0, 0},
                                                     {WM_GOTO_FRAME, 2, 0},
                                                     {WM_SET_FOCUS_TEXT, 0, 0},
                                                     {WM_SHOW_CLICK_CIRCLE, 0, 0},
                                                     {WM_CLOSE_CLICK_CIRCLE, 0, 0}}) {
                     stage.SendMessage(message, static_cast<ui::WPARAM>(w),
                                       static_cast<ui::LPARAM>(l));
                 }
                 EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
             }},
            {"stage without panel: the demonstration's end reloads the question", false,
             [&] {
                 CTestPlayDlg stage;
                 // The paper is set before LoadQuestion, which needs it to find the question.
                 stage.SetPaper(&paper);
                 ASSERT_TRUE(stage.CreateDialog(&dlg));
                 stage.LoadQuestion(2);
                 stage.SendMessage(WM_QUESTION_DONE, 0, 1);
                 ASSERT_NE(nullptr, Globals::s_pFrameMgr);
                 // Number 2 is index 1 of the paper's array, so the frame manager must hold that
                 // question's id after the reload.
                 EXPECT_EQ(paper.m_arrTestTM[1]->m_nTMID, Globals::s_pFrameMgr->m_nID);
                 stage.SendMessage(WM_LOAD_QUESTION, 1000, 0);
             }},
            {"result page without road: review and exit", false,
             [&] {
                 for (const bool review : {true, false}) {
                     CTest5Dlg* result = CTest5Dlg::Open(nullptr, &paper, &dlg);
                     ASSERT_NE(nullptr, result);
                     // Either handler may end the page, so `result` is not used afterwards and
                     // each pass opens a new page.
                     review ? result->OnButtonReview() : result->OnButtonExit();
                     desk.pump();
                 }
             }},
            {"result page whose road has no player: review", false,
             [&] {
                 RecordingRoad road;
                 road.main = &dlg;
                 CTest5Dlg* result = CTest5Dlg::Open(&road, &paper, &dlg);
                 ASSERT_NE(nullptr, result);
                 result->OnButtonReview();
                 // The page was given the address of the local road, so pending messages are
                 // handled while the road still exists.
                 desk.pump();
                 EXPECT_EQ(nullptr, road.panel);
             }},
            {"chooser without panel: a number and 返回", false,
             [&] {
                 CTestSelDlg chooser;
                 ASSERT_TRUE(chooser.CreateDialog(&dlg));
                 // The id after IDC_BACK stands for a number button. Returning is pressed last,
                 // since it must leave the chooser hidden.
                 Press(chooser, CTestSelDlg::IDC_BACK + 1);
                 Press(chooser, CTestSelDlg::IDC_BACK);
                 EXPECT_FALSE(chooser.IsWindowVisible());
             }},
            {"second panel without paper: every operation", false,
             [&] {
                 CTest3Dlg* second = CTest3Dlg::Create(nullptr, &dlg);
                 ASSERT_NE(nullptr, second);
                 second->LoadQuestion(1);
                 second->OnNext();
                 second->OnPrev();
                 second->OnRedo();
                 EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
                 // None of the operations closes this panel, so the case destroys it itself.
                 second->DestroyWindow();
             }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (c.in_exam) {
                // Taking the lock fails if it is already held, so this also stops the test when an
                // earlier case left it taken.
                ASSERT_TRUE(exam::TakeExamLock());
            }
            // A failed ASSERT inside a case returns only from that case's lambda, so the checks
            // below still run.
            c.run();
            EXPECT_FALSE(exam::ExamLockTaken());
            EXPECT_FALSE(ReviewLockTaken());
            EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
        }
    });
}
