/*
 * Buttons, edits and combo boxes are driven by simulated mouse and keyboard input on a test
 * desktop, and the tests check both their state and what their parent hears. Each control is a
 * child of one frame at the screen origin, so the child rectangles are also the screen points to
 * click. Input makes a control change and send WM_COMMAND to the frame, whose handler stores a
 * Notice. The tests then compare the list of notices, in order, with the expected one.
 */
#include <gtest/gtest.h>

#include "platform/ui/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/platform/ui/RecordingWindow.h"

namespace plat::ui {
namespace {

using test::RecordingWindow;

// One WM_COMMAND as the parent received it. The defaulted comparison lets whole lists of notices
// be compared at once.
struct Notice {
    int id;
    int code;
    std::string text;  // the control's text when the parent heard of it
    friend bool operator==(const Notice&, const Notice&) = default;
};

// Sets up the desktop, the parent frame and the handler that fills `notices`. A test may put its
// own handler on the frame, and then `notices` gets nothing more.
class ControlsTest : public ::testing::Test {
protected:
    testing::Desktop desk;
    RecordingWindow frame;  // the parent, at the screen origin
    std::vector<Notice> notices;

    void SetUp() override {
        // WM_COMMAND carries the control's id in the low word of wParam, the notification code in
        // the high word and the control's handle in lParam.
        frame.on_command = [this](WPARAM wParam, LPARAM lParam) {
            Window* from = Window::FromHandle(static_cast<Hwnd>(lParam));
            std::string text;
            // A combo box's text is taken from its edit field. Reading it inside the handler
            // records what the parent could see at that moment, not the final state.
            if (auto* combo = dynamic_cast<ComboBox*>(from)) {
                text = combo->GetEditText();
            } else if (from != nullptr) {
                text = from->GetWindowText();
            }
            notices.push_back({LOWORD(wParam), HIWORD(wParam), text});
        };
        ASSERT_TRUE(frame.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 600, 400}));
        desk.pump();
    }

    // The codes from one control in the order they came, so notices of other controls do not
    // disturb a comparison.
    std::vector<int> Codes(int id) const {
        std::vector<int> out;
        for (const Notice& n : notices) {
            if (n.id == id)
                out.push_back(n.code);
        }
        return out;
    }
};

TEST_F(ControlsTest, AutoRadiosOfOneParentAreExclusiveAndNotifyAfterChanging) {
    Button r1, r2, r3, check;
    const std::uint32_t radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
    ASSERT_TRUE(r1.Create(&frame, radio, Rect{10, 10, 30, 30}, {}, 1));
    ASSERT_TRUE(r2.Create(&frame, radio, Rect{10, 40, 30, 60}, {}, 2));
    ASSERT_TRUE(r3.Create(&frame, radio, Rect{10, 70, 30, 90}, {}, 3));
    ASSERT_TRUE(check.Create(&frame, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX,
                             Rect{10, 100, 30, 120}, {}, 4));
    std::vector<LRESULT> state_seen;
    // Replaces the fixture's handler. It asks the button for its state during the notification,
    // which shows whether the change came before the parent was told.
    frame.on_command = [&](WPARAM wParam, LPARAM lParam) {
        if (HIWORD(wParam) == BN_CLICKED) {
            state_seen.push_back(SendMessage(static_cast<Hwnd>(lParam), BM_GETCHECK));
        }
    };
    check.SetCheck(BST_CHECKED);
    desk.click({20, 20});
    // The pause keeps the next click from being taken with the last one as a double click.
    desk.advance(600);
    desk.click({20, 50});
    EXPECT_EQ(r1.GetCheck(), 0);
    EXPECT_EQ(r2.GetCheck(), 1);
    EXPECT_EQ(r3.GetCheck(), 0);
    EXPECT_EQ(check.GetCheck(), 1);  // not one of the group
    desk.advance(600);
    desk.click({20, 110});
    EXPECT_EQ(check.GetCheck(), 0);
    EXPECT_EQ(r2.GetCheck(), 1);
    // One entry for each click: the first radio on, the second radio on, the check box off.
    // SetCheck by the program added none.
    EXPECT_EQ(state_seen, (std::vector<LRESULT>{1, 1, 0}));
    // A press that leaves the button before the release is no click.
    desk.press({20, 80});
    // The press was on the third radio, but the release is far outside it, so neither its state
    // nor the count of notices may change.
    desk.release({200, 200});
    EXPECT_EQ(r3.GetCheck(), 0);
    EXPECT_EQ(state_seen.size(), 3u);
}

TEST_F(ControlsTest, ADoubleClickOnAButtonClicksTwice) {
    Button push;
    ASSERT_TRUE(push.Create(&frame, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, Rect{100, 10, 180, 40},
                            "确定", 7));
    desk.dblclick({120, 20});
    // The second press of a double click counts as a full click, so fast clicking loses none.
    EXPECT_EQ(Codes(7), (std::vector<int>{BN_CLICKED, BN_CLICKED}));
    EXPECT_EQ(desk.focus(), push.GetSafeHwnd());
}

TEST_F(ControlsTest, AControlCanConsumeItsReflectedNotification) {
    struct Consuming : Button {
        int heard = 0;
        bool consume = true;
        // The control sees its own notification before the parent does. Returning true ends it
        // here, and returning false lets it go on to the parent.
        bool OnChildNotify(Message& m, LRESULT* r) override {
            if (m.message == WM_COMMAND && HIWORD(m.wParam) == BN_CLICKED) {
                ++heard;
                return consume;
            }
            return Button::OnChildNotify(m, r);
        }
    } button;
    ASSERT_TRUE(button.Create(&frame, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, Rect{10, 10, 30, 30},
                              {}, 5));
    button.Click();
    EXPECT_EQ(button.heard, 1);
    EXPECT_TRUE(Codes(5).empty());
    // Now the override still counts the click but returns false, so the parent hears of this one
    // alone.
    button.consume = false;
    button.Click();
    EXPECT_EQ(button.heard, 2);
    EXPECT_EQ(Codes(5), (std::vector<int>{BN_CLICKED}));
}

TEST_F(ControlsTest, OwnerDrawButtonsPaintThroughTheirDrawRequest) {
    struct Picture : Button {
        std::vector<UINT> states;
        // Nothing is drawn. Keeping the state of each request is enough to tell how the button
        // asked to be painted.
        void DrawItem(DRAWITEMSTRUCT& item) override { states.push_back(item.itemState); }
    } button;
    ASSERT_TRUE(
        button.Create(&frame, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, Rect{10, 10, 60, 40}, {}, 6));
    desk.pump();
    desk.press({20, 20});
    // Two requests are needed for the checks below: the first paint, with no state set, and the
    // one after the press, which also gave the button the focus.
    ASSERT_GE(button.states.size(), 2u);
    EXPECT_EQ(button.states.front(), 0u);
    EXPECT_EQ(button.states.back(), ODS_SELECTED | ODS_FOCUS);
}

TEST_F(ControlsTest, EveryChangeOfAnEditsTextNotifiesOnceWithTheWholeText) {
    Edit edit;
    ASSERT_TRUE(edit.Create(&frame, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                            Rect{10, 10, 200, 32}, {}, 9));
    desk.click({20, 20});
    desk.type("ab");
    desk.commit("中文");      // an input method commits two characters at once
    desk.key(VK_BACK);        // the Back key arrives as a character too
    desk.key(VK_RETURN);      // Enter is not text
    edit.SetWindowText("x");  // set by the program
    std::vector<Notice> changes;
    // The click that gives the focus sends notices too, so only the text changes are picked out
    // here.
    for (const Notice& n : notices) {
        if (n.code == static_cast<int>(EN_CHANGE))
            changes.push_back(n);
    }
    // "ab" typed gives two changes, while the two characters committed together give one. Back
    // removes the whole 文 and not a single byte of it, Enter adds nothing, and the program's own
    // SetWindowText notifies as well.
    EXPECT_EQ(changes, (std::vector<Notice>{{9, EN_CHANGE, "a"},
                                            {9, EN_CHANGE, "ab"},
                                            {9, EN_CHANGE, "ab中文"},
                                            {9, EN_CHANGE, "ab中"},
                                            {9, EN_CHANGE, "x"}}));
    EXPECT_EQ(Codes(9).front(), static_cast<int>(EN_SETFOCUS));
}

TEST_F(ControlsTest, EditKeysMoveTheCaretAndDeleteCharacters) {
    Edit edit;
    ASSERT_TRUE(edit.Create(&frame, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, Rect{10, 10, 200, 32}));
    edit.SetWindowText("abcd");
    SetFocus(edit.GetSafeHwnd());
    // The caret goes to 4 and then back to 2, so Delete takes the "c" and leaves "abd", and "X"
    // goes in at 2 to give "abXd".
    desk.key(VK_END);
    desk.key(VK_LEFT);
    desk.key(VK_LEFT);
    desk.key(VK_DELETE);
    desk.type("X");
    EXPECT_EQ(edit.GetWindowText(), "abXd");
    desk.key(VK_HOME);
    // Shift with Right selects the "a", and the typed "Z" replaces the selection instead of being
    // put beside it.
    desk.key(VK_RIGHT, MOD_SHIFT);
    desk.type("Z");
    EXPECT_EQ(edit.GetWindowText(), "ZbXd");
}

TEST_F(ControlsTest, PasswordEditsMaskAndNarrowEditsStopAtTheirWidth) {
    Edit password, narrow, scrolling;
    ASSERT_TRUE(password.Create(&frame, WS_CHILD | WS_VISIBLE | ES_PASSWORD | ES_AUTOHSCROLL,
                                Rect{10, 10, 200, 32}));
    ASSERT_TRUE(narrow.Create(&frame, WS_CHILD | WS_VISIBLE, Rect{10, 40, 40, 62}, {}, 11));
    ASSERT_TRUE(
        scrolling.Create(&frame, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, Rect{10, 70, 40, 92}));
    SetFocus(password.GetSafeHwnd());
    desk.type("秘密1");
    EXPECT_EQ(password.GetWindowText(), "秘密1");
    // One star for each character and not for each byte: the three characters take 7 bytes in
    // UTF-8.
    EXPECT_EQ(password.DisplayText(), "***");
    SetFocus(narrow.GetSafeHwnd());
    desk.type("abcdefghijklmnopqrstuvwxyz");
    // Without ES_AUTOHSCROLL an edit takes only what fits its 30-pixel width. The further letters
    // are refused, and the parent is told with EN_MAXTEXT.
    EXPECT_LT(narrow.GetWindowText().size(), 26u);
    EXPECT_FALSE(narrow.GetWindowText().empty());
    EXPECT_EQ(Codes(11).back(), static_cast<int>(EN_MAXTEXT));
    SetFocus(scrolling.GetSafeHwnd());
    desk.type("abcdefghijklmnopqrstuvwxyz");
    // The same width with ES_AUTOHSCROLL takes all 26 letters and scrolls to keep the caret in
    // view.
    EXPECT_EQ(scrolling.GetWindowText().size(), 26u);
    EXPECT_GT(scrolling.GetScrollOffset(), 0);
}

// Adds a combo box with three fonts, the first one selected, to the frame of the base fixture.
class ComboTest : public ControlsTest {
protected:
    ComboBox combo;
    void SetUp() override {
        // The base has to run first, since it creates the frame that the combo box needs as its
        // parent.
        ControlsTest::SetUp();
        ASSERT_TRUE(combo.Create(&frame, WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN,
                                 Rect{10, 10, 160, 32}, {}, 20));
        for (const char* s : {"宋体", "黑体", "楷体"}) {
            SendMessage(combo.GetSafeHwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        }
        SendMessage(combo.GetSafeHwnd(), CB_SETCURSEL, 0);
        desk.pump();
        // Drops whatever the setup caused, so each test compares only the notices of its own
        // input.
        notices.clear();
    }
};

TEST_F(ComboTest, ChoosingFromTheListChangesTheSelectionAndCloses) {
    EXPECT_EQ(combo.GetEditText(), "宋体");
    desk.click({150, 20});  // the arrow
    EXPECT_TRUE(combo.GetDroppedState());
    const int row = ComboList(combo).ItemHeight();
    // The list opens below the field, whose bottom is at 32. One pixel of border, two whole rows
    // and half a row lead to the middle of the third item: with rows of 16 that is 32 + 1 + 32 + 8
    // = 73.
    desk.click({50, 32 + 1 + 2 * row + row / 2});  // the third item
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.GetEditText(), "楷体");
    EXPECT_EQ(Codes(20), (std::vector<int>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK,
                                           CBN_CLOSEUP}));
    // Index 2 is CBN_SELCHANGE in the list above.
    EXPECT_EQ(notices[2].text, "楷体");  // the edit field shows the choice before the parent hears
}

// Created with the height of its field and its list together, as the question tables create
// theirs, a drop-down combo box shows its field alone, its arrow at the field's side.
TEST_F(ComboTest, ADropDownCreatedWithItsListsHeightShowsItsFieldAlone) {
    ComboBox tall;
    ASSERT_TRUE(tall.Create(&frame, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST,
                            Rect{10, 60, 160, 400}, {}, 21));
    // The rectangle asked for a height of 340, but only the width of 150 is kept, and the height
    // becomes that of the field.
    EXPECT_EQ(tall.GetClientRect().Size(), (plat::Size{150, ComboBox::kFieldHeight}));
    SendMessage(tall.GetSafeHwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("宋体"));
    desk.click({150, 70});  // the arrow
    EXPECT_TRUE(tall.GetDroppedState());
}

TEST_F(ComboTest, APressBesideTheOpenListClosesItWithoutAChoice) {
    desk.click({150, 20});
    // This point is on the frame, outside both the field and the list, so the press only cancels:
    // the first item stays selected and no CBN_SELCHANGE is sent.
    desk.click({400, 300});
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(Codes(20),
              (std::vector<int>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboTest, ArrowKeysStepTheSelectionAndTypingIsAnEditChange) {
    // The focus goes to the edit field inside the combo box, and the notices it causes are cleared
    // before the keys are tried.
    SetFocus(combo.GetEditWindow().GetSafeHwnd());
    notices.clear();
    desk.key(VK_DOWN);
    desk.key(VK_DOWN);
    desk.key(VK_DOWN);  // already the last: nothing changes
    desk.key(VK_UP);
    // The selection goes 0, 1, 2, stays at 2 and returns to 1, so four keys make three notices.
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(Codes(20), (std::vector<int>{CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE}));
    notices.clear();
    desk.type("x");
    EXPECT_EQ(Codes(20), (std::vector<int>{CBN_EDITUPDATE, CBN_EDITCHANGE}));
    // The typed text is no longer the chosen item, so the selection is dropped, and no
    // CBN_SELCHANGE is sent for that.
    EXPECT_EQ(combo.GetCurSel(), -1);
    // The program's own changes are not the learner's.
    notices.clear();
    // SetCurSel updates the field's text but sends the parent no notice, unlike SetWindowText on a
    // plain edit.
    combo.SetCurSel(2);
    EXPECT_TRUE(Codes(20).empty());
    EXPECT_EQ(combo.GetEditText(), "楷体");
}

}  // namespace
}  // namespace plat::ui
