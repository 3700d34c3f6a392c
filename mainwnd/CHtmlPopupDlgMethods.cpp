// The window.external methods updatedata and opentm, the list's question buttons, and the
// exercise side panel's page and buttons, which are the practice screen's.

#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/IniFile.h"

void CHtmlPopupDlg::updatedata() {
    UpdateData(true);
    if (CVestroDlg* main = Main()) {
        main->OnExerPanelSettings();
    }
}

bool CHtmlPopupDlg::ShowExerPlayRight(CTM* tm) {
    CVestroDlg* main = Main();
    return main != nullptr && main->PracticeScreen::ShowExerPlayRight(*this, tm);
}

int CHtmlPopupDlg::OnExerPanelButton(const plat::html::ElementRef& element) {
    CVestroDlg* main = Main();
    return main != nullptr ? main->PracticeScreen::OnExerPanelButton(*this, element) : 0;
}

void CHtmlPopupDlg::opentm(const std::string& text) {
    CVestroDlg* main = Main();
    if (main == nullptr || main->m_bInTest) {
        return;  // a paper's question is opened by the exam pages
    }
    const int id = plat::AtoI(text);
    const std::vector<CTM*> list = main->m_arrTM;  // the walk sees the list it started with
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] != nullptr && list[i]->m_nID == id) {
            main->GotoQuestion(static_cast<int>(i) + 1);
            if (main->m_pSelectPopup == this) {
                main->m_pSelectPopup = nullptr;
            }
            Close();
        }
    }
}

int CHtmlPopupDlg::OnHbSelTm(const plat::html::ElementRef& element) {
    opentm(element.id);  // the button's id is the question id
    return 0;
}
