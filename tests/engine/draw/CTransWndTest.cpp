#include "engine/CTransWnd.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Api.h"
#include "platform/ui/Messages.h"
#include "tests/engine/draw/DrawFixture.h"

namespace {

class CTransWndTest : public DrawFixture {
protected:
    // A tinting overlay over (50, 50)-(350, 350) of the frame, dragged from its (10, 10).
    CTransWnd* Lay() {
        auto* trans = new CTransWnd(frame);
        trans->m_ptStart = {10, 10};
        trans->m_pfnOnDone = [this](CTransWnd* self) {
            ++ends;
            hidden_at_end = !self->IsVisibleFlag();
        };
        EXPECT_TRUE(trans->Create({50, 50, 350, 350}));
        hwnd = trans->GetSafeHwnd();
        return trans;
    }
    CTransWnd* Overlay() const {
        return dynamic_cast<CTransWnd*>(plat::ui::Window::FromHandle(hwnd));
    }
    // Overlay client point on the screen.
    plat::Point At(int x, int y) const { return Screen(50 + x, 50 + y); }
    plat::Color Shown(int x, int y) const { return Overlay()->Surface().GetPixelColor(x, y); }

    plat::ui::Hwnd hwnd = plat::ui::kNoWindow;
    int ends = 0;
    bool hidden_at_end = false;
};

TEST_F(CTransWndTest, TintIsATwentyPercentBlendTowardsGrey) {
    // A grey pixel stays (all but rounding); a pure colour moves a fifth of the way to its grey.
    EXPECT_EQ(CTransWnd::Tint(plat::RGB(128, 128, 128)), plat::RGB(127, 127, 127));
    EXPECT_EQ(CTransWnd::Tint(plat::RGB(0, 0, 255)), plat::RGB(5, 5, 208));
    EXPECT_EQ(CTransWnd::Tint(plat::RGB(255, 255, 255)), plat::RGB(254, 254, 254));
}

TEST_F(CTransWndTest, ADragRightAndDownTintsStrictlyInsideTheRectangle) {
    Lay();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->GetRect(), (plat::Rect{50, 50, 350, 350}));
    EXPECT_EQ(Overlay()->GetWindowText(), "Trans");
    const plat::Color block = CTransWnd::Tint(PictureFrame::kBlock);
    const plat::Color paper = CTransWnd::Tint(PictureFrame::kPaper);

    desk.move(At(200, 180));
    EXPECT_EQ(Shown(100, 100), block);  // frame (150, 150): the blue block
    EXPECT_EQ(Shown(11, 11), paper);
    EXPECT_EQ(Shown(199, 179), paper);
    EXPECT_EQ(Shown(10, 20), PictureFrame::kPaper);   // the start column is not inside
    EXPECT_EQ(Shown(200, 20), PictureFrame::kPaper);  // nor the pointer's
    EXPECT_EQ(Shown(20, 180), PictureFrame::kPaper);

    // Left of or above the start nothing is tinted, and nothing of the last tint is left.
    desk.move(At(5, 200));
    EXPECT_EQ(Shown(100, 100), PictureFrame::kBlock);
    EXPECT_EQ(Shown(11, 11), PictureFrame::kPaper);
}

TEST_F(CTransWndTest, TheReleaseHidesCallsBackAndEndsIt) {
    Lay();
    desk.move(At(100, 100));
    desk.release(At(100, 100));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(hidden_at_end);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(frame->GetChildren().empty());
}

TEST_F(CTransWndTest, ItHoldsTheDemonstrationsLeftButtonOnlyWhileTheDemonstrationRuns) {
    Lay();
    EXPECT_EQ(Globals::s_nDemoMouseKeys.load(), 0);
    EXPECT_EQ(Globals::s_bDemoPostInput.load(), 0);
    desk.release(At(10, 10));

    Globals::s_bDemoRunning = 1;
    Lay();
    EXPECT_EQ(Globals::s_nDemoMouseKeys.load(), static_cast<int>(plat::ui::MK_LBUTTON));
    EXPECT_EQ(Globals::s_bDemoPostInput.load(), 1);
    plat::ui::PostMessage(hwnd, plat::ui::WM_LBUTTONUP, 0, 0);
    desk.pump();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Globals::s_nDemoMouseKeys.load(), 0);
    EXPECT_EQ(Globals::s_bDemoPostInput.load(), 0);
}

TEST_F(CTransWndTest, AnOpenOverlayGoesWithItsQuestion) {
    Lay();
    question.reset();
    EXPECT_EQ(Overlay(), nullptr);
}

}  // namespace
