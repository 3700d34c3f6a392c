/*
 * Assembles the properties sheet as one parent dialog with two child dialogs, a plain page and the
 * start-menu page. All are registered with the current question and left hidden, so whoever made
 * this object must show them.
 */
#include "simshell/CTaskAndSM.h"

#include <string>

#include "engine/CBkDialog.h"
#include "engine/CurrentQuestion.h"
#include "platform/ui/Styles.h"
#include "simshell/CTS_SMDlg.h"
#include "simshell/StorePicture.h"

namespace {

// Hidden at (0, 0) of its parent, with its background picture, sized to it.
void Prepare(CBkDialog* dialog, const std::string& background) {
    dialog->ShowWindow(plat::ui::SW_HIDE);
    // The background comes before the sizing, which depends on it; the final move then keeps that
    // size.
    dialog->SetBackground(simshell::OwnStorePicture(background), true);
    dialog->SizeToBackground();
    dialog->SetWindowPos(plat::ui::ZOrder::Top, 0, 0, 0, 0,
                         plat::ui::SWP_NOSIZE | plat::ui::SWP_NOZORDER | plat::ui::SWP_NOACTIVATE);
}

}  // namespace

CTaskAndSM::CTaskAndSM(plat::ui::Window* frame) : m_pParent(frame) {
    if (frame == nullptr) {
        return;
    }
    m_pSheet = NewQuestionWnd<CBkDialog>(frame);
    // Both children need the sheet's window as parent, so nothing more is built without it.
    if (m_pSheet == nullptr || !m_pSheet->CreateDialog(frame)) {
        return;
    }
    Prepare(m_pSheet, "TaskAndSM\\bk_sm.jpg");
    m_pPage = NewQuestionWnd<CBkDialog>(m_pSheet);
    if (m_pPage != nullptr && m_pPage->CreateDialog(m_pSheet)) {
        Prepare(m_pPage, "TaskAndSM\\bk_sm.jpg");
    }
    m_pDialog = NewQuestionWnd<CTS_SMDlg>(m_pSheet);
    if (m_pDialog != nullptr && m_pDialog->CreateDialog(m_pSheet)) {
        Prepare(m_pDialog, "TaskAndSM\\bk_task.jpg");
    }
}

// Deletes no windows, as they belong to the question.
CTaskAndSM::~CTaskAndSM() = default;
