// The demonstration's overlays on the real main window: the fake pointer and the click ripple
// appear over the question's frame where the player says, go with the frame change, and Esc on
// the pointer stops the demonstration and writes the practice page again.

#include "engine/CFrame.h"
#include "engine/CTransCycleWnd.h"
#include "engine/CTransMouseWnd.h"
#include "engine/QuestionMessages.h"
#include "platform/ui/Api.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/practice/PracticeFixture.h"
#include "tests/support/ScreenSeams.h"

namespace {

namespace ui = plat::ui;

// Checks the demonstration's overlay windows by sending the main window the messages that show,
// move and close them, then reading dlg.m_demoOverlays, the Globals state and the written page
// file. Open must come first in a test that needs a question, since it sets the current frame and
// the demonstration flag that the later steps rely on. An overlay that is gone reads as a null
// pointer, so the tests compare pointers both to see that a window is reused and that it has
// closed. The typed-text test stands apart: it needs only a focused edit on the main window.
class DemoOverlays : public PracticeFixture {
protected:
    // The flag is set before ShowExerPlay because the page text depends on it: written with the
    // flag at 1, it carries the stop button that PageShowsStopButton looks for. The ASSERT leaves
    // only this helper, so the calling test goes on after a failure here.
    void Open(CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        dlg.SetViewMode(VIEW_UNITSTUDY);
        dlg.GotoQuestion(2);
        ASSERT_NE(nullptr, Globals::s_pCurFrame);
        Globals::s_bDemoRunning = 1;
        dlg.ShowExerPlay();
    }
    bool PageShowsStopButton() const {
        return PageText(".exerplay.htm").find("images/btn_stopslide") != std::string::npos;
    }
};

TEST_F(DemoOverlays, ThePointerAppearsMovesAndGoesWithTheFrameChange) {
    RunWindow([&](CVestroDlg& dlg) {
        Open(dlg);
        const int frame = Globals::s_pFrameMgr->m_nCurFrame;
        // The two parameters are the screen x and y of the pointer's top-left corner. The first
        // such message also creates the window.
        dlg.SendMessage(WM_MOVE_FAKE_CURSOR, 200, 210);
        CTransMouseWnd* pointer = dlg.m_demoOverlays.FakeCursor();
        ASSERT_NE(nullptr, pointer);
        EXPECT_STREQ("FakePointer", pointer->ClassName());
        EXPECT_TRUE(pointer->IsWindowVisible());
        EXPECT_EQ((plat::Point{200, 210}), pointer->GetWindowRect().TopLeft());

        dlg.SendMessage(WM_MOVE_FAKE_CURSOR, 320, 330);  // the same window moves
        EXPECT_EQ(pointer, dlg.m_demoOverlays.FakeCursor());
        EXPECT_EQ((plat::Point{320, 330}), pointer->GetWindowRect().TopLeft());

        dlg.SendMessage(WM_GOTO_FRAME, 0, 0);  // the next frame, without the pointer
        EXPECT_EQ(nullptr, dlg.m_demoOverlays.FakeCursor());
        EXPECT_EQ(frame + 1, Globals::s_pFrameMgr->m_nCurFrame);
        dlg.SendMessage(WM_CLOSE_FAKE_CURSOR);  // nothing left to close
    });
}

TEST_F(DemoOverlays, TheRippleShowsOverTheFrameAtTheClickAndCloses) {
    RunWindow([&](CVestroDlg& dlg) {
        Open(dlg);
        CFrame* frame = Globals::s_pCurFrame;
        plat::Point at{40, 50};
        frame->ClientToScreen(&at);
        // The point travels packed in one number, x * 10000 + y, so x = 340 and y = 250 go as
        // 3400250. This can be split again only while y lies from 0 to 9999. The last parameter is
        // the radius.
        dlg.SendMessage(WM_SHOW_CLICK_CIRCLE, static_cast<ui::WPARAM>(at.x * 10000 + at.y), 5);
        CTransCycleWnd* ripple = dlg.m_demoOverlays.ClickCircle();
        ASSERT_NE(nullptr, ripple);
        EXPECT_EQ(frame, ripple->GetParent());
        EXPECT_EQ(at, ripple->GetWindowRect().CenterPoint());
        dlg.SendMessage(WM_SHOW_CLICK_CIRCLE, static_cast<ui::WPARAM>(at.x * 10000 + at.y), 12);
        EXPECT_EQ(ripple, dlg.m_demoOverlays.ClickCircle());
        EXPECT_EQ(12, ripple->Radius());
        dlg.SendMessage(WM_CLOSE_CLICK_CIRCLE);
        EXPECT_EQ(nullptr, dlg.m_demoOverlays.ClickCircle());
    });
}

TEST_F(DemoOverlays, EscOnThePointerStopsTheDemonstrationAndWritesThePageAgain) {
    RunWindow([&](CVestroDlg& dlg) {
        Open(dlg);
        ASSERT_TRUE(PageShowsStopButton());
        dlg.SendMessage(WM_MOVE_FAKE_CURSOR, 200, 210);
        ASSERT_NE(nullptr, dlg.m_demoOverlays.FakeCursor());
        // A key goes to the focused window, so without this Esc would not reach the pointer.
        ui::SetFocus(dlg.m_demoOverlays.FakeCursor()->GetSafeHwnd());
        desk.key(ui::VK_ESCAPE);
        desk.pump();
        EXPECT_EQ(0, Globals::s_bDemoRunning);
        EXPECT_FALSE(PageShowsStopButton());

        // In an exam Esc stops the demonstration and writes no page.
        Globals::s_bDemoRunning = 1;
        dlg.ShowExerPlay();
        // Set after ShowExerPlay has written the stop button: the button still being there after
        // Esc then shows that the page was not written again.
        ExamScreenSeam::SetInExam(dlg.Exam(), true);
        ui::SetFocus(dlg.m_demoOverlays.FakeCursor()->GetSafeHwnd());
        desk.key(ui::VK_ESCAPE);
        desk.pump();
        ExamScreenSeam::SetInExam(dlg.Exam(), false);
        EXPECT_EQ(0, Globals::s_bDemoRunning);
        EXPECT_TRUE(PageShowsStopButton());
    });
}

TEST_F(DemoOverlays, TypedTextReachesTheFocusedEditWhole) {
    RunWindow([&](CVestroDlg& dlg) {
        ui::Edit edit;
        ASSERT_TRUE(edit.Create(&dlg, ui::WS_CHILD | ui::WS_VISIBLE, plat::Rect{0, 0, 100, 20}));
        ui::SetFocus(edit.GetSafeHwnd());
        // The message owns its text, as the player posts it.
        dlg.PostMessage(WM_SET_FOCUS_TEXT,
                        reinterpret_cast<ui::WPARAM>(new std::string("页面设置")), 0);
        // PostMessage only queues the text, so the edit receives it during this pump.
        desk.pump();
        EXPECT_EQ("页面设置", edit.GetWindowText());
    });
}

}  // namespace
