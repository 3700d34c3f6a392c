#include <gtest/gtest.h>

#include "platform/ui/Api.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/platform/ui/RecordingWindow.h"

namespace plat::ui {
namespace {

using test::RecordingWindow;

const std::initializer_list<UINT> kButtons = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};

class InputTest : public ::testing::Test {
protected:
    testing::Desktop desk;
    RecordingWindow main;   // screen 0,0 - 400,300
    RecordingWindow left;   // child 10,10 - 110,110
    RecordingWindow right;  // child 200,10 - 300,110

    void SetUp() override {
        ASSERT_TRUE(main.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 400, 300}));
        ASSERT_TRUE(left.Create(&main, WS_CHILD | WS_VISIBLE, Rect{10, 10, 110, 110}));
        ASSERT_TRUE(right.Create(&main, WS_CHILD | WS_VISIBLE, Rect{200, 10, 300, 110}));
        desk.pump();
    }
};

TEST_F(InputTest, DoubleClickNeedsTheClassTheSameWindowAndTimeAndDistance) {
    using V = std::vector<UINT>;
    const V kDouble{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    const V kTwoClicks{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP};
    struct Case {
        const char* what;
        std::uint32_t class_style;
        int pause_ms;
        Point second;
        V expected;
    };
    const Case cases[] = {
        {"quick, same place", CS_DBLCLKS, 0, {50, 50}, kDouble},
        {"within the time limit", CS_DBLCLKS, 500, {50, 50}, kDouble},
        {"too slow", CS_DBLCLKS, 501, {50, 50}, kTwoClicks},
        {"within two pixels", CS_DBLCLKS, 0, {52, 48}, kDouble},
        {"too far", CS_DBLCLKS, 0, {53, 50}, kTwoClicks},
        {"class without double clicks", 0, 0, {50, 50}, kTwoClicks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        left.class_style = c.class_style;
        left.seen.clear();
        desk.advance(1000);  // forget earlier clicks
        desk.click({50, 50});
        desk.advance(c.pause_ms);
        desk.click(c.second);
        EXPECT_EQ(left.Numbers(kButtons), c.expected);
    }
    // A third quick press starts a new pair; a press on another window breaks the pair.
    left.class_style = CS_DBLCLKS;
    left.seen.clear();
    desk.advance(1000);
    desk.click({50, 50});
    desk.click({50, 50});
    desk.click({50, 50});
    EXPECT_EQ(left.Numbers(kButtons).back(), WM_LBUTTONUP);
    EXPECT_EQ(left.Count(WM_LBUTTONDBLCLK), 1);
    right.class_style = CS_DBLCLKS;
    desk.advance(1000);
    desk.click({50, 50});
    desk.click({250, 50});
    EXPECT_EQ(right.Count(WM_LBUTTONDBLCLK), 0);
}

// Input carries the time it was made. A busy program handles the presses of a double click
// long after they were made, and further apart than the learner made them: they still count as
// a double click, and the messages tell when the learner pressed, not when they were handled.
// Presses made too far apart stay two clicks however quickly they are handled.
TEST_F(InputTest, DoubleClicksAreJudgedByWhenThePressesWereMadeNotHandled) {
    left.class_style = CS_DBLCLKS;
    auto button = [&](InputEvent::Kind kind, std::int64_t made) {
        InputEvent ev;
        ev.kind = kind;
        ev.pt = {50, 50};
        ev.time = made;
        desk.desktop().InjectInput(ev);
    };
    struct Case {
        const char* what;
        int apart_ms;    // between the two presses as made
        int handled_ms;  // the delay before the second pair is handled
        bool double_click;
    };
    const Case cases[] = {
        {"made together, handled late", 120, 2000, true},
        {"made too far apart, handled at once", 700, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        left.seen.clear();
        desk.advance(1000);  // forget earlier clicks
        const std::int64_t t0 = desk.clock().NowMs();
        button(InputEvent::Kind::ButtonDown, t0);
        button(InputEvent::Kind::ButtonUp, t0 + 40);
        desk.pump();
        desk.advance(c.handled_ms);
        button(InputEvent::Kind::ButtonDown, t0 + c.apart_ms);
        button(InputEvent::Kind::ButtonUp, t0 + c.apart_ms + 40);
        desk.pump();
        EXPECT_EQ(left.Count(WM_LBUTTONDBLCLK), c.double_click ? 1 : 0);
        std::vector<std::int64_t> times;
        for (const Message& m : left.seen) {
            if (m.message >= WM_LBUTTONDOWN && m.message <= WM_LBUTTONDBLCLK) {
                times.push_back(m.time);
            }
        }
        EXPECT_EQ(times,
                  (std::vector<std::int64_t>{t0, t0 + 40, t0 + c.apart_ms, t0 + c.apart_ms + 40}));
    }
}

TEST_F(InputTest, CaptureKeepsTheMouseDuringADragThatLeavesTheWindow) {
    left.on_message = [&](Message& m) {
        if (m.message == WM_LBUTTONDOWN)
            SetCapture(left.GetSafeHwnd());
        if (m.message == WM_LBUTTONUP)
            ReleaseCapture();
        return false;
    };
    desk.press({50, 50});
    EXPECT_EQ(desk.capture(), left.GetSafeHwnd());
    desk.move({250, 50});   // over the other child
    desk.move({600, 500});  // off every window
    desk.release({600, 500});
    EXPECT_EQ(right.Count(WM_MOUSEMOVE), 0);
    ASSERT_FALSE(left.seen.empty());
    const Message& up = left.seen[left.seen.size() - 2];  // then WM_CAPTURECHANGED
    EXPECT_EQ(up.message, WM_LBUTTONUP);
    EXPECT_EQ(GET_X_LPARAM(up.lParam), 590);  // in left's client coordinates
    EXPECT_EQ(GET_Y_LPARAM(up.lParam), 490);
    EXPECT_EQ(left.seen.back().message, WM_CAPTURECHANGED);
    EXPECT_EQ(desk.capture(), kNoWindow);
    desk.move({250, 60});
    EXPECT_EQ(right.Count(WM_MOUSEMOVE), 1);
}

TEST_F(InputTest, HoverComesOncePerEntryAndLeaveOnce) {
    bool tracking = false;
    left.on_message = [&](Message& m) {
        if (m.message == WM_MOUSEMOVE && !tracking) {
            tracking = TrackMouseEvent(left.GetSafeHwnd(), TME_HOVER | TME_LEAVE, 1);
        }
        if (m.message == WM_MOUSELEAVE)
            tracking = false;
        return false;
    };
    desk.move({50, 50});
    desk.move({51, 50});
    desk.advance(10);
    desk.move({52, 50});
    desk.advance(100);
    EXPECT_EQ(left.Count(WM_MOUSEHOVER), 1);
    EXPECT_EQ(left.Count(WM_MOUSELEAVE), 0);
    desk.move({250, 50});
    desk.move({260, 50});
    desk.move({600, 500});
    EXPECT_EQ(left.Count(WM_MOUSELEAVE), 1);
    desk.move({60, 60});
    desk.advance(10);
    EXPECT_EQ(left.Count(WM_MOUSEHOVER), 2);
}

TEST_F(InputTest, KeyStateIsAsOfTheMessageBeingHandled) {
    short ctrl_in_handler = 0;
    short async_in_handler = 0;
    WPARAM flags = 0;
    left.on_message = [&](Message& m) {
        if (m.message == WM_LBUTTONDOWN) {
            ctrl_in_handler = GetKeyState(VK_CONTROL);
            async_in_handler = GetAsyncKeyState(VK_CONTROL);
            flags = m.wParam;
        }
        return false;
    };
    // All of the input arrives before the loop handles any of it.
    InputEvent ev;
    ev.kind = InputEvent::Kind::KeyDown;
    ev.vk = VK_CONTROL;
    desk.desktop().InjectInput(ev);
    ev.kind = InputEvent::Kind::ButtonDown;
    ev.pt = {50, 50};
    desk.desktop().InjectInput(ev);
    ev.kind = InputEvent::Kind::KeyUp;
    ev.vk = VK_CONTROL;
    desk.desktop().InjectInput(ev);
    desk.pump();
    EXPECT_LT(ctrl_in_handler, 0);
    EXPECT_EQ(async_in_handler, 0);  // by then the key was already up
    EXPECT_EQ(flags, MK_LBUTTON | MK_CONTROL);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
}

TEST_F(InputTest, FocusReturnsWhereItWasWhenTheWindowIsActivatedAgain) {
    RecordingWindow other;
    ASSERT_TRUE(other.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{500, 0, 700, 200}));
    SetFocus(right.GetSafeHwnd());
    EXPECT_EQ(desk.active(), main.GetSafeHwnd());
    desk.click({600, 100});
    EXPECT_EQ(desk.active(), other.GetSafeHwnd());
    EXPECT_EQ(desk.focus(), other.GetSafeHwnd());
    EXPECT_EQ(right.Count(WM_KILLFOCUS), 1);
    desk.click({350, 250});  // on the main window, not on the child
    EXPECT_EQ(desk.active(), main.GetSafeHwnd());
    EXPECT_EQ(desk.focus(), right.GetSafeHwnd());
    EXPECT_EQ(right.Count(WM_SETFOCUS), 2);
    // Keys go to the focus; Alt combinations come as system keys.
    desk.key('A');
    desk.key('F', MOD_ALT);
    EXPECT_EQ(right.Count(WM_KEYDOWN), 1);
    EXPECT_EQ(right.Count(WM_CHAR), 1);
    EXPECT_EQ(right.Count(WM_SYSKEYDOWN), 2);  // Alt itself, then F
}

TEST_F(InputTest, HotKeysGoToTheirWindowInsteadOfTheFocus) {
    SetFocus(left.GetSafeHwnd());
    ASSERT_TRUE(RegisterHotKey(main.GetSafeHwnd(), 9, 0, VK_F11));
    EXPECT_FALSE(RegisterHotKey(right.GetSafeHwnd(), 3, 0, VK_F11));  // taken
    desk.key(VK_F11);
    EXPECT_EQ(main.Count(WM_HOTKEY), 1);
    EXPECT_EQ(left.Count(WM_KEYDOWN), 0);
    desk.key(VK_F11, MOD_SHIFT);  // other modifiers: an ordinary key
    EXPECT_EQ(main.Count(WM_HOTKEY), 1);
    EXPECT_TRUE(UnregisterHotKey(main.GetSafeHwnd(), 9));
    desk.key(VK_F11);
    EXPECT_EQ(left.Count(WM_KEYDOWN), 3);  // Shift, F11, F11
}

TEST_F(InputTest, APressOnTheCaptionMovesTheWindowUntilRelease) {
    // The top 5 pixels of the main window act as its caption; a press on the child sends the
    // window the caption press itself, as a frameless window does to let the learner drag it.
    struct Draggable : RecordingWindow {
        LRESULT OnNcHitTest(Point screen) override {
            Point p = screen;
            ScreenToClient(&p);
            return p.y >= 0 && p.y < 5 ? HTCAPTION : RecordingWindow::OnNcHitTest(screen);
        }
    } top;
    ASSERT_TRUE(top.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{500, 300, 700, 400}));
    desk.press({550, 302});
    EXPECT_EQ(top.Count(WM_LBUTTONDOWN), 0);
    EXPECT_EQ(top.Count(WM_NCLBUTTONDOWN), 1);
    desk.move({600, 352});
    desk.move({650, 402});
    EXPECT_EQ(top.GetWindowRect(), (Rect{600, 400, 800, 500}));
    EXPECT_EQ(top.Count(WM_MOUSEMOVE), 0);  // the move has the mouse
    desk.release({650, 402});
    desk.move({700, 450});
    EXPECT_EQ(top.GetWindowRect().TopLeft(), (Point{600, 400}));

    left.on_message = [&](Message& m) {
        if (m.message == WM_LBUTTONDOWN) {
            main.SendMessage(WM_NCLBUTTONDOWN, static_cast<WPARAM>(HTCAPTION),
                             MAKELPARAM(m.pt_x, m.pt_y));
        }
        return false;
    };
    desk.press({50, 50});
    desk.move({60, 70});
    desk.release({60, 70});
    EXPECT_EQ(main.GetWindowRect().TopLeft(), (Point{10, 20}));
    EXPECT_GE(main.Count(WM_MOVE), 1);
    // A caption press without the button held (a page's request that overtook its press) moves
    // nothing until that press comes; then the window follows from the press.
    left.on_message = nullptr;
    main.SendMessage(WM_NCLBUTTONDOWN, static_cast<WPARAM>(HTCAPTION), 0);
    desk.move({100, 100});
    EXPECT_EQ(main.GetWindowRect().TopLeft(), (Point{10, 20}));
    desk.press({100, 100});
    desk.move({110, 120});
    desk.release({110, 120});
    EXPECT_EQ(main.GetWindowRect().TopLeft(), (Point{20, 40}));
    // The request lapses after its wait, or when other button input comes first.
    main.SendMessage(WM_NCLBUTTONDOWN, static_cast<WPARAM>(HTCAPTION), 0);
    desk.advance(static_cast<int>(Desktop::kPendingMoveMs) + 1);
    desk.press({110, 120});
    desk.move({150, 150});
    desk.release({150, 150});
    main.SendMessage(WM_NCLBUTTONDOWN, static_cast<WPARAM>(HTCAPTION), 0);
    desk.press({150, 150}, InputEvent::Button::Right);
    desk.release({150, 150}, InputEvent::Button::Right);
    desk.press({150, 150});
    desk.move({190, 190});
    desk.release({190, 190});
    EXPECT_EQ(main.GetWindowRect().TopLeft(), (Point{20, 40}));
}

// A page asks for the caption drag from a call that runs in input order after its press, while
// the moves made since already wait in the queue: the drag starts where the press was, not where
// the pointer has got to by then, so the window follows the whole way.
TEST_F(InputTest, ACaptionRequestBehindItsPressStartsFromThePress) {
    auto inject = [&](InputEvent::Kind kind, Point pt) {
        InputEvent e;
        e.kind = kind;
        e.pt = pt;
        desk.desktop().InjectInput(e);
    };
    inject(InputEvent::Kind::ButtonDown, {50, 50});
    InputEvent call;
    call.kind = InputEvent::Kind::Call;
    call.call = [&] {
        Point at = desk.desktop().GetInputCursorPos();
        main.SendMessage(WM_NCLBUTTONDOWN, static_cast<WPARAM>(HTCAPTION), MAKELPARAM(at.x, at.y));
    };
    desk.desktop().InjectInput(call);
    inject(InputEvent::Kind::MouseMove, {55, 56});
    inject(InputEvent::Kind::MouseMove, {60, 70});
    inject(InputEvent::Kind::ButtonUp, {60, 70});
    desk.pump();
    EXPECT_EQ(main.GetWindowRect().TopLeft(), (Point{10, 20}));
}

TEST_F(InputTest, InputBesideEveryWindowIsDropped) {
    desk.click({900, 700});
    desk.key('A');  // no focus beyond the active window, which gets it
    EXPECT_EQ(main.Count(WM_LBUTTONDOWN), 0);
    main.DestroyWindow();
    desk.key('A');
    desk.click({50, 50});
    SUCCEED();
}

TEST_F(InputTest, SynthesisedMouseEventsActWhereThePointerIs) {
    SetCursorPos(50, 50);
    mouse_event(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0);
    // Right button with absolute coordinates but no move flag: still where the pointer is.
    mouse_event(MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_ABSOLUTE, 250, 50);
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 65536 * 250 / 1024, 65536 * 60 / 768);
    keybd_event(VK_RETURN, 0, 0);
    keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP);
    desk.pump();
    EXPECT_EQ(left.Numbers({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN}));
    EXPECT_EQ(desk.cursor(), (Point{250, 60}));
    EXPECT_EQ(right.Count(WM_MOUSEMOVE), 1);
    EXPECT_EQ(ShowCursor(false), -1);
    EXPECT_EQ(ShowCursor(true), 0);
}

}  // namespace
}  // namespace plat::ui
