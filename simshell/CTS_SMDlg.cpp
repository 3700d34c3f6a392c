/*
 * Builds the start-menu page's controls in code and turns their clicks into moves of the current
 * question. OnInitDialog creates the controls and loads the radio pair from m_nStartMenuKind;
 * OnCommand then compares each click with m_nQuestionId and, for some questions, the current
 * frame. A matching choice calls NextFrame, Cancel calls PrevFrame, and other clicks leave the
 * page open. The radio state reaches the member only through UpdateData(true), not when a radio
 * button is clicked.
 */
#include "simshell/CTS_SMDlg.h"

#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "platform/ui/Api.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "simshell/ShellTemplates.h"
#include "simshell/StorePicture.h"

using plat::ui::DialogTemplate;

namespace {

constexpr std::uint32_t kVisibleChild = plat::ui::WS_CHILD | plat::ui::WS_VISIBLE;

// A control rectangle given in dialog units as left, top, width, height.
plat::Rect Place(int x, int y, int cx, int cy) {
    // Turns a size into right and bottom edges before mapping: 13, 168, 65, 11 becomes the
    // rectangle 13, 168, 78, 179 in dialog units.
    return DialogTemplate::MapDialogRect(plat::Rect{x, y, x + cx, y + cy});
}

void SetOnePicture(CButtonST& button, const std::string& key) {
    // Each picture is fetched on its own, as the button keeps its own copies anyway.
    const plat::gfx::Bitmap* in = simshell::StorePicture(key);
    const plat::gfx::Bitmap* out = simshell::StorePicture(key);
    // Both states get the same picture, so the button looks the same whether or not the pointer is
    // over it.
    button.SetBitmaps(in, plat::RGB(0, 0, 2), out, plat::RGB(0, 0, 2));
}

}  // namespace

CTS_SMDlg::CTS_SMDlg(plat::ui::Window* parent) : CBkDialog(StartMenuPageTemplate(), parent) {}

CTS_SMDlg::~CTS_SMDlg() = default;

bool CTS_SMDlg::OnInitDialog() {
    using namespace plat::ui;
    // WS_GROUP starts the radio group here; the second radio button lacks it and so belongs to the
    // same group, where checking one clears the other.
    m_radioStart.Create(this, kVisibleChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
                        Place(13, 168, 65, 11), "[开始]菜单(S)", IDC_START_MENU);
    m_radioClassic.Create(this, kVisibleChild | BS_AUTORADIOBUTTON | WS_TABSTOP,
                          Place(13, 209, 80, 10), "经典[开始]菜单(M)", IDC_CLASSIC_MENU);
    m_btnCustomize.Create(this, kVisibleChild | WS_TABSTOP, Place(171, 167, 51, 14), "自定义(C)...",
                          IDC_CUSTOMIZE);
    m_btnCustomize2.Create(this, kVisibleChild | WS_TABSTOP, Place(172, 208, 50, 12),
                           "自定义(C)...", IDC_CUSTOMIZE_CLASSIC);
    m_btnHelp.Create(this, kVisibleChild, Place(204, 3, 12, 13), "", IDC_HELP_PICTURE);
    m_btnClose.Create(this, kVisibleChild, Place(217, 3, 12, 13), "", IDC_CLOSE_PICTURE);
    m_btnOK.Create(this, kVisibleChild | WS_TABSTOP, Place(90, 259, 43, 13), "确定", IDC_OK_BUTTON);
    m_btnCancel.Create(this, kVisibleChild | WS_TABSTOP, Place(136, 259, 43, 13), "取消",
                       IDC_CANCEL_BUTTON);
    m_btnApply.Create(this, kVisibleChild | BS_PUSHBUTTON | WS_TABSTOP, Place(183, 258, 43, 15),
                      "应用", IDC_APPLY);
    // Reaches only children that already exist, so it has to follow every Create call above.
    if (const plat::gfx::Font* font = Globals::s_pFrameFont) {
        for (Window* control : GetChildren()) {
            control->SetFont(*font, false);
        }
    }
    UpdateData(false);

    // Matches the default kind 0, where the first radio button is checked and only its own
    // customize button is usable.
    m_btnCustomize2.EnableWindow(false);
    m_btnCustomize.SetTooltipText("允许", true);
    SetOnePicture(m_btnHelp, "TaskAndSM\\btn_help_in.jpg");
    SetOnePicture(m_btnClose, "TaskAndSM\\btn_exit_in.jpg");
    return true;
}

// Does nothing before the controls exist, so a kind set early survives until OnInitDialog loads
// it. Saving with neither button checked gives -1, and loading -1 clears both.
void CTS_SMDlg::UpdateData(bool save) {
    if (!m_radioStart.IsWindow()) {
        return;
    }
    if (save) {
        m_nStartMenuKind = m_radioStart.GetCheck() ? 0 : m_radioClassic.GetCheck() ? 1 : -1;
    } else {
        m_radioStart.SetCheck(m_nStartMenuKind == 0 ? 1 : 0);
        m_radioClassic.SetCheck(m_nStartMenuKind == 1 ? 1 : 0);
    }
}

// Answers 0 without a question, which matches neither of the frame numbers tested in OnCommand.
int CTS_SMDlg::CurrentFrame() {
    return Globals::s_pFrameMgr != nullptr ? Globals::s_pFrameMgr->m_nCurFrame : 0;
}

void CTS_SMDlg::CloseWithOK() {
    UpdateData(true);
    EndDialog(plat::ui::IDOK);
}

bool CTS_SMDlg::OnCommand(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam) {
    // Other notifications from the same controls go to the base class, so only real clicks reach
    // the switch.
    if (plat::ui::HIWORD(wParam) != static_cast<int>(plat::ui::BN_CLICKED)) {
        return CBkDialog::OnCommand(wParam, lParam);
    }
    CFrameMgr* question = Globals::s_pFrameMgr;
    switch (plat::ui::LOWORD(wParam)) {
        case IDC_START_MENU:
            m_btnCustomize.EnableWindow(true);
            m_btnCustomize2.EnableWindow(false);
            return true;
        case IDC_CLASSIC_MENU:
            m_btnCustomize2.EnableWindow(true);
            m_btnCustomize.EnableWindow(false);
            return true;
        case IDC_OK_BUTTON:
            // The member must be refreshed before the test, as it still holds the kind from the
            // last exchange. Any other answer keeps the page open.
            UpdateData(true);
            if (m_nQuestionId == 1021 && m_nStartMenuKind == 1) {
                CloseWithOK();
                if (question != nullptr) {
                    question->NextFrame();
                }
            }
            return true;
        // Steps back for every question, with no test of the id.
        case IDC_CANCEL_BUTTON:
            EndDialog(plat::ui::IDCANCEL);
            if (question != nullptr) {
                question->PrevFrame();
            }
            return true;
        case IDC_CUSTOMIZE:
            // Question 1045 takes two clicks on different frames: the help picture on frame 2,
            // then this button on frame 3. Questions 1022 to 1030 accept it on any frame.
            if ((m_nQuestionId >= 1022 && m_nQuestionId <= 1030) ||
                (m_nQuestionId == 1045 && CurrentFrame() == 3)) {
                CloseWithOK();
                if (question != nullptr) {
                    question->NextFrame();
                }
            }
            return true;
        case IDC_HELP_PICTURE:
            if (m_nQuestionId == 1045 && CurrentFrame() == 2) {
                // Unlike the other accepted clicks, this one does not end the dialog; it changes
                // the cursor and moves on.
                plat::ui::SetCursor(plat::ui::CursorShape::SizeAll);
                if (question != nullptr) {
                    question->NextFrame();
                }
            }
            return true;
        case IDC_CLOSE_PICTURE:
        // Consumed without effect, so the base class never sees these clicks.
        case IDC_APPLY:
            return true;
        default:
            return CBkDialog::OnCommand(wParam, lParam);
    }
}
