#include <gtest/gtest.h>

#include "platform/ui/Api.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/platform/ui/RecordingWindow.h"

namespace plat::ui {
namespace {

using test::RecordingWindow;

class WindowTreeTest : public ::testing::Test {
protected:
    testing::Desktop desk;
    RecordingWindow main;    // 100,100 - 500,400 on the screen
    RecordingWindow panel;   // child at 10,10 - 210,110
    RecordingWindow button;  // grandchild at 5,5 - 55,25

    void SetUp() override {
        ASSERT_TRUE(main.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{100, 100, 500, 400}));
        ASSERT_TRUE(panel.Create(&main, WS_CHILD | WS_VISIBLE, Rect{10, 10, 210, 110}));
        ASSERT_TRUE(button.Create(&panel, WS_CHILD | WS_VISIBLE, Rect{5, 5, 55, 25}, "ok", 7));
    }
};

TEST_F(WindowTreeTest, ChildCoordinatesAddUpThroughTheParents) {
    EXPECT_EQ(button.GetWindowRect(), (Rect{115, 115, 165, 135}));
    Point p{0, 0};
    button.ClientToScreen(&p);
    EXPECT_EQ(p, (Point{115, 115}));
    Point s{120, 130};
    button.ScreenToClient(&s);
    EXPECT_EQ(s, (Point{5, 15}));
    EXPECT_EQ(panel.GetDlgItem(7), &button);
}

TEST_F(WindowTreeTest, HitTestFindsTheDeepestVisibleEnabledWindow) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        Point pt;
        Window* expected;
    };
    const Case cases[] = {
        {"on the button", [] {}, {120, 120}, &button},
        {"on the panel beside the button", [] {}, {200, 200}, &panel},
        {"on the main window only", [] {}, {400, 300}, &main},
        {"outside everything", [] {}, {50, 50}, nullptr},
        {"hidden button: the panel", [&] { button.ShowWindow(SW_HIDE); }, {120, 120}, &panel},
        {"disabled button: the panel", [&] { button.EnableWindow(false); }, {120, 120}, &panel},
        {"hidden panel hides its child too", [&] { panel.ShowWindow(SW_HIDE); }, {120, 120}, &main},
        {"disabled top-level swallows the point",
         [&] { main.EnableWindow(false); },
         {120, 120},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button.ShowWindow(SW_SHOW);
        button.EnableWindow(true);
        panel.ShowWindow(SW_SHOW);
        main.EnableWindow(true);
        c.setup();
        EXPECT_EQ(Window::FromHandle(desk.window_at(c.pt)), c.expected);
    }
}

TEST_F(WindowTreeTest, PopupsLieAboveChildrenAndRegionsCutTheHitArea) {
    RecordingWindow popup;
    ASSERT_TRUE(popup.Create(&main, WS_POPUP | WS_VISIBLE, Rect{110, 110, 170, 170}));
    EXPECT_EQ(desk.window_at({120, 120}), popup.GetSafeHwnd());
    // An elliptic region leaves the popup's corner to the windows below.
    popup.SetWindowRgn(gfx::Region::FromEllipse(Rect{0, 0, 60, 60}));
    EXPECT_EQ(desk.window_at({116, 116}), button.GetSafeHwnd());
    EXPECT_EQ(desk.window_at({140, 140}), popup.GetSafeHwnd());
}

TEST_F(WindowTreeTest, ChildSearchCountsHiddenAndDisabledChildren) {
    button.ShowWindow(SW_HIDE);
    RecordingWindow disabled;
    ASSERT_TRUE(
        disabled.Create(&panel, WS_CHILD | WS_DISABLED | WS_VISIBLE, Rect{100, 5, 150, 25}));
    const Hwnd p = panel.GetSafeHwnd();
    EXPECT_EQ(ChildWindowFromPoint(p, {10, 10}), button.GetSafeHwnd());
    EXPECT_EQ(ChildWindowFromPoint(p, {110, 10}), disabled.GetSafeHwnd());
    EXPECT_EQ(ChildWindowFromPoint(p, {80, 80}), p);           // no child there: itself
    EXPECT_EQ(ChildWindowFromPoint(p, {300, 10}), kNoWindow);  // outside the panel
    // The ordinary hit test skips both.
    EXPECT_EQ(desk.window_at({120, 120}), p);
}

TEST_F(WindowTreeTest, DestroyingTheParentDestroysChildrenButNotTheirObjects) {
    const Hwnd old_button = button.GetSafeHwnd();
    EXPECT_TRUE(main.DestroyWindow());
    EXPECT_FALSE(panel.IsWindow());
    EXPECT_FALSE(button.IsWindow());
    EXPECT_EQ(Window::FromHandle(old_button), nullptr);
    EXPECT_EQ(button.Count(WM_DESTROY), 1);
    EXPECT_FALSE(main.DestroyWindow());  // harmless the second time
    // The object can make a new window, which never gets an old handle back.
    ASSERT_TRUE(main.Create(nullptr, WS_POPUP, Rect{0, 0, 10, 10}));
    EXPECT_GT(main.GetSafeHwnd(), old_button);
}

TEST_F(WindowTreeTest, DeletingAnObjectDestroysItsWindow) {
    auto temp = std::make_unique<RecordingWindow>();
    ASSERT_TRUE(temp->Create(&main, WS_CHILD | WS_VISIBLE, Rect{0, 0, 5, 5}));
    const Hwnd h = temp->GetSafeHwnd();
    temp.reset();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(main.GetChildren().size(), 1u);
}

TEST_F(WindowTreeTest, WindowsThatOwnThemselvesMayDeleteThemselvesWhenDestroyed) {
    struct SelfOwned : RecordingWindow {
        int* deleted;
        explicit SelfOwned(int* counter) : deleted(counter) {}
        void PostNcDestroy() override {
            ++*deleted;
            delete this;
        }
    };
    int deleted = 0;
    auto* popup = new SelfOwned(&deleted);
    ASSERT_TRUE(popup->Create(&main, WS_POPUP | WS_VISIBLE, Rect{0, 0, 50, 50}));
    auto* inner = new SelfOwned(&deleted);
    ASSERT_TRUE(inner->Create(popup, WS_CHILD | WS_VISIBLE, Rect{0, 0, 10, 10}));
    main.DestroyWindow();  // takes the owned popup and its child with it
    EXPECT_EQ(deleted, 2);
    auto* last = new SelfOwned(&deleted);
    ASSERT_TRUE(last->Create(nullptr, WS_POPUP, Rect{0, 0, 5, 5}));
    Desktop::Reset();
    EXPECT_EQ(deleted, 3);
}

TEST_F(WindowTreeTest, ZOrderKeepsTopmostWindowsAndOwnedWindowsAbove) {
    RecordingWindow other, topmost, owned;
    ASSERT_TRUE(
        topmost.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 5, 5}, {}, 0, WS_EX_TOPMOST));
    ASSERT_TRUE(owned.Create(&main, WS_POPUP | WS_VISIBLE, Rect{0, 0, 5, 5}));
    ASSERT_TRUE(other.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 5, 5}));
    const Hwnd m = main.GetSafeHwnd(), o = other.GetSafeHwnd(), t = topmost.GetSafeHwnd(),
               w = owned.GetSafeHwnd();
    EXPECT_EQ(desk.z_order(), (std::vector<Hwnd>{m, w, o, t}));
    main.BringWindowToTop();
    EXPECT_EQ(desk.z_order(), (std::vector<Hwnd>{o, m, w, t}));
    other.SetWindowPos(ZOrder::Bottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    topmost.SetWindowPos(ZOrder::NoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(desk.z_order().front(), o);
    EXPECT_EQ(desk.z_order().back(), t);
    // Sibling order: the last child is on top.
    RecordingWindow second;
    ASSERT_TRUE(second.Create(&main, WS_CHILD | WS_VISIBLE, Rect{0, 0, 5, 5}));
    panel.BringWindowToTop();
    EXPECT_EQ(desk.children(m), (std::vector<Hwnd>{second.GetSafeHwnd(), panel.GetSafeHwnd()}));
}

TEST_F(WindowTreeTest, SetWindowPosMovesSizesAndShows) {
    panel.SetWindowPos(ZOrder::Top, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
    EXPECT_EQ(panel.GetRect(), (Rect{20, 30, 220, 130}));
    EXPECT_FALSE(button.IsWindowVisible());  // through its hidden parent
    EXPECT_TRUE(button.IsVisibleFlag());
    panel.SetWindowPos(ZOrder::Top, 0, 0, 50, 60, SWP_NOMOVE | SWP_SHOWWINDOW);
    EXPECT_EQ(panel.GetRect(), (Rect{20, 30, 70, 90}));
    EXPECT_TRUE(button.IsWindowVisible());
    EXPECT_EQ(panel.Count(WM_SIZE), 1);
}

TEST_F(WindowTreeTest, CreationFailsWithoutAParentOrWhenTheHandlerRefuses) {
    RecordingWindow orphan;
    EXPECT_FALSE(orphan.Create(nullptr, WS_CHILD, Rect{0, 0, 5, 5}));
    RecordingWindow refusing;
    refusing.on_message = [](Message& m) { return m.message == WM_CREATE; };
    // The handler swallows WM_CREATE: the default answer 0 lets it live.
    EXPECT_TRUE(refusing.Create(nullptr, WS_POPUP, Rect{0, 0, 5, 5}));
    struct Refuse : Window {
        int OnCreate() override { return -1; }
    } refuse;
    EXPECT_FALSE(refuse.Create(nullptr, WS_POPUP, Rect{0, 0, 5, 5}));
    EXPECT_FALSE(refuse.IsWindow());
}

// Minimised, a window leaves the screen with the windows it owns and waits on the task bar;
// restored (SC_RESTORE, the task bar's tab), it comes back with them. A minimised window owned
// by a minimised one brings its owner back first. Showing a window again ends its minimising.
TEST_F(WindowTreeTest, MinimisedWindowsWaitOnTheTaskBarWithWhatTheyOwn) {
    RecordingWindow panel_window, tip, hidden;
    ASSERT_TRUE(panel_window.Create(&main, WS_POPUP | WS_VISIBLE, Rect{600, 100, 800, 400}));
    ASSERT_TRUE(tip.Create(&main, WS_POPUP | WS_VISIBLE, Rect{150, 150, 250, 200}));
    ASSERT_TRUE(hidden.Create(&main, WS_POPUP, Rect{150, 150, 250, 200}));
    Desktop& d = desk.desktop();

    panel_window.ShowWindow(SW_MINIMIZE);
    main.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_TRUE(main.IsIconic());
    EXPECT_FALSE(main.IsWindowVisible());
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_FALSE(tip.IsIconic());
    EXPECT_EQ(d.MinimisedTopLevels(), (std::vector<Window*>{&main, &panel_window}));
    EXPECT_TRUE(d.VisibleTopLevels().empty());

    // The panel's tab: its owner comes back first, with the tip its minimising hid.
    panel_window.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_TRUE(d.MinimisedTopLevels().empty());
    EXPECT_TRUE(main.IsWindowVisible());
    EXPECT_TRUE(tip.IsWindowVisible());
    EXPECT_TRUE(panel_window.IsWindowVisible());
    EXPECT_FALSE(hidden.IsWindowVisible());
    EXPECT_EQ(panel_window.GetWindowRect(), (Rect{600, 100, 800, 400}));

    // The program showing a minimised window again ends its minimising.
    main.ShowWindow(SW_MINIMIZE);
    main.ShowWindow(SW_SHOW);
    EXPECT_FALSE(main.IsIconic());
    EXPECT_TRUE(tip.IsWindowVisible());
    // A child only hides.
    panel.ShowWindow(SW_MINIMIZE);
    EXPECT_FALSE(panel.IsIconic());
    EXPECT_TRUE(d.MinimisedTopLevels().empty());
}

// When the screen changes size, every shown or minimised window moves wholly onto it along each
// side on which it fits; a window wider or taller than the screen keeps its left or top edge on
// it. Windows that fit where they are stay.
TEST_F(WindowTreeTest, ANewScreenSizeBringsEveryWindowOnScreenWhereItFits) {
    RecordingWindow side, wide, gone, small;
    ASSERT_TRUE(side.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{900, 150, 1200, 700}));
    ASSERT_TRUE(wide.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{300, -20, 1300, 80}));
    ASSERT_TRUE(gone.Create(nullptr, WS_POPUP, Rect{900, 700, 950, 750}));
    ASSERT_TRUE(small.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{20, 30, 70, 80}));
    side.ShowWindow(SW_MINIMIZE);
    desk.set_screen_size({800, 600});
    desk.pump();
    EXPECT_EQ(main.GetWindowRect(), (Rect{100, 100, 500, 400}));
    EXPECT_EQ(side.GetWindowRect(), (Rect{500, 50, 800, 600}));
    EXPECT_EQ(wide.GetWindowRect(), (Rect{0, 0, 1000, 100}));
    EXPECT_EQ(gone.GetWindowRect(), (Rect{900, 700, 950, 750}));  // hidden: placed when shown
    EXPECT_EQ(small.GetWindowRect(), (Rect{20, 30, 70, 80}));
    EXPECT_EQ(button.GetWindowRect(), (Rect{115, 115, 165, 135}));
}

}  // namespace
}  // namespace plat::ui
