/*
 * Checks in which order the UI thread's loop hands out its work and how it treats work from other
 * threads. Tests queue sends, posts, input, paints and timers, run the loop through a pump, a
 * modal loop or a wait, and compare what the two recording windows saw. A send from another thread
 * holds that thread until the UI thread serves it or the desktop is reset, so a worker that sends
 * is joined only after that; a worker that only posts can be joined at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/ui/Api.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/platform/ui/RecordingWindow.h"

namespace plat::ui {
namespace {

using test::RecordingWindow;

// Lies in the range from WM_APP up, which the system leaves to programs, so each one counted was
// sent or posted by a test.
constexpr UINT WM_PROBE = WM_APP + 1;

// The desktop is declared before the windows, so it is built first and outlives them.
class MessageLoopTest : public ::testing::Test {
protected:
    testing::Desktop desk;
    RecordingWindow main;
    RecordingWindow child;

    void SetUp() override {
        ASSERT_TRUE(main.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 400, 300}));
        ASSERT_TRUE(child.Create(&main, WS_CHILD | WS_VISIBLE, Rect{10, 10, 110, 110}));
        // Pumping before the records are cleared keeps what creation left queued out of the tests,
        // some of which expect exactly one WM_PAINT.
        desk.pump();
        main.seen.clear();
        child.seen.clear();
    }
};

TEST_F(MessageLoopTest, RetrievalOrderIsSentPostedInputPaintTimers) {
    main.SetTimer(5, 100);
    desk.clock().Advance(100);  // due, but nothing pumps yet
    std::thread worker([&] { SendMessage(main.GetSafeHwnd(), WM_PROBE, 1, 0); });
    // Wait until the send is queued: if the pump ran dry before it came, the join below would wait
    // for an answer nobody gives.
    while (!desk.desktop().Queue().HasWork()) {
        std::this_thread::yield();
    }
    main.PostMessage(WM_PROBE, 2, 0);
    InputEvent move;
    // Below the child, which ends at y 110, so the move goes to the main window.
    move.pt = {50, 250};
    desk.desktop().InjectInput(move);
    main.Invalidate();
    desk.pump();
    worker.join();
    // The timer fell due before anything else was queued and still comes last: the kind of work
    // decides, not its age.
    EXPECT_EQ(main.Numbers({WM_PROBE, WM_MOUSEMOVE, WM_PAINT, WM_TIMER}),
              (std::vector<UINT>{WM_PROBE, WM_PROBE, WM_MOUSEMOVE, WM_PAINT, WM_TIMER}));
    std::vector<WPARAM> probes;
    for (const Message& m : main.seen) {
        if (m.message == WM_PROBE)
            probes.push_back(m.wParam);
    }
    EXPECT_EQ(probes, (std::vector<WPARAM>{1, 2}));  // the sent one first
}

// Work queued for after the display runs once what waited has been painted and the display
// handed on, before the next input or a request to end, and at the latest when the loop
// running it ends.
TEST_F(MessageLoopTest, WorkAfterTheDisplayRunsOnceItIsHandedOnAndBeforeTheNextInput) {
    struct DisplaySpy : Backend {
        int shown = 0;
        void ShowMessageBox(const MessageBoxRequest&, std::shared_ptr<ModalCompletion>) override {}
        void ShowPopupMenu(const PopupMenuRequest&, std::shared_ptr<ModalCompletion>) override {}
        void OnDisplayChanged() override { ++shown; }
    } spy;
    Desktop& d = desk.desktop();
    // Kept so that the display can be put back before the spy, a local, goes out of scope.
    Backend* headless = &d.GetBackend();
    d.SetBackend(&spy);
    std::vector<std::array<std::size_t, 3>> seen;  // displays, paints and moves at each run
    auto work = [&] {
        seen.push_back({static_cast<std::size_t>(spy.shown), main.Numbers({WM_PAINT}).size(),
                        main.Numbers({WM_MOUSEMOVE}).size()});
    };
    main.Invalidate();
    d.AfterDisplay(work);
    InputEvent move;
    move.pt = {50, 250};
    d.InjectInput(move);
    desk.pump();
    // Completed before the loop starts, so the loop has nothing to wait for and the work must run
    // as it ends.
    auto ended = std::make_shared<ModalCompletion>();
    ended->Complete(1);
    d.AfterDisplay(work);
    d.RunModalLoop(ended);
    // A request to end: the end handler saves and closes, so the work comes before it.
    std::size_t before_end = 0;
    d.SetEndHandler([&] { before_end = seen.size(); });
    d.AfterDisplay(work);
    ASSERT_TRUE(d.RequestEnd());
    desk.pump();
    d.SetBackend(headless);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::array<std::size_t, 3>{1, 1, 0}));  // painted and shown, move to come
    // The move from the first pump had been delivered by the second run.
    EXPECT_EQ(seen[1][2], 1u);
    EXPECT_EQ(before_end, 3u);
}

TEST_F(MessageLoopTest, WorkerSendIsAnsweredInsideANestedLoop) {
    Dialog dlg(DialogTemplate{0, 100, 50, WS_POPUP});
    std::atomic<LRESULT> answer{0};
    std::thread worker;
    main.on_message = [&](Message& m) {
        if (m.message == WM_PROBE) {
            dlg.EndDialog(77);
            return true;
        }
        return false;
    };
    // Started from the hook, the worker sends while the dialog is up; the dialog's own loop must
    // serve it, and the handler above then ends the dialog with 77.
    desk.on_modal_dialog([&](Window&) {
        worker = std::thread([&] { answer = SendMessage(main.GetSafeHwnd(), WM_PROBE, 0, 0); });
    });
    EXPECT_EQ(dlg.DoModal(&main), 77);
    worker.join();
    EXPECT_EQ(main.Count(WM_PROBE), 1);
    EXPECT_FALSE(dlg.IsWindow());
    EXPECT_TRUE(main.IsWindowEnabled());  // the owner comes back
    EXPECT_EQ(desk.active(), main.GetSafeHwnd());
}

TEST_F(MessageLoopTest, PostsFromAnotherThreadArriveInOrder) {
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) {
            PostMessage(main.GetSafeHwnd(), WM_PROBE, static_cast<WPARAM>(i), 0);
        }
    });
    // Joining before the pump works because a post does not wait for its handling; all 50 are
    // queued before the first is handled.
    worker.join();
    desk.pump();
    ASSERT_EQ(main.Count(WM_PROBE), 50);
    WPARAM expected = 0;
    for (const Message& m : main.seen) {
        if (m.message == WM_PROBE)
            EXPECT_EQ(m.wParam, expected++);
    }
    EXPECT_EQ(desk.posted(WM_PROBE).size(), 50u);
}

TEST_F(MessageLoopTest, MessagesToDeadWindowsGoNowhere) {
    // Taken while the window lives, so that the calls below use the handle of a window that has
    // gone.
    const Hwnd h = child.GetSafeHwnd();
    child.PostMessage(WM_PROBE);
    child.DestroyWindow();
    desk.pump();  // the queued message is dropped
    EXPECT_EQ(child.Count(WM_PROBE), 0);
    EXPECT_FALSE(PostMessage(h, WM_PROBE));
    EXPECT_EQ(SendMessage(h, WM_PROBE), 0);
}

TEST_F(MessageLoopTest, PreTranslationRunsApplicationThenTargetThenAncestors) {
    std::vector<std::string> order;
    desk.desktop().SetAppPreTranslate([&](Message& m) {
        if (m.message == WM_PROBE)
            order.push_back("app");
        return false;
    });
    // Records whatever message passes, not just the probe, so the expected order also shows that
    // nothing else was queued.
    child.on_pretranslate = [&](Message& m) {
        order.push_back("child");
        return false;
    };
    main.on_pretranslate = [&](Message& m) {
        order.push_back("main");
        return m.wParam == 1;  // swallows the second one
    };
    child.PostMessage(WM_PROBE, 0);
    child.PostMessage(WM_PROBE, 1);
    desk.pump();
    EXPECT_EQ(order, (std::vector<std::string>{"app", "child", "main", "app", "child", "main"}));
    ASSERT_EQ(child.Count(WM_PROBE), 1);
    // Sent messages are not pre-translated.
    order.clear();
    child.SendMessage(WM_PROBE);
    EXPECT_TRUE(order.empty());
}

TEST_F(MessageLoopTest, WaitingForAWorkerStillServesItsSends) {
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        SendMessage(main.GetSafeHwnd(), WM_PROBE);
        finished = true;
    });
    // A plain join here would deadlock: the worker sets the flag only after its send returns, and
    // this thread has to serve that send.
    desk.desktop().WaitServingSentMessages([&] { return finished.load(); });
    worker.join();
    EXPECT_EQ(main.Count(WM_PROBE), 1);
}

TEST_F(MessageLoopTest, AWorkersSynthesisedInputTakesTheOrdinaryPath) {
    std::atomic<bool> done{false};
    std::thread demo([&] {
        // As the demonstration does: hide the pointer, move, click, move back, show it.
        ShowCursor(false);
        SetCursorPos(50, 50);
        mouse_event(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0);
        SetCursorPos(300, 250);
        ShowCursor(true);
        SendMessage(main.GetSafeHwnd(), WM_PROBE);
        done = true;
    });
    // Both conditions are needed: sent messages are served before input, so the worker can be done
    // while its click still waits in the queue.
    EXPECT_TRUE(desk.pump_until([&] { return done && child.Count(WM_LBUTTONUP) == 1; }));
    demo.join();
    EXPECT_EQ(child.Numbers({WM_LBUTTONDOWN, WM_LBUTTONUP}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(desk.cursor(), (Point{300, 250}));
    EXPECT_EQ(desk.desktop().CursorShowCount(), 0);
}

TEST_F(MessageLoopTest, ResetReleasesASenderNobodyServes) {
    // Starts at -1 so that the 0 below can only come from the released send.
    std::atomic<LRESULT> answer{-1};
    std::thread worker([&] { answer = SendMessage(main.GetSafeHwnd(), WM_PROBE); });
    // Without this wait the reset could come first, and the send would find a dead window instead
    // of being released while it waits.
    while (!desk.desktop().Queue().HasWork()) {
        std::this_thread::yield();
    }
    Desktop::Reset();
    worker.join();
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(main.IsWindow());
}

}  // namespace
}  // namespace plat::ui
