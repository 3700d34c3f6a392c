/*
 * Checks window timers and message boxes against a simulated clock, which moves when a test
 * advances it or while a message box waits for its scripted answer. The window's hook records
 * WM_TIMER messages with the timer's id and the time since set-up, so exact times can be expected.
 * An answer has to be queued before the call that opens the box.
 */
#include <gtest/gtest.h>

#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/platform/ui/RecordingWindow.h"

namespace plat::ui {
namespace {

using test::RecordingWindow;

class TimerTest : public ::testing::Test {
protected:
    testing::Desktop desk;
    RecordingWindow w;
    std::vector<std::pair<UINT, std::int64_t>> fired;  // id, clock

    void SetUp() override {
        ASSERT_TRUE(w.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 100, 100}));
        w.on_message = [this](Message& m) {
            if (m.message == WM_TIMER) {
                // start is read through this when a timer fires, so it may be set after the hook
                // is installed.
                fired.emplace_back(static_cast<UINT>(m.wParam), desk.clock().NowMs() - start);
            }
            return false;
        };
        start = desk.clock().NowMs();
    }
    std::int64_t start = 0;
};

TEST_F(TimerTest, TimersFireInDeadlineOrderAtTheirTimes) {
    w.SetTimer(1, 30);
    w.SetTimer(2, 20);
    desk.advance(60);
    // Both timers are due at 60, and timer 1 comes first.
    EXPECT_EQ(fired, (std::vector<std::pair<UINT, std::int64_t>>{
                         {2, 20}, {1, 30}, {2, 40}, {1, 60}, {2, 60}}));
}

TEST_F(TimerTest, SettingAgainRestartsAndKillingADeadTimerIsHarmless) {
    w.SetTimer(1, 100);
    desk.advance(60);
    w.SetTimer(1, 100);  // restarts from now
    // The clock is now at 120: past the first deadline of 100 but short of the new one, 60 + 100 =
    // 160.
    desk.advance(60);
    EXPECT_TRUE(fired.empty());
    desk.advance(40);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_TRUE(w.KillTimer(1));
    EXPECT_FALSE(w.KillTimer(1));
    EXPECT_FALSE(w.KillTimer(99));
    desk.advance(500);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerTest, ATimerDiesWithItsWindow) {
    w.SetTimer(1, 10);
    // Kept now because the object gives up its handle when the window is destroyed.
    const Hwnd h = w.GetSafeHwnd();
    w.DestroyWindow();
    EXPECT_TRUE(desk.timers(h).empty());
    desk.advance(100);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, AMessageBoxInATimerHandlerLetsOtherTimersRun) {
    int answer = 0;
    std::int64_t answered_at = 0;
    w.on_message = [&](Message& m) {
        if (m.message != WM_TIMER) {
            return false;
        }
        fired.emplace_back(static_cast<UINT>(m.wParam), desk.clock().NowMs() - start);
        if (m.wParam == 1) {
            w.KillTimer(1);
            // Does not return until the answer comes: the clock runs from 1000 to 1550 inside this
            // call, and timer 2 is served meanwhile.
            answer = MessageBox(w.GetSafeHwnd(), "时间到", "重要提示", MB_YESNO);
            answered_at = desk.clock().NowMs() - start;
        }
        return true;
    };
    desk.answer_message_box(IDNO, 550);  // the learner answers after 550 ms
    w.SetTimer(1, 1000);
    w.SetTimer(2, 100);
    desk.advance(1000);
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(answered_at, 1550);
    int during = 0;
    // Timer 2 fires at 1100, 1200, 1300, 1400 and 1500 while the box is open.
    for (auto [id, t] : fired) {
        during += (id == 2 && t > 1000 && t <= 1550) ? 1 : 0;
    }
    EXPECT_EQ(during, 5);
    ASSERT_EQ(desk.message_boxes().size(), 1u);
    EXPECT_EQ(desk.message_boxes()[0].request.text, "时间到");
    EXPECT_TRUE(w.IsWindowEnabled());
}

TEST_F(TimerTest, UnscriptedOrInvalidMessageBoxAnswersGiveTheDefaultButton) {
    EXPECT_EQ(MessageBox(w.GetSafeHwnd(), "a", "", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    desk.answer_message_box(IDYES);  // not a button of an OK box
    EXPECT_EQ(MessageBox(w.GetSafeHwnd(), "b", "", MB_OK), IDOK);
    EXPECT_FALSE(desk.message_boxes()[0].scripted);
}

}  // namespace
}  // namespace plat::ui
