/*
 * Drives buttons, combo boxes, edits and a see-through static with simulated input and checks
 * which notifications go to their callback slots and which reach the parent window. Controls made
 * with NewQuestionWnd join the current question's m_arrWnds and become children of a parent that
 * records what it hears. The slots append to a shared call log, so one comparison checks order,
 * number and state together. Other tests cover painting and the end of the controls along with
 * their question.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/CButtonEx.h"
#include "engine/CComboBox_Ex.h"
#include "engine/CEditEx.h"
#include "engine/CStaticTrans.h"
#include "engine/CurrentQuestion.h"
#include "platform/ui/Api.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/engine/controls/ControlFixture.h"

using namespace plat::ui;
using plat::Rect;

namespace {

class CallbackControlsTest : public ControlFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so this log starts empty.
    std::vector<std::string> calls;
};

TEST_F(CallbackControlsTest, RadioAndCheckBoxReportTheirNewStateAndTheFrameHearsNothing) {
    auto* radio = NewQuestionWnd<CButtonEx>();
    auto* other = NewQuestionWnd<CButtonEx>();
    auto* check = NewQuestionWnd<CButtonEx>();
    ASSERT_TRUE(
        radio->Create(&parent, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, Rect{10, 10, 30, 30}));
    ASSERT_TRUE(
        other->Create(&parent, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, Rect{40, 10, 60, 30}));
    ASSERT_TRUE(
        check->Create(&parent, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, Rect{70, 10, 90, 30}));
    EXPECT_EQ(radio->GetFont(), *Globals::s_pFrameFont);
    // Checked before the click so that the later check has something to prove: choosing one auto
    // radio button clears the others in its group.
    other->SetCheck(BST_CHECKED);
    auto record = [this](const char* name) {
        // The state is read while the slot runs, so "radio1" appears only if the button changed
        // its check before calling. The captured name is a bare pointer and needs a string that
        // outlives the slot, as the literals do.
        return [this, name](CButtonEx* b) {
            calls.push_back(name + std::to_string(b->SendMessage(BM_GETCHECK)));
        };
    };
    radio->m_pfnOnClicked = record("radio");
    check->m_pfnOnClicked = record("check");

    desk.click({15, 15});
    desk.advance(1000);
    desk.click({75, 15});
    desk.advance(1000);
    desk.click({75, 15});
    EXPECT_EQ(calls, (std::vector<std::string>{"radio1", "check1", "check0"}));
    EXPECT_EQ(other->GetCheck(), 0);
    EXPECT_TRUE(parent.heard.empty());
}

TEST_F(CallbackControlsTest, ComboBoxSlotsTakeEditsSelectionsAndChoices) {
    auto* combo = NewQuestionWnd<CComboBox_Ex>();
    ASSERT_TRUE(combo->Create(&parent, WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN,
                              Rect{10, 10, 150, 32}));
    EXPECT_EQ(combo->GetEditWindow().GetFont(), *Globals::s_pFrameFont);
    combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("宋体"));
    combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("黑体"));
    // Selecting entry 0 while no slot is set keeps it out of the log and makes the later choice of
    // entry 1 a real change.
    combo->SendMessage(CB_SETCURSEL, 0);
    combo->m_pfnOnSelChange = [this](CComboBox_Ex* c) {
        calls.push_back("sel" + std::to_string(c->SendMessage(CB_GETCURSEL)));
    };
    combo->m_pfnOnSelEndOk = [this](CComboBox_Ex*) { calls.push_back("ok"); };
    combo->m_pfnOnEditChange = [this](CComboBox_Ex*) { calls.push_back("edit"); };

    combo->ShowDropDown(true);
    combo->OnListChoice(1);
    SetFocus(combo->GetEditWindow().GetSafeHwnd());
    desk.type("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"sel1", "ok", "edit"}));
    for (UINT code : {CBN_SELCHANGE, CBN_SELENDOK, CBN_EDITCHANGE}) {
        EXPECT_FALSE(parent.Hears(WM_COMMAND, static_cast<int>(code))) << code;
    }
    // Notifications without a slot of their own still reach the frame.
    EXPECT_TRUE(parent.Hears(WM_COMMAND, static_cast<int>(CBN_DROPDOWN)));
}

// Records the characters that reach the edit's own handling.
class RecordingEdit : public CEditEx {
public:
    std::vector<UINT> chars;

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags) override {
        // Recorded first, then passed on so that the character still enters the text.
        chars.push_back(ch);
        CEditEx::OnChar(ch, repeat, flags);
    }
};

TEST_F(CallbackControlsTest, EditReportsEveryChangeOnceWithTheWholeText) {
    auto* edit = NewQuestionWnd<CEditEx>();
    ASSERT_TRUE(edit->Create(&parent, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, Rect{10, 10, 150, 30},
                             "preset"));
    // Set after Create, so "preset" is not in the log.
    edit->m_pfnOnChange = [this](CEditEx* e) { calls.push_back(e->GetWindowText()); };
    edit->SetWindowText("ab");
    SetFocus(edit->GetSafeHwnd());
    edit->SetSel(2, 2);
    desk.type("c");
    desk.key(VK_BACK);
    // Two characters committed at once count as one change, hence the single "ab中文" entry.
    desk.commit("中文");
    EXPECT_EQ(calls, (std::vector<std::string>{"ab", "abc", "ab", "ab中文"}));
    // Taking the focus away gives the edit a reason to send EN_KILLFOCUS. That code and EN_UPDATE
    // have no slot set here, yet the parent must not hear them.
    SetFocus(parent.GetSafeHwnd());
    for (UINT code : {EN_CHANGE, EN_UPDATE, EN_KILLFOCUS}) {
        EXPECT_FALSE(parent.Hears(WM_COMMAND, static_cast<int>(code))) << code;
    }
    EXPECT_TRUE(parent.Hears(WM_COMMAND, static_cast<int>(EN_SETFOCUS)));
}

TEST_F(CallbackControlsTest, EnterGoesToTheEnterSlotOnlyWhenOneIsSet) {
    RecordingEdit edit;
    ASSERT_TRUE(edit.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{10, 10, 150, 30}));
    SetFocus(edit.GetSafeHwnd());
    desk.type("a");
    edit.SendMessage(WM_CHAR, VK_RETURN, 1);
    EXPECT_EQ(edit.chars, (std::vector<UINT>{'a', VK_RETURN}));

    // Emptied so that the second half shows only what arrives while the slot is set: the Enter is
    // missing and 'b' remains.
    edit.chars.clear();
    int enters = 0;
    edit.m_pfnOnEnter = [&](CEditEx*) { ++enters; };
    edit.SendMessage(WM_CHAR, VK_RETURN, 1);
    desk.type("b");
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(edit.chars, (std::vector<UINT>{'b'}));
    EXPECT_EQ(edit.GetWindowText(), "ab");
}

TEST_F(CallbackControlsTest, EditPaintsInItsOwnColours) {
    auto* edit = NewQuestionWnd<CEditEx>();
    ASSERT_TRUE(edit->Create(&parent, WS_CHILD | WS_VISIBLE, Rect{10, 10, 150, 30}));
    edit->m_crBk = plat::RGB(255, 255, 0);
    edit->Invalidate();
    desk.pump();
    EXPECT_EQ(edit->Surface().GetPixelColor(0, 0), plat::RGB(255, 255, 0));
    EXPECT_EQ(edit->m_brush.color, plat::RGB(255, 255, 0));
}

TEST_F(CallbackControlsTest, SeeThroughStaticPaintsNoBackgroundAndRefreshesOnlyItsArea) {
    CStaticTrans label;
    ASSERT_TRUE(label.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{100, 50, 200, 80}, ""));
    // Paints what creation left pending, so the invalid area read below comes from SetBkColor
    // alone.
    desk.pump();
    EXPECT_EQ(label.Surface().GetPixel(50, 15).a, 0);  // the parent shows through
    EXPECT_EQ(question->m_arrWnds.size(), 0u);

    label.SetBkColor(plat::RGB(0, 0, 128));
    // The label's rectangle in the parent, 100,50 to 200,80, drawn in by 2 on each side.
    EXPECT_EQ(parent.GetInvalidRect(), (Rect{102, 52, 198, 78}));
    desk.pump();
    EXPECT_EQ(label.Surface().GetPixelColor(50, 15), plat::RGB(0, 0, 128));
    label.SetBkColor(CStaticTrans::kTransparent);
    desk.pump();
    EXPECT_EQ(label.Surface().GetPixel(50, 15).a, 0);
}

TEST_F(CallbackControlsTest, ControlsMadeForTheQuestionDieWithIt) {
    std::vector<Hwnd> windows;
    auto add = [&](Window* w, std::uint32_t style) {
        // A failed ASSERT leaves just the lambda; the test goes on without that handle.
        ASSERT_TRUE(w->Create(&parent, WS_CHILD | WS_VISIBLE | style, Rect{0, 0, 50, 20}));
        windows.push_back(w->GetSafeHwnd());
    };
    add(NewQuestionWnd<CButtonEx>(), BS_AUTOCHECKBOX);
    add(NewQuestionWnd<CComboBox_Ex>(), CBS_DROPDOWN);
    add(NewQuestionWnd<CEditEx>(), 0);
    EXPECT_EQ(question->m_arrWnds.size(), 3u);
    // Cleared before the question goes, as in TearDown, so the global does not point at a
    // destroyed question. The last check also needs it null.
    Globals::s_pFrameMgr = nullptr;
    question.reset();
    for (Hwnd h : windows) {
        EXPECT_FALSE(IsWindow(h));
    }
    EXPECT_EQ(NewQuestionWnd<CEditEx>(), nullptr);  // no question: nothing is made
}

}  // namespace
