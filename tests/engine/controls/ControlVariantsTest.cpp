/*
 * Checks the stepping rules of scroll bars and spin buttons as plain functions fed from tables,
 * then drives the live controls through the simulated desktop. The window tests set callback slots
 * that write to a shared log and compare it with what the recording parent heard: a handled
 * notification must show up in the log and not at the parent. Input points are screen coordinates,
 * so rectangles taken from a control are converted first. The last test ties the controls'
 * lifetime to the current question.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/CIPAddressCtrlEx.h"
#include "engine/CImageManager.h"
#include "engine/CListBoxEx.h"
#include "engine/CProgressCtrlEx.h"
#include "engine/CRichEditCtrlEx.h"
#include "engine/CScrollBarEx.h"
#include "engine/CSliderCtrlEx.h"
#include "engine/CSpinButtonCtrlEx.h"
#include "engine/CTabCtrlEx.h"
#include "engine/CTreeCtrlEx.h"
#include "engine/CurrentQuestion.h"
#include "platform/ui/Api.h"
#include "platform/ui/Edit.h"
#include "tests/engine/controls/ControlFixture.h"

using namespace plat::ui;
using plat::Rect;

namespace {

class ControlVariantsTest : public ControlFixture {
protected:
    std::vector<std::string> calls;
    // The generic lambda lets one maker fill slots of different control types. It keeps only the
    // pointer to the name, so pass a literal.
    auto Record(const char* name) {
        return [this, name](auto*) { calls.push_back(name); };
    }
};

TEST(ScrollStepping, FollowsTheLineAndPageStepsBetweenZeroAndTheUpperBound) {
    struct Case {
        int code;
        int pos;
        int max;
        int page;
        int expected;
    };
    // With no page size a page step is 6: 50 goes to 56 or 44, while 97 + 6 = 103 is held at 100
    // and 3 - 6 at 0. A page size of 10 lowers the end to 100 - 10 = 90, so 90 stays put on a line
    // step.
    const Case cases[] = {
        // Range 0..100, no page size.
        {SB_LINEDOWN, 99, 100, 0, 100},
        {SB_LINEDOWN, 100, 100, 0, 100},
        {SB_BOTTOM, 40, 100, 0, 100},
        {SB_PAGEDOWN, 97, 100, 0, 100},
        {SB_PAGEDOWN, 50, 100, 0, 56},
        {SB_PAGEUP, 3, 100, 0, 0},
        {SB_PAGEUP, 50, 100, 0, 44},
        {SB_LINEUP, 1, 100, 0, 0},
        {SB_LINEUP, 0, 100, 0, 0},
        {SB_TOP, 40, 100, 0, 0},
        {SB_ENDSCROLL, 40, 100, 0, 40},
        // Page size 10: the arrows and SB_BOTTOM stop at 90.
        {SB_BOTTOM, 40, 100, 10, 90},
        {SB_LINEDOWN, 90, 100, 10, 90},
        {SB_PAGEDOWN, 88, 100, 10, 90},
    };
    for (const Case& c : cases) {
        // The third argument is the message's thumb position, not a lower bound. It counts for the
        // thumb codes below, where 5 jumps straight to 33; the codes in this table don't use it,
        // so 0 is passed.
        EXPECT_EQ(CScrollBarEx::StepPosition(c.code, c.pos, 0, c.max, c.page), c.expected)
            << "code " << c.code << " from " << c.pos << " page " << c.page;
    }
    // The thumb goes where the message says, one past the arrows' end with a page size.
    EXPECT_EQ(CScrollBarEx::StepPosition(SB_THUMBTRACK, 90, 91, 100, 10), 91);
    EXPECT_EQ(CScrollBarEx::StepPosition(SB_THUMBPOSITION, 5, 33, 100, 0), 33);
}

TEST_F(ControlVariantsTest, ScrollBarMovesItselfTellsItsSlotAndKeepsTheMessagesFromTheFrame) {
    auto* bar = NewQuestionWnd<CScrollBarEx>();
    ASSERT_TRUE(bar->Create(&parent, WS_CHILD | WS_VISIBLE | SBS_HORZ, Rect{10, 100, 210, 116}));
    bar->SetScrollRange(0, 100);
    bar->SetScrollPos(50);
    // Reads the position after the bar has moved itself. One arrow click calls the slot twice, for
    // the step and for the closing SB_ENDSCROLL, so going from 50 to 51 logs "51" two times.
    bar->m_pfnOnHScroll = [this](CScrollBarEx* b) {
        calls.push_back(std::to_string(b->GetScrollPos()));
    };
    desk.click({205, 108});  // right arrow
    desk.advance(1000);
    desk.click({12, 108});                                                 // left arrow
    EXPECT_EQ(calls, (std::vector<std::string>{"51", "51", "50", "50"}));  // each with its end
    EXPECT_FALSE(parent.Hears(WM_HSCROLL, SB_LINERIGHT));
    EXPECT_FALSE(parent.Hears(WM_HSCROLL, SB_ENDSCROLL));

    auto* vertical = NewQuestionWnd<CScrollBarEx>();
    ASSERT_TRUE(
        vertical->Create(&parent, WS_CHILD | WS_VISIBLE | SBS_VERT, Rect{250, 0, 266, 150}));
    vertical->SetScrollRange(0, 100);
    vertical->SetPageSize(10);
    int vertical_calls = 0;
    vertical->m_pfnOnVScroll = [&](CScrollBarEx*) { ++vertical_calls; };
    // Sent to the parent with the bar's handle in lParam, the way a scroll bar reports to its
    // parent. The bar must get it back, move to 100 - 10 = 90 and call its slot once, as no
    // SB_ENDSCROLL follows here.
    parent.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0),
                       static_cast<LPARAM>(vertical->GetSafeHwnd()));
    EXPECT_EQ(vertical->GetScrollPos(), 90);
    EXPECT_EQ(vertical_calls, 1);
}

TEST(SpinStepping, StepsTheLeadingNumberWithoutBounds) {
    struct Case {
        const char* text;
        int delta;
        const char* format;
        const char* expected;
    };
    // An empty text stays empty, while one without a leading number steps from 0. Text after the
    // number is dropped: " 12pt" less 1 gives "11". Characters around the format's conversion are
    // kept. The largest int stays as it is, since adding 1 would overflow.
    const Case cases[] = {
        {"7", 1, "%d", "8"},
        {"7", -1, "%d", "6"},
        {"", 1, "%d", ""},
        {"007", 0, "%d", "7"},  // normalised to the format
        {" 12pt", -1, "%d", "11"},
        {"abc", 1, "%d", "1"},  // unreadable counts as 0
        {"0", -1, "%d", "-1"},
        {"7", 2, "%d", "7"},  // other changes leave the text
        {"7", 1, "%03d", "008"},
        {"7", 1, "第%d页", "第8页"},
        {"7", 1, "%s", "8"},    // not an integer format: %d serves
        {"7", 1, "%d%n", "8"},  // nor one with a second conversion
        {"2147483647", 1, "%d", "2147483647"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSpinButtonCtrlEx::StepText(c.text, c.delta, c.format), c.expected)
            << '"' << c.text << "\" " << c.delta << ' ' << c.format;
    }
}

TEST_F(ControlVariantsTest, SpinCallbackReadsTheOldNumberBeforeTheBuddyIsStepped) {
    Edit buddy;
    ASSERT_TRUE(buddy.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{10, 10, 60, 30}, "7"));
    auto* spin = NewQuestionWnd<CSpinButtonCtrlEx>();
    ASSERT_TRUE(spin->Create(&parent, WS_CHILD | WS_VISIBLE, Rect{60, 10, 76, 30}));
    spin->SetRange(0, 100);
    // Deliberately unlike the buddy's 7: the result "8" shows that the step starts from the
    // buddy's text and not from the spin button's own position, which would give 51.
    spin->SetPos(50);
    spin->SetBuddy(&buddy);
    // Runs before the buddy is rewritten, so it logs "7" although the text ends as "8".
    spin->m_pfnOnDeltaPos = [&](CSpinButtonCtrlEx* s) {
        calls.push_back(s->GetBuddy()->GetWindowText());
    };
    desk.click({68, 12});  // upper half: up
    EXPECT_EQ(calls, (std::vector<std::string>{"7"}));
    EXPECT_EQ(buddy.GetWindowText(), "8");
    EXPECT_FALSE(parent.Hears(WM_NOTIFY, UDN_DELTAPOS));
}

TEST_F(ControlVariantsTest, SliderReportsTheReleaseAndOnlyScrollsSentToItself) {
    auto* slider = NewQuestionWnd<CSliderCtrlEx>();
    ASSERT_TRUE(slider->Create(&parent, WS_CHILD | WS_VISIBLE, Rect{10, 50, 210, 80}));
    slider->SetRange(0, 100);
    slider->m_pfnOnReleasedCapture = Record("released");
    slider->m_pfnOnScroll = Record("scroll");
    Rect thumb = slider->ThumbRect();
    slider->ClientToScreen(&thumb);
    desk.press(thumb.CenterPoint());
    desk.move({thumb.CenterPoint().x + 60, thumb.CenterPoint().y});
    desk.release({thumb.CenterPoint().x + 60, thumb.CenterPoint().y});
    // The drag's scroll messages go to the parent and leave m_pfnOnScroll alone, so the release is
    // the only entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"released"}));
    EXPECT_GT(slider->GetPos(), 0);
    EXPECT_TRUE(parent.Hears(WM_HSCROLL, TB_THUMBTRACK));
    EXPECT_FALSE(parent.Hears(WM_NOTIFY, NM_RELEASEDCAPTURE));

    // The same kind of message sent to the slider itself does call the scroll slot.
    slider->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
    EXPECT_EQ(calls.back(), "scroll");
}

TEST_F(ControlVariantsTest, SelectionNotificationsReachTheSlotsAndNotTheFrame) {
    auto* list = NewQuestionWnd<CListBoxEx>();
    ASSERT_TRUE(list->Create(&parent, WS_CHILD | WS_VISIBLE | LBS_NOTIFY, Rect{0, 0, 100, 100}));
    list->AddString("一");
    list->AddString("二");
    list->m_pfnOnSelChange = Record("list");
    // Two pixels into the second row, as the list starts at the screen's origin.
    desk.click({5, list->ItemHeight() + 2});

    auto* tab = NewQuestionWnd<CTabCtrlEx>();
    ASSERT_TRUE(tab->Create(&parent, WS_CHILD | WS_VISIBLE, Rect{100, 0, 300, 30}));
    tab->InsertItem(0, "字体");
    tab->InsertItem(1, "段落");
    // Selected before the slot is set, so only the click on the second tab is logged.
    tab->SetCurSel(0);
    tab->m_pfnOnSelChange = Record("tab");
    Rect second = tab->GetItemRect(1);
    tab->ClientToScreen(&second);
    desk.click(second.CenterPoint());

    auto* tree = NewQuestionWnd<CTreeCtrlEx>();
    ASSERT_TRUE(tree->Create(&parent, WS_CHILD | WS_VISIBLE, Rect{0, 100, 100, 200}));
    const HTREEITEM item = tree->InsertItem("我的电脑");
    tree->m_pfnOnSelChanged = Record("tree");
    tree->SelectItem(item);

    auto* rich = NewQuestionWnd<CRichEditCtrlEx>();
    ASSERT_TRUE(rich->Create(&parent, WS_CHILD | WS_VISIBLE, Rect{100, 100, 300, 200}));
    rich->m_pfnOnChange = Record("change");
    rich->m_pfnOnUpdate = Record("update");
    rich->m_pfnOnKillFocus = Record("killfocus");
    // One text change logs "update" and then "change". Moving the focus in and out again adds
    // "killfocus".
    rich->SetWindowText("x");
    SetFocus(rich->GetSafeHwnd());
    SetFocus(parent.GetSafeHwnd());

    EXPECT_EQ(calls,
              (std::vector<std::string>{"list", "tab", "tree", "update", "change", "killfocus"}));
    EXPECT_FALSE(parent.Hears(WM_COMMAND, static_cast<int>(LBN_SELCHANGE)));
    EXPECT_FALSE(parent.Hears(WM_NOTIFY, TCN_SELCHANGE));
    EXPECT_FALSE(parent.Hears(WM_NOTIFY, TVN_SELCHANGED));
    for (UINT code : {EN_CHANGE, EN_UPDATE, EN_KILLFOCUS}) {
        EXPECT_FALSE(parent.Hears(WM_COMMAND, static_cast<int>(code))) << code;
    }
    // What the variants do not handle still reaches the frame.
    EXPECT_TRUE(parent.Hears(WM_NOTIFY, TCN_SELCHANGING));
}

TEST_F(ControlVariantsTest, VariantsTakeTheSharedFontAndDieWithTheQuestion) {
    std::vector<Window*> made = {
        NewQuestionWnd<CIPAddressCtrlEx>(),  NewQuestionWnd<CListBoxEx>(),
        NewQuestionWnd<CProgressCtrlEx>(),   NewQuestionWnd<CRichEditCtrlEx>(),
        NewQuestionWnd<CScrollBarEx>(),      NewQuestionWnd<CSliderCtrlEx>(),
        NewQuestionWnd<CSpinButtonCtrlEx>(), NewQuestionWnd<CTabCtrlEx>(),
        NewQuestionWnd<CTreeCtrlEx>(),
    };
    // Handles are kept by value, so the final check does not go through control pointers once the
    // question is gone.
    std::vector<Hwnd> handles;
    for (Window* w : made) {
        ASSERT_TRUE(w->Create(&parent, WS_CHILD | WS_VISIBLE, Rect{0, 0, 120, 24}))
            << w->ClassName();
        EXPECT_EQ(w->GetFont(), *Globals::s_pFrameFont) << w->ClassName();
        handles.push_back(w->GetSafeHwnd());
    }
    EXPECT_EQ(question->m_arrWnds.size(), made.size());
    EXPECT_STREQ(CIPAddressCtrlEx::kRuntimeClass.name, "CIPAddressCtrlEx");
    EXPECT_STREQ(CIPAddressCtrlEx::kRuntimeClass.base_name, "CIPAddressCtrl");
    // Cleared first, so the global does not point at the question while it is being destroyed.
    Globals::s_pFrameMgr = nullptr;
    question.reset();
    for (Hwnd h : handles) {
        EXPECT_FALSE(IsWindow(h));
    }
}

}  // namespace
