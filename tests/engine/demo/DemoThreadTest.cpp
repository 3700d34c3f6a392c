#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/CHelpLine.h"
#include "engine/CTransCycleWnd.h"
#include "engine/CTransMouseWnd.h"
#include "engine/QuestionMessages.h"
#include "tests/engine/demo/DemoFixture.h"

namespace {

using content::SlideScriptWriter;

class DemoThreadTest : public DemoFixture {
protected:
    plat::Point FrameOrigin() {
        plat::Point p{0, 0};
        Frame(1)->ClientToScreen(&p);
        return p;
    }
    // After a stop: pumps until the worker has left the wait that ended at `at` (it notices the
    // stop without the clock moving on).
    void UntilWaitLeft(std::int64_t at) {
        for (int i = 0; i < 20000 && DemoThreadWakeAt() == at; ++i) {
            desk.pump();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_NE(DemoThreadWakeAt(), at) << "the stopped worker still waits";
    }
    std::vector<int> FakeCursorXs() {
        std::vector<int> xs;
        for (const auto& e : demo->Of(WM_MOVE_FAKE_CURSOR)) {
            xs.push_back(static_cast<int>(e.wParam));
        }
        return xs;
    }
};

TEST_F(DemoThreadTest, ClickingTheHotSpotCompletesTheQuestionWithoutRecordingOrScoring) {
    CTM* tm = AddRecord(1001);
    TestQuestion* q =
        OpenWithScript(1001, SlideScriptWriter().MoveTo(180, 120).Delay(100).LeftClick());
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(Start());
    RunDemo();

    EXPECT_EQ(q->m_nCurFrame, 2);
    EXPECT_EQ(q->FrameRecord(1)->m_helpInfo.m_arrLines.at(0)->m_bDone, 0);
    EXPECT_NE(tm->m_nResult, TMRESULT_RIGHT);
    EXPECT_EQ(tm->m_nFinishCount, 0);
    EXPECT_EQ(Globals::s_bDemoRunning.load(), 0);
    const auto done = demo->Of(WM_QUESTION_DONE);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].lParam, 1);
    // The ripple grew from 5 to 10 and closed; no overlay is left.
    const auto rings = demo->Of(WM_SHOW_CLICK_CIRCLE);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].lParam, 5);
    EXPECT_EQ(rings[1].lParam, 10);
    EXPECT_EQ(rings[1].time - rings[0].time, 300);
    EXPECT_EQ(demo->Of(WM_CLOSE_CLICK_CIRCLE).size(), 1u);
    EXPECT_EQ(demo->overlays.FakeCursor(), nullptr);
    EXPECT_EQ(demo->overlays.ClickCircle(), nullptr);
    EXPECT_EQ(desk.desktop().CursorShowCount(), 0);
}

TEST_F(DemoThreadTest, MovesAndDelaysGlideInEqualStepsBeforeTheClick) {
    CTM* tm = AddRecord(1001);
    TestQuestion* q = OpenWithScript(1001, SlideScriptWriter()
                                               .MoveTo(0, 0)
                                               .Delay(100)
                                               .MoveTo(100, 0)
                                               .Delay(100)
                                               .MoveTo(200, 0)
                                               .LeftClick());
    ASSERT_NE(q, nullptr);
    tm->m_nOffsetX = 100 - FrameOrigin().x;  // the origin stands at screen x 100
    ASSERT_TRUE(Start());
    RunDemo();

    EXPECT_EQ(FakeCursorXs(), (std::vector<int>{100, 166, 300}));
    const auto moves = demo->Of(WM_MOVE_FAKE_CURSOR);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[1].time - moves[0].time, 66);
    EXPECT_EQ(moves[2].time - moves[1].time, 66);
    const auto rings = demo->Of(WM_SHOW_CLICK_CIRCLE);
    ASSERT_FALSE(rings.empty());
    EXPECT_EQ(rings[0].time - moves[2].time, 66);
    EXPECT_EQ(rings[0].wParam / 10000, 300u);
}

TEST_F(DemoThreadTest, ASingleMoveGoesStraightThereAndWaitsTheWholeDelay) {
    AddRecord(1001);
    ASSERT_NE(OpenWithScript(1001, SlideScriptWriter().MoveTo(10, 10).Delay(500).LeftClick()),
              nullptr);
    ASSERT_TRUE(Start());
    RunDemo();
    const auto moves = demo->Of(WM_MOVE_FAKE_CURSOR);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(static_cast<int>(moves[0].wParam), FrameOrigin().x + 10);
    const auto rings = demo->Of(WM_SHOW_CLICK_CIRCLE);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].time - moves[0].time, 500);
}

TEST_F(DemoThreadTest, F11DuringAGlideDeliversNoFurtherPointAndEnds) {
    CTM* tm = AddRecord(1001);
    TestQuestion* q = OpenWithScript(1001, SlideScriptWriter()
                                               .MoveTo(0, 0)
                                               .Delay(300)
                                               .MoveTo(300, 0)
                                               .Delay(300)
                                               .MoveTo(600, 0)
                                               .LeftClick());
    ASSERT_NE(q, nullptr);
    tm->m_nOffsetX = 100 - FrameOrigin().x;
    ASSERT_TRUE(Start());
    const std::int64_t first_wait = PumpUntilWaiting();
    ASSERT_GT(first_wait, 0);
    const std::int64_t stopped = desk.clock().NowMs();
    Globals::s_bDemoRunning = 0;  // what the F11 hot key does
    UntilWaitLeft(first_wait);
    RunDemo();

    EXPECT_EQ(FakeCursorXs(), (std::vector<int>{100}));
    EXPECT_TRUE(demo->Of(WM_SHOW_CLICK_CIRCLE).empty());
    const auto done = demo->Of(WM_QUESTION_DONE);
    ASSERT_EQ(done.size(), 1u);
    // The glide's wait ended with the stop; then the end sequence's second.
    EXPECT_EQ(done[0].time - stopped, 1000);
    EXPECT_EQ(q->m_nCurFrame, 1);
    EXPECT_EQ(demo->overlays.FakeCursor(), nullptr);
}

// F11 once the pointer stands on the click point: while it waits there (0 waits passed), while
// the small ring shows (1) and while the large one shows (2). The click never comes: the question
// stays on its frame, records no way and hears no button; the ripple goes and the end sequence
// runs.
class DemoStopBeforeClickTest : public DemoThreadTest, public ::testing::WithParamInterface<int> {};

TEST_P(DemoStopBeforeClickTest, KeepsTheClickFromTheQuestion) {
    const int waits = GetParam();
    CTM* tm = AddRecord(1001);
    TestQuestion* q =
        OpenWithScript(1001, SlideScriptWriter().MoveTo(180, 120).Delay(400).LeftClick());
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(Start());
    std::int64_t at = PumpUntilWaiting();
    for (int i = 0; i < waits; ++i) {
        ASSERT_GT(at, 0);
        desk.clock().Advance(at - desk.clock().NowMs());
        at = PumpUntilWaiting();
    }
    ASSERT_GT(at, 0);
    // Part of the wait passes, then F11.
    desk.clock().Advance((at - desk.clock().NowMs()) / 2);
    const std::int64_t stopped = desk.clock().NowMs();
    Globals::s_bDemoRunning = 0;
    UntilWaitLeft(at);
    RunDemo();
    // The clock passes where the click would have been: nothing is left to come.
    desk.clock().Advance(2000);
    for (int i = 0; i < 20; ++i) {
        desk.pump();
    }

    EXPECT_TRUE(q->calls.empty());
    EXPECT_EQ(q->m_nCurFrame, 1);
    EXPECT_EQ(tm->m_nFinishCount, 0);
    EXPECT_EQ(demo->Of(WM_SHOW_CLICK_CIRCLE).size(), static_cast<std::size_t>(waits));
    EXPECT_EQ(demo->overlays.ClickCircle(), nullptr);
    EXPECT_EQ(demo->overlays.FakeCursor(), nullptr);
    const auto done = demo->Of(WM_QUESTION_DONE);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].time - stopped, 1000);
    EXPECT_EQ(desk.desktop().CursorShowCount(), 0);
}

std::string MomentName(const ::testing::TestParamInfo<int>& info) {
    const char* const names[] = {"PointerOnThePoint", "SmallRing", "LargeRing"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Moments, DemoStopBeforeClickTest, ::testing::Values(0, 1, 2), MomentName);

TEST_F(DemoThreadTest, StoppingAndStartingAgainNeverLetsTheOldWorkerActOnTheNewQuestion) {
    AddRecord(1001);
    AddRecord(1002);
    ASSERT_NE(OpenWithScript(1001, SlideScriptWriter().MoveTo(180, 120).Delay(1000).LeftClick()),
              nullptr);
    ASSERT_TRUE(Start());
    ASSERT_GT(PumpUntilWaiting(), 0);

    // The demonstration button pressed twice: stop, then start on a re-created question.
    Globals::s_bDemoRunning = 0;
    Globals::s_bDemoRunning = 1;
    question.reset();  // waits for the old worker
    EXPECT_FALSE(DemoThreadBusy());
    TestQuestion* fresh =
        OpenWithScript(1002, SlideScriptWriter().Delay(2000).MoveTo(180, 120).LeftClick());
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(Start());
    const std::int64_t wait = PumpUntilWaiting();
    ASSERT_GT(wait, 0);
    desk.clock().Advance(1500);
    for (int i = 0; i < 20; ++i) {
        desk.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(fresh->calls.empty());
    EXPECT_EQ(fresh->m_nCurFrame, 1);
    EXPECT_EQ(Globals::s_bDemoRunning.load(), 1);
    EXPECT_TRUE(demo->Of(WM_QUESTION_DONE).empty());

    RunDemo();
    EXPECT_EQ(fresh->m_nCurFrame, 2);
    EXPECT_EQ(demo->Of(WM_QUESTION_DONE).size(), 1u);
    EXPECT_EQ(desk.desktop().CursorShowCount(), 0);
}

TEST_F(DemoThreadTest, StartingFromTheCurrentPageBeginsAtItsGotoStep) {
    AddRecord(1001);
    TestQuestion* q =
        OpenWithScript(1001, SlideScriptWriter().Goto(1).MoveTo(5, 5).Goto(2).MoveTo(7, 7), 3);
    ASSERT_NE(q, nullptr);
    q->GotoFrame(2);
    ASSERT_TRUE(Start(1));
    RunDemo();
    const auto gotos = demo->Of(WM_GOTO_FRAME);
    ASSERT_EQ(gotos.size(), 1u);
    EXPECT_EQ(gotos[0].wParam, 2u);
    EXPECT_EQ(FakeCursorXs(), (std::vector<int>{FrameOrigin().x + 7}));
}

TEST_F(DemoThreadTest, PostedModeSendsOneMessageForDoubleAndRightClicks) {
    AddRecord(1001);
    TestQuestion* q = OpenWithScript(1001, SlideScriptWriter()
                                               .FocusMode(true)
                                               .GoDirect(false)
                                               .KeyDown("Ctrl", 29)
                                               .MoveTo(20, 20)
                                               .LeftDoubleClick()
                                               .RightClick());
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(Start());
    RunDemo();
    EXPECT_EQ(desk.posted(plat::ui::WM_LBUTTONDBLCLK).size(), 1u);
    EXPECT_EQ(desk.posted(plat::ui::WM_LBUTTONDOWN).size(), 0u);
    EXPECT_EQ(desk.posted(plat::ui::WM_RBUTTONDOWN).size(), 1u);
    EXPECT_EQ(desk.posted(plat::ui::WM_RBUTTONUP).size(), 0u);
    const auto moves = desk.posted(plat::ui::WM_MOUSEMOVE);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().wParam & 8u, 8u);  // Ctrl held
    // The end sequence let go of Ctrl.
    EXPECT_GE(plat::ui::Desktop::Get().GetAsyncKeyState(17), 0);
}

// The press of a drag is followed at once by the move to the drop point: the player moves the
// simulated pointer on before the desktop has handled the press it delivered. The press is
// judged where it was delivered, in each delivery mode.
struct DeliveryMode {
    const char* name;
    std::function<void(SlideScriptWriter&)> begin;
    friend void PrintTo(const DeliveryMode& mode, std::ostream* os) { *os << mode.name; }
};

class PressBeforeTheNextMove : public DemoThreadTest,
                               public ::testing::WithParamInterface<DeliveryMode> {
protected:
    // Serves only the calls the worker sends, moving the clock on at each of its waits, until
    // it waits with the simulated pointer at `at`: what it posted or injected stays queued.
    void ServeSentUntilWaitingAt(plat::Point at) {
        for (int i = 0; i < 20; ++i) {
            desk.desktop().WaitServingSentMessages(
                [this] { return DemoThreadWakeAt() > desk.clock().NowMs() || !DemoThreadBusy(); });
            if (Globals::s_ptDemoCursor.load() == at || !DemoThreadBusy()) {
                return;
            }
            desk.clock().Advance(DemoThreadWakeAt() - desk.clock().NowMs());
        }
        ADD_FAILURE() << "the worker never waits at the point";
    }
};

TEST_P(PressBeforeTheNextMove, IsJudgedWhereItWasDelivered) {
    AddRecord(1001);
    SlideScriptWriter script;
    GetParam().begin(script);
    script.MoveTo(180, 120).Delay(100).LeftDown().MoveTo(400, 300).Delay(100).LeftUp();
    TestQuestion* q = OpenWithScript(1001, script);
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(Start());
    const plat::Point away = FrameOrigin() + plat::Point{400, 300};
    ServeSentUntilWaitingAt(away);
    ASSERT_TRUE(DemoThreadBusy());
    ASSERT_EQ(q->m_nCurFrame, 1);  // the press is still queued
    desk.pump();
    EXPECT_EQ(q->m_nCurFrame, 2);
    RunDemo();
    EXPECT_EQ(q->m_nCurFrame, 2);
    EXPECT_EQ(Globals::s_bDemoRunning.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PressBeforeTheNextMove,
    ::testing::Values(DeliveryMode{"RealPointer", [](SlideScriptWriter& w) { w.BeginMouse(); }},
                      DeliveryMode{"Posted", [](SlideScriptWriter& w) { w.FocusMode(true); }},
                      DeliveryMode{"Synthesised", [](SlideScriptWriter&) {}}),
    [](const ::testing::TestParamInfo<DeliveryMode>& info) { return info.param.name; });

TEST_F(DemoThreadTest, AQuestionWithoutAScriptEndsAtOnce) {
    AddRecord(1001);
    ASSERT_NE(Open(1001, 2), nullptr);
    question->GotoFrame(1);
    ASSERT_TRUE(Start());
    RunDemo();
    EXPECT_EQ(demo->Of(WM_QUESTION_DONE).size(), 1u);
    EXPECT_EQ(Globals::s_bDemoRunning.load(), 0);
}

}  // namespace
