/*
 * Sends the demo window messages that show, move and close a fake pointer and a click ripple, then
 * checks the windows found through demo->overlays. Both tests first open a question and go to
 * frame 1. Repeated messages must reuse the existing window, so the same pointer value is expected
 * again.
 */
#include <gtest/gtest.h>

#include "engine/CTransCycleWnd.h"
#include "engine/CTransMouseWnd.h"
#include "engine/QuestionMessages.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/engine/demo/DemoFixture.h"

namespace {

using OverlaysTest = DemoFixture;

TEST_F(OverlaysTest, TheFakePointerIsAnArrowThatEscStops) {
    AddRecord(1001);
    ASSERT_NE(Open(1001, 2), nullptr);
    question->GotoFrame(1);
    int escapes = 0;
    demo->overlays.on_escape = [&] { ++escapes; };
    demo->SendMessage(WM_MOVE_FAKE_CURSOR, 500, 300);
    CTransMouseWnd* pointer = demo->overlays.FakeCursor();
    ASSERT_NE(pointer, nullptr);
    // The message's point becomes the top-left corner: 500 + 14 and 300 + 21 give the other two
    // edges.
    EXPECT_EQ(desk.rect(pointer->GetSafeHwnd()), (plat::Rect{500, 300, 514, 321}));
    ASSERT_TRUE(pointer->GetWindowRgn().has_value());
    EXPECT_TRUE(pointer->GetWindowRgn()->Contains(2, 5));
    EXPECT_FALSE(pointer->GetWindowRgn()->Contains(12, 2));
    demo->SendMessage(WM_MOVE_FAKE_CURSOR, 520, 310);  // moved, not made again
    EXPECT_EQ(demo->overlays.FakeCursor(), pointer);
    EXPECT_EQ(desk.rect(pointer->GetSafeHwnd()).TopLeft(), (plat::Point{520, 310}));

    // Set first, or the 0 read after Esc would prove nothing.
    Globals::s_bDemoRunning = 1;
    desk.key(plat::ui::VK_ESCAPE);
    EXPECT_EQ(Globals::s_bDemoRunning.load(), 0);
    EXPECT_EQ(escapes, 1);
    demo->SendMessage(WM_CLOSE_FAKE_CURSOR);
    EXPECT_EQ(demo->overlays.FakeCursor(), nullptr);
}

TEST_F(OverlaysTest, TheRippleRedrawsFromItsPictureAndGoesWithItsFrame) {
    AddRecord(1001);
    ASSERT_NE(Open(1001, 2), nullptr);
    question->GotoFrame(1);
    plat::Point at{0, 0};
    Frame(1)->ClientToScreen(&at);
    // Screen x and y share one parameter as x * 10000 + y, so (300, 150) would travel as 3000150;
    // y must stay below 10000.
    const auto packed = static_cast<plat::ui::WPARAM>((at.x + 200) * 10000 + at.y + 100);
    demo->SendMessage(WM_SHOW_CLICK_CIRCLE, packed, 5);
    demo->SendMessage(WM_SHOW_CLICK_CIRCLE, packed, 10);
    CTransCycleWnd* ripple = demo->overlays.ClickCircle();
    ASSERT_NE(ripple, nullptr);
    // The centre is (200, 100) in the frame, and each side lies 12 from it for a radius of 10.
    EXPECT_EQ(ripple->GetRect(), (plat::Rect{188, 88, 212, 112}));
    EXPECT_EQ(ripple->Radius(), 10);
    demo->SendMessage(WM_SHOW_CLICK_CIRCLE, packed, 5);
    EXPECT_EQ(demo->overlays.ClickCircle(), ripple);
    EXPECT_EQ(ripple->Radius(), 5);

    // Deleting the question destroys the ripple with its frame; the handle simply goes stale.
    question.reset();
    EXPECT_EQ(demo->overlays.ClickCircle(), nullptr);
    demo->SendMessage(WM_CLOSE_CLICK_CIRCLE);
}

}  // namespace
