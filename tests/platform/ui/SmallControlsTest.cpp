/*
 * Drives the small controls with simulated mouse and keyboard input and checks both their own
 * state and what they tell their parent. Messages from a control reach the recording parent, whose
 * hooks file the codes in heard; the tests then compare the collected lists, order included. A
 * test that checks a second series of actions clears the list in between, or the earlier codes
 * would still be in it. The parent's corner is at 0,0 on the screen, so the rectangle a control is
 * created with also gives the screen points to click.
 */
#include <gtest/gtest.h>

#include "platform/ui/Api.h"
#include "platform/ui/Edit.h"
#include "platform/ui/IpAddress.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Spin.h"
#include "platform/ui/Tab.h"
#include "platform/ui/Tree.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/platform/ui/RecordingWindow.h"

namespace plat::ui {
namespace {

using test::RecordingWindow;

// What the parent heard: WM_COMMAND codes, WM_NOTIFY codes and scroll codes with positions.
struct Heard {
    std::vector<int> commands;
    std::vector<int> notifies;
    // Low and high word of wParam: the scroll code, then the position.
    std::vector<std::pair<int, int>> scrolls;
    NMTREEVIEW last_tree;
};

class SmallControlsTest : public ::testing::Test {
protected:
    testing::Desktop desk;
    RecordingWindow parent;
    Heard heard;

    void SetUp() override {
        parent.on_message = [this](Message& m) {
            if (m.message == WM_NOTIFY) {
                auto* hdr = reinterpret_cast<NMHDR*>(m.lParam);
                heard.notifies.push_back(hdr->code);
                if (hdr->code == TVN_SELCHANGED) {
                    // NMHDR is the first member of NMTREEVIEW, so the same pointer can be read as
                    // either. The struct is copied because the sender's data need not outlive the
                    // message.
                    heard.last_tree = *reinterpret_cast<NMTREEVIEW*>(m.lParam);
                }
                // Goes on to the default handling, whose answer allows the change that a Spin, Tab
                // or Tree asks about.
                return false;
            }
            if (m.message == WM_HSCROLL || m.message == WM_VSCROLL) {
                heard.scrolls.emplace_back(LOWORD(m.wParam), HIWORD(m.wParam));
                return true;
            }
            return false;
        };
        // The high word of wParam is the notification code; the low word, the control's id, is
        // dropped.
        parent.on_command = [this](WPARAM w, LPARAM) { heard.commands.push_back(HIWORD(w)); };
        ASSERT_TRUE(parent.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 600, 400}));
    }
};

TEST_F(SmallControlsTest, ListBoxSelectsByClickAndArrowsAndNotifiesWhenAsked) {
    ListBox quiet, loud;
    ASSERT_TRUE(quiet.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{0, 0, 100, 100}));
    ASSERT_TRUE(loud.Create(&parent, WS_CHILD | WS_VISIBLE | LBS_NOTIFY, Rect{200, 0, 300, 100}));
    for (const char* s : {"一", "二", "三"}) {
        quiet.AddString(s);
        loud.AddString(s);
    }
    const int h = loud.ItemHeight();
    desk.click({10, h + 2});
    EXPECT_EQ(quiet.GetCurSel(), 1);
    EXPECT_TRUE(heard.commands.empty());
    // Third row, index 2. This click and the two keys that really move the selection make three
    // notifications; the key pressed at the top adds none.
    desk.click({210, 2 * h + 2});
    desk.key(VK_UP);
    desk.key(VK_UP);
    desk.key(VK_UP);  // already the first
    EXPECT_EQ(loud.GetCurSel(), 0);
    EXPECT_EQ(heard.commands, (std::vector<int>{LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));
    // With three items 7 is no valid index.
    EXPECT_EQ(SendMessage(loud.GetSafeHwnd(), LB_SETCURSEL, 7), LB_ERR);
}

TEST_F(SmallControlsTest, SliderReportsEachMoveToItsParent) {
    Slider slider;
    ASSERT_TRUE(slider.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{0, 0, 110, 20}));
    slider.SetRange(0, 100);
    slider.SetPos(50);
    // Keys go to the window that has the focus, and nothing has clicked the slider yet.
    SetFocus(slider.GetSafeHwnd());
    desk.key(VK_RIGHT);
    EXPECT_EQ(slider.GetPos(), 51);
    desk.click({100, 10});  // beside the thumb, to the right: a page
    EXPECT_EQ(slider.GetPos(), 61);
    using P = std::pair<int, int>;
    // Setting the range and position from code reported nothing. Each user action gives its own
    // code with the new position, then an end code.
    EXPECT_EQ(heard.scrolls,
              (std::vector<P>{
                  {TB_LINEDOWN, 51}, {TB_ENDTRACK, 51}, {TB_PAGEDOWN, 61}, {TB_ENDTRACK, 61}}));
    heard.scrolls.clear();
    const Rect thumb = slider.ThumbRect();
    desk.press(thumb.CenterPoint());
    desk.move({5, 10});
    desk.release({5, 10});
    EXPECT_EQ(slider.GetPos(), 0);
    // NM_RELEASEDCAPTURE is not among these three: it arrives as WM_NOTIFY and so lands in the
    // other list.
    ASSERT_EQ(heard.scrolls.size(), 3u);
    EXPECT_EQ(heard.scrolls[0], (P{TB_THUMBTRACK, 0}));
    EXPECT_EQ(heard.scrolls[1], (P{TB_THUMBPOSITION, 0}));
    EXPECT_EQ(heard.notifies.back(), NM_RELEASEDCAPTURE);
}

TEST_F(SmallControlsTest, ScrollBarAsksItsParentAndLeavesItsPositionToIt) {
    ScrollBar bar;
    ASSERT_TRUE(bar.Create(&parent, WS_CHILD | WS_VISIBLE | SBS_VERT, Rect{0, 0, 16, 200}));
    bar.SetScrollRange(0, 10);
    bar.SetScrollPos(5);
    desk.click({8, 4});
    desk.advance(600);
    desk.click({8, 196});
    desk.advance(600);
    // Between the upper arrow and the thumb, hence a page up.
    desk.click({8, 30});
    using P = std::pair<int, int>;
    EXPECT_EQ(heard.scrolls, (std::vector<P>{{SB_LINEUP, 0},
                                             {SB_ENDSCROLL, 0},
                                             {SB_LINEDOWN, 0},
                                             {SB_ENDSCROLL, 0},
                                             {SB_PAGEUP, 0},
                                             {SB_ENDSCROLL, 0}}));
    // The parent records the requests without calling SetScrollPos, so the bar has not moved.
    EXPECT_EQ(bar.GetScrollPos(), 5);
    // Returns the previous position; 99 is cut to the end of the range, 10.
    EXPECT_EQ(bar.SetScrollPos(99), 5);
    EXPECT_EQ(bar.GetScrollPos(), 10);
}

TEST_F(SmallControlsTest, SpinMovesOnlyWhenTheParentLetsItAndShowsTheValueInItsBuddy) {
    Edit buddy;
    Spin spin;
    ASSERT_TRUE(buddy.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{0, 0, 50, 20}));
    ASSERT_TRUE(spin.Create(&parent, WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, Rect{50, 0, 66, 20}));
    spin.SetBuddy(&buddy);
    spin.SetRange(0, 2);
    desk.click({58, 4});  // upper half: up
    EXPECT_EQ(spin.GetPos(), 1);
    EXPECT_EQ(buddy.GetWindowText(), "1");
    // A parent that refuses by answering UDN_DELTAPOS with non-zero.
    struct StrictParent : Window {
        bool OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
            *result = reinterpret_cast<NMHDR*>(lParam)->code == UDN_DELTAPOS ? 1 : 0;
            // True marks the notification as answered, so the value in result goes back to the
            // spin.
            return true;
        }
    } guard;
    ASSERT_TRUE(guard.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{400, 0, 500, 100}));
    Spin locked;
    ASSERT_TRUE(locked.Create(&guard, WS_CHILD | WS_VISIBLE, Rect{0, 0, 16, 20}));
    // This is 8,4 within the spin, as guard's corner is at 400,0. The point is also inside parent,
    // but guard was created later and lies above it.
    desk.click({408, 4});
    EXPECT_EQ(locked.GetPos(), 0);
}

TEST_F(SmallControlsTest, TabAndTreeAskBeforeChangingTheirSelection) {
    Tab tab;
    ASSERT_TRUE(tab.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{0, 0, 300, 30}));
    tab.InsertItem(0, "常规");
    tab.InsertItem(1, "高级");
    // The first tab inserted becomes the selected one without a notification.
    EXPECT_EQ(tab.GetCurSel(), 0);
    desk.click(tab.GetItemRect(1).CenterPoint());
    EXPECT_EQ(tab.GetCurSel(), 1);
    EXPECT_EQ(heard.notifies, (std::vector<int>{TCN_SELCHANGING, TCN_SELCHANGE}));

    heard.notifies.clear();
    Tree tree;
    ASSERT_TRUE(tree.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{0, 50, 200, 250}));
    const HTREEITEM root = tree.InsertItem("文档");
    const HTREEITEM leaf = tree.InsertItem("第一章", root);
    // A parent handle that does not exist gives 0 instead of a new item.
    EXPECT_EQ(tree.InsertItem("x", 999), 0);
    EXPECT_EQ(tree.VisibleItems(), (std::vector<HTREEITEM>{root}));
    // The tree's top is at 50, so this is 2 pixels down in its first row.
    desk.click({20, 52});
    EXPECT_EQ(tree.GetSelectedItem(), root);
    EXPECT_EQ(heard.last_tree.action, TVC_BYMOUSE);
    EXPECT_TRUE(tree.SelectItem(leaf));  // opens its parent to show it
    EXPECT_EQ(tree.VisibleItems(), (std::vector<HTREEITEM>{root, leaf}));
    EXPECT_EQ(heard.last_tree.itemOld, root);
    EXPECT_EQ(heard.last_tree.itemNew, leaf);
    EXPECT_EQ(heard.last_tree.action, TVC_UNKNOWN);
    EXPECT_EQ(heard.notifies,
              (std::vector<int>{TVN_SELCHANGING, TVN_SELCHANGED, TVN_SELCHANGING, TVN_SELCHANGED}));
}

TEST_F(SmallControlsTest, ProgressBarStaysInItsRange) {
    ProgressBar bar;
    ASSERT_TRUE(bar.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{0, 0, 100, 10}));
    bar.SetRange(0, 50);
    // SetPos returns the previous position, while 80 is cut to the upper limit.
    EXPECT_EQ(bar.SetPos(80), 0);
    EXPECT_EQ(bar.GetPos(), 50);
    bar.SetPos(45);
    bar.SetStep(10);
    // 45 + 10 = 55, which is 5 beyond the limit of 50.
    bar.StepIt();
    EXPECT_EQ(bar.GetPos(), 5);  // past the end it starts again
    EXPECT_EQ(SendMessage(bar.GetSafeHwnd(), PBM_GETPOS), 5);
}

TEST_F(SmallControlsTest, IpAddressFieldsTakeDigitsAndCapAt255) {
    IpAddress ip;
    ASSERT_TRUE(ip.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{0, 0, 160, 20}));
    EXPECT_TRUE(ip.IsBlank());
    desk.click({5, 10});
    desk.type("192.168.1.300");
    std::uint32_t address = 0;
    // The result is the number of fields filled in, so it is 0 once they are cleared.
    EXPECT_EQ(ip.GetAddress(&address), 4);
    // The first field is the highest byte. The u suffix matters: 192 << 24 does not fit a signed
    // 32-bit int.
    EXPECT_EQ(address, (192u << 24) | (168u << 16) | (1u << 8) | 255u);
    EXPECT_EQ(heard.notifies.front(), IPN_FIELDCHANGED);
    ip.ClearAddress();
    EXPECT_EQ(ip.GetAddress(&address), 0);
}

TEST_F(SmallControlsTest, RichEditTakesLineBreaks) {
    RichEdit rich;
    ASSERT_TRUE(rich.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{0, 0, 100, 60}));
    SetFocus(rich.GetSafeHwnd());
    desk.type("a");
    desk.key(VK_RETURN);
    desk.type("b");
    // The single Return key press is stored as two characters.
    EXPECT_EQ(rich.GetWindowText(), "a\r\nb");
}

}  // namespace
}  // namespace plat::ui
