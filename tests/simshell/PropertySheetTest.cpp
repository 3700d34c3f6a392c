// The taskbar and start menu properties sheet: built hidden, its radio buttons, and the buttons
// that move the question by its id and frame.

#include <memory>

#include "engine/CButtonST.h"
#include "platform/ui/Api.h"
#include "simshell/CTS_SMDlg.h"
#include "simshell/CTaskAndSM.h"
#include "simshell/ShellTemplates.h"
#include "tests/simshell/ShellFixture.h"

// Holds the sheet under test beside the question it acts on. The base TearDown releases the
// question first, so a sheet made by Show is destroyed after its question.
class PropertySheet : public ShellFixture {
protected:
    // Opens question `id` with 4 frames, goes to `frame` and shows a sheet on it.
    CTS_SMDlg* Show(int id, int frame = 1) {
        if (Open(id, 4) == nullptr) {
            return nullptr;
        }
        question->GotoFrame(frame);
        sheet = std::make_unique<CTaskAndSM>(Frame(frame));
        // The sheet and the dialog are built hidden with a visible flag each. The dialog is a
        // child of the sheet, so both must be shown before a click can reach its buttons; m_pPage
        // is not shown here.
        sheet->m_pSheet->ShowWindow(plat::ui::SW_SHOW);
        sheet->m_pDialog->ShowWindow(plat::ui::SW_SHOW);
        // The constructor is given only the frame, so the id that the buttons compare is set here,
        // before any press.
        sheet->m_pDialog->m_nQuestionId = id;
        desk.pump();
        return sheet->m_pDialog;
    }
    plat::ui::Window* Control(int id) { return sheet->m_pDialog->GetDlgItem(id); }
    // Clicks at the control's place on the desktop instead of calling its handler, so visibility
    // and the disabled state take part in the result.
    void Press(int id) { Click(Control(id)); }
    int CurFrame() const { return question->m_nCurFrame; }

    std::unique_ptr<CTaskAndSM> sheet;
};

TEST_F(PropertySheet, ItIsBuiltHiddenWithTheFirstRadioAndItsCustomizeButton) {
    Open(1021, 4);
    CTaskAndSM built(Frame(1));
    ASSERT_NE(built.m_pDialog, nullptr);
    for (plat::ui::Window* w : {static_cast<plat::ui::Window*>(built.m_pSheet),
                                static_cast<plat::ui::Window*>(built.m_pPage),
                                static_cast<plat::ui::Window*>(built.m_pDialog)}) {
        EXPECT_FALSE(w->IsVisibleFlag());
        EXPECT_EQ(w->GetRect().TopLeft(), plat::Point(0, 0));
    }
    // The page and the dialog are siblings under the sheet; the dialog is not inside the page.
    EXPECT_EQ(built.m_pPage->GetParent(), built.m_pSheet);
    EXPECT_EQ(built.m_pDialog->GetParent(), built.m_pSheet);
    EXPECT_EQ(built.m_pDialog->GetRect().Size(), StartMenuPageTemplate().PixelSize());
    CTS_SMDlg* page = built.m_pDialog;
    EXPECT_EQ(page->m_nStartMenuKind, 0);
    EXPECT_TRUE(page->m_btnCustomize.IsWindowEnabled());
    EXPECT_FALSE(page->m_btnCustomize2.IsWindowEnabled());
    EXPECT_EQ(page->m_btnCustomize.m_tooltip.text, "允许");
    EXPECT_TRUE(page->m_btnHelp.m_bitmaps[0].IsSet());
    EXPECT_TRUE(page->m_btnClose.m_bitmaps[1].IsSet());
    // The buttons are the page's own, never the question's.
    for (const auto& w : question->m_arrWnds) {
        EXPECT_NE(w.get(), &page->m_btnOK);
    }
}

// OK depends on the radio choice: with kind 0 it neither hides the dialog nor moves the question,
// with kind 1 it does both. The radios are switched back and forth first to show that exactly one
// of the two customize buttons is enabled after each change.
TEST_F(PropertySheet, TheClassicMenuAndOkAdvanceQuestion1021) {
    CTS_SMDlg* page = Show(1021);
    Press(CTS_SMDlg::IDC_OK_BUTTON);  // the first radio: nothing
    EXPECT_EQ(CurFrame(), 1);
    EXPECT_TRUE(page->IsVisibleFlag());

    Press(CTS_SMDlg::IDC_CLASSIC_MENU);
    EXPECT_FALSE(page->m_btnCustomize.IsWindowEnabled());
    EXPECT_TRUE(page->m_btnCustomize2.IsWindowEnabled());
    Press(CTS_SMDlg::IDC_START_MENU);
    EXPECT_TRUE(page->m_btnCustomize.IsWindowEnabled());
    EXPECT_FALSE(page->m_btnCustomize2.IsWindowEnabled());
    Press(CTS_SMDlg::IDC_CLASSIC_MENU);
    Press(CTS_SMDlg::IDC_OK_BUTTON);
    EXPECT_EQ(page->m_nStartMenuKind, 1);
    EXPECT_FALSE(page->IsVisibleFlag());
    EXPECT_EQ(CurFrame(), 2);
}

TEST_F(PropertySheet, CustomizeAndHelpAdvanceOnlyTheirQuestionsAndFrames) {
    struct Case {
        int id;
        int frame;
        int button;
        int then;
    };
    // A row whose last number equals its frame expects no move. Question 1045 needs two different
    // buttons in turn: on frame 2 the help picture leads to 3 while Customize does nothing, and on
    // frame 3 Customize leads to 4.
    const Case cases[] = {
        {1022, 1, CTS_SMDlg::IDC_CUSTOMIZE, 2},    {1030, 2, CTS_SMDlg::IDC_CUSTOMIZE, 3},
        {1021, 1, CTS_SMDlg::IDC_CUSTOMIZE, 1},    {1031, 1, CTS_SMDlg::IDC_CUSTOMIZE, 1},
        {1045, 3, CTS_SMDlg::IDC_CUSTOMIZE, 4},    {1045, 2, CTS_SMDlg::IDC_CUSTOMIZE, 2},
        {1045, 2, CTS_SMDlg::IDC_HELP_PICTURE, 3}, {1045, 1, CTS_SMDlg::IDC_HELP_PICTURE, 1},
        {1022, 1, CTS_SMDlg::IDC_HELP_PICTURE, 1}, {1022, 2, CTS_SMDlg::IDC_CLOSE_PICTURE, 2},
        {1021, 2, CTS_SMDlg::IDC_APPLY, 2},
    };
    for (const Case& c : cases) {
        // The cursor shape outlasts a case, so it is reset to keep an earlier help press from
        // satisfying the check below.
        plat::ui::SetCursor(plat::ui::CursorShape::Arrow);
        Show(c.id, c.frame);
        Press(c.button);
        EXPECT_EQ(CurFrame(), c.then) << c.id << " frame " << c.frame << " button " << c.button;
        if (c.button == CTS_SMDlg::IDC_HELP_PICTURE && c.then != c.frame) {
            // SetCursor returns the shape it replaces, which makes this call a way to read what
            // the help press left behind.
            EXPECT_EQ(plat::ui::SetCursor(plat::ui::CursorShape::Arrow),
                      plat::ui::CursorShape::SizeAll);
        }
    }
}

TEST_F(PropertySheet, TheDisabledCustomizeButtonCannotBePressed) {
    Show(1025);
    Press(CTS_SMDlg::IDC_CLASSIC_MENU);
    Press(CTS_SMDlg::IDC_CUSTOMIZE);
    EXPECT_EQ(CurFrame(), 1);
}

TEST_F(PropertySheet, CancelGoesBackOneFrameButNotBeforeTheFirst) {
    // Cancel hides the dialog in both cases; from frame 3 the question goes to 2, and from frame 1
    // it stays on 1.
    for (int frame : {3, 1}) {
        CTS_SMDlg* page = Show(1050, frame);
        Press(CTS_SMDlg::IDC_CANCEL_BUTTON);
        EXPECT_FALSE(page->IsVisibleFlag());
        EXPECT_EQ(CurFrame(), frame == 1 ? 1 : frame - 1);
    }
}
