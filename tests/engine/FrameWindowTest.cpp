// The frame window: mouse modes on the manual clock, keys, attached windows, painting.

#include "engine/CFigure.h"
#include "engine/CurrentQuestion.h"
#include "engine/QuestionMessages.h"
#include "platform/ui/Api.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/engine/EngineFixture.h"

using FrameWindow = EngineFixture;

namespace {

// A screen point: with the frame opened at (0, 36) it falls on (600, 464) in the frame, so a press
// there is logged but does not move to the next frame.
const plat::Point kBeside{600, 500};  // on frame 1, away from its hot spot

}  // namespace

TEST_F(FrameWindow, ClicksAndDoubleClicksCallTheSlotsInOrder) {
    TestQuestion* q = Open(1001);
    q->GotoFrame(1);
    desk.click(kBeside);
    EXPECT_EQ(q->calls, std::vector<std::string>({"down", "up"}));
    q->calls.clear();
    // Long enough for the earlier click to be forgotten; otherwise the next press could pair with
    // it as a double click.
    desk.advance(1000);
    desk.dblclick(kBeside);
    EXPECT_EQ(q->calls, std::vector<std::string>({"down", "up", "dbl", "up"}));
}

TEST_F(FrameWindow, DoubleClickModeDefersTheSingleClickPastTheDoubleClickTime) {
    TestQuestion* q = Open(1001);
    q->GotoFrame(1);
    Frame(1)->m_bDblClkMode = 1;
    desk.click(kBeside);
    EXPECT_EQ(q->calls, std::vector<std::string>({"up"}));
    // The delayed press is due 20 ms after the double-click time: at + 19 it is still waiting, and
    // one further millisecond releases it.
    desk.advance(plat::ui::GetDoubleClickTime() + 19);
    EXPECT_EQ(q->calls, std::vector<std::string>({"up"}));
    desk.advance(1);
    EXPECT_EQ(q->calls, std::vector<std::string>({"up", "down"}));
    desk.advance(2000);
    EXPECT_EQ(q->calls.size(), 2u);  // once only

    q->calls.clear();
    desk.dblclick(kBeside);
    desk.advance(2000);
    // The second press cancels the waiting single click, so no "down" follows even after 2000 ms.
    EXPECT_EQ(q->calls, std::vector<std::string>({"up", "dbl", "up"}));
}

TEST_F(FrameWindow, ClickCountModeCallsBackWhenEnoughClicksComeInTime) {
    TestQuestion* q = Open(1001);
    q->GotoFrame(1);
    CFrame* f = Frame(1);
    int counted = 0;
    f->m_pfnOnClickCount = [&counted](CFrame*) { ++counted; };
    f->m_bClickCountMode = 1;
    f->m_nClickWindow = 1000;
    f->m_nClicksNeeded = 3;
    for (int i = 0; i < 3; ++i) {
        desk.click({kBeside.x + 10 * i, kBeside.y});  // apart: no double clicks
        desk.advance(100);
    }
    EXPECT_EQ(counted, 1);
    desk.click(kBeside);
    desk.advance(1000);  // the window closes with one click
    desk.click(kBeside);
    // Still 1: the lone click lapsed with its window, so the click after it starts again from one.
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(std::count(q->calls.begin(), q->calls.end(), "down"), 0);
}

TEST_F(FrameWindow, AKeyReachesTheQuestionOnceAndEnterOrEscNeverCloseTheFrame) {
    TestQuestion* q = Open(1001);
    q->GotoFrame(1);
    CFrame* f = Frame(1);
    // A skinned child on the frame, as a simulated menu panel is.
    CBkDialog* panel = NewQuestionWnd<CBkDialog>();
    ASSERT_TRUE(panel->CreateDialog(f));
    panel->ShowWindow(plat::ui::SW_SHOW);
    for (plat::ui::Hwnd focus : {f->GetSafeHwnd(), panel->GetSafeHwnd()}) {
        q->keys.clear();
        plat::ui::SetFocus(focus);
        desk.key('A');
        desk.key(plat::ui::VK_RETURN);
        desk.key(plat::ui::VK_ESCAPE);
        desk.key(plat::ui::VK_F4, plat::ui::MOD_ALT);
        // The exact list also catches a key delivered twice, once by the focused child and once by
        // the frame. Alt+F4 arrives as two codes, so four strokes give five entries.
        EXPECT_EQ(q->keys, std::vector<int>({'A', plat::ui::VK_RETURN, plat::ui::VK_ESCAPE,
                                             plat::ui::VK_MENU, plat::ui::VK_F4}));
        EXPECT_TRUE(f->IsWindowVisible());
        EXPECT_TRUE(panel->IsWindowVisible());
    }
}

TEST_F(FrameWindow, AttachedWindowsFollowTheFrame) {
    TestQuestion* q = Open(1001);
    q->GotoFrame(1);
    CFrame* f = Frame(1);
    auto* popup = q->NewWnd<plat::ui::Window>();
    ASSERT_TRUE(popup->Create(owner.get(), plat::ui::WS_POPUP, {0, 0, 50, 20}));
    auto* child = q->NewWnd<plat::ui::Window>();
    ASSERT_TRUE(child->Create(f, plat::ui::WS_CHILD, {0, 0, 30, 10}));
    f->AttachPopup(popup, 15, 25);
    f->AttachChild(child, 27, 29);
    f->PlaceAttached();
    // The popup is placed in screen coordinates, the frame's corner plus its offset: 0 + 15 = 15
    // and 36 + 25 = 61. The child is measured in the frame's coordinates, so it remains at (27,
    // 29) when the owner moves.
    EXPECT_EQ(popup->GetWindowRect(), plat::Rect(15, 61, 65, 81));
    EXPECT_EQ(child->GetRect(), plat::Rect(27, 29, 57, 39));
    owner->SetWindowPos(plat::ui::ZOrder::Top, 100, 50, 0, 0, plat::ui::SWP_NOSIZE);
    q->PlaceAttached(100, 50);
    // The owner's new corner adds 100 and 50: 15 + 100 = 115 and 61 + 50 = 111.
    EXPECT_EQ(popup->GetWindowRect(), plat::Rect(115, 111, 165, 131));
    EXPECT_EQ(child->GetRect(), plat::Rect(27, 29, 57, 39));
}

TEST_F(FrameWindow, FiguresAreDrawnOnlyWhileTheBlinkIsOn) {
    TestQuestion* q = Open(1001);
    q->GotoFrame(1);
    CFrame* f = Frame(1);
    const plat::Rect r = f->m_arrFigures.at(0)->m_rcRect;
    // Paints what is pending, then samples one pixel inside the figure's left edge at mid height,
    // where its outline would show.
    auto edge = [&] {
        f->UpdateWindow();
        return f->Surface().GetPixelColor(r.left + 1, (r.top + r.bottom) / 2);
    };
    f->Invalidate();
    const plat::Color plain = edge();
    EXPECT_NE(plain, plat::RGB(255, 0, 0));
    // Called by hand, the timer handler flips the blink state without the clock: the first call
    // turns the figure on, the second off.
    f->OnTimer(IDT_FRAME_BLINK);
    EXPECT_EQ(edge(), plat::RGB(255, 0, 0));
    f->OnTimer(IDT_FRAME_BLINK);
    EXPECT_EQ(edge(), plain);
}
