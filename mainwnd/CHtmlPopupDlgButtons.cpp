// The buttons every page shares; each decides by the page it is on (the first listed text the
// current address contains).

#include <mutex>

#include "app/Globals.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/ui/Api.h"
#include "platform/ui/Messages.h"

namespace ui = plat::ui;

int CHtmlPopupDlg::OnBtnOk() {
    CVestroDlg* main = Main();
    if (UrlHas("clearfav.htm")) {
        ShowWindow(ui::SW_HIDE);
        if (main != nullptr) {
            main->ClearFavorites();
        }
        Close();
    } else if (UrlHas("clearerror.htm")) {
        ShowWindow(ui::SW_HIDE);
        if (main != nullptr) {
            main->ClearErrorBook();
        }
        Close();
    } else if (UrlHas("exit.htm")) {
        // The main window's close handling ends the program; the popup goes with it.
        ShowWindow(ui::SW_HIDE);
        if (main != nullptr) {
            main->SendMessage(ui::WM_CLOSE);
        }
    } else if (UrlHas(".qzjj.htm")) {
        HandInForced();
    } else if (UrlHas(".select.htm")) {
        if (main != nullptr) {
            main->Practice().ForgetQuestionList(*this);
        }
        Close();
    } else {
        Close();
    }
    return 0;
}

int CHtmlPopupDlg::OnBtnClose() {
    if (UrlHas(".control.htm") || UrlHas(".exerplay_right.htm")) {
        return 1;  // the two panels cannot be closed by their cross
    }
    if (UrlHas(".qzjj.htm")) {
        HandInForced();
        return 0;
    }
    if (CVestroDlg* main = Main(); main != nullptr && main->Exam().Panel() == this) {
        ShowControl();  // the exam grid's and information's cross: back to the control page
        return 0;
    }
    Close();
    return 0;
}

int CHtmlPopupDlg::OnBtnReturn() {
    if (ReturnFromUnitVideo()) {
        return 0;
    }
    if (m_bTipShown == 1) {
        SizeTo(kPanelWidth, kPanelHeight);
        const plat::Rect r = GetWindowRect();
        const int sw = ui::GetSystemMetrics(ui::SM_CXSCREEN);
        const int sh = ui::GetSystemMetrics(ui::SM_CYSCREEN);
        SetWindowPos(ui::ZOrder::TopMost, PanelX(sw, r.Width()), sh / 2, 0, 0,
                     ui::SWP_SHOWWINDOW | ui::SWP_NOSIZE);
        ShowControl();
    } else if (UrlHas(".problem.htm") || UrlHas(".jjts.htm")) {
        Close();
    } else {
        ShowControl();  // back from the exam grid or the exam information
    }
    return 0;
}

int CHtmlPopupDlg::OnBtnSubmit() {
    if (UrlHas(".problem.htm")) {
        return 0;  // the feedback form stays until the server has taken the report
    }
    Close();  // the form's own script sends it
    return 0;
}

int CHtmlPopupDlg::OnBtnMin() {
    if (UrlHas(".control.htm")) {
        m_rcSaved = GetWindowRect();
        SizeTo(kBoxWidth, kBoxHeight);
        ShowMinBox();
        const plat::Rect r = GetWindowRect();
        const int sw = ui::GetSystemMetrics(ui::SM_CXSCREEN);
        const int sh = ui::GetSystemMetrics(ui::SM_CYSCREEN);
        SetWindowPos(ui::ZOrder::TopMost, (sw - 800 - r.Width()) / 2, sh - r.Height(), 0, 0,
                     ui::SWP_SHOWWINDOW | ui::SWP_NOSIZE);
    } else if (UrlHas(".exerplay_right.htm")) {
        m_rcSaved = GetWindowRect();
        SetWindowText("练习面板");  // its tab on the task bar
        ShowWindow(ui::SW_MINIMIZE);
        if (CVestroDlg* main = Main()) {
            main->OnBtnMin();
        }
    }
    return 0;
}

int CHtmlPopupDlg::OnBtnRestore() {
    Restore();
    return 0;
}

void CHtmlPopupDlg::Restore() {
    SetWindowPos(ui::ZOrder::Top, m_rcSaved.left, m_rcSaved.top, m_rcSaved.Width(),
                 m_rcSaved.Height(), 0);
    ShowControl();
}

int CHtmlPopupDlg::OnBtnKsTip() {
    m_bTipShown = 1;
    ShowOperationTip();
    return 0;
}

int CHtmlPopupDlg::OnBtnJj() {
    if (UrlHas("jjts.htm")) {
        ShowConfirmHandIn();
    } else if (UrlHas("qdjj.htm")) {
        ShowWindow(ui::SW_HIDE);
        if (CVestroDlg* main = Main()) {
            main->Exam().OnHandInConfirmed();
        }
        Close();
    }
    return 0;
}

void CHtmlPopupDlg::HandInForced() {
    if (CVestroDlg* main = Main()) {
        main->Exam().OnForcedHandIn();
    }
    Close();
}
