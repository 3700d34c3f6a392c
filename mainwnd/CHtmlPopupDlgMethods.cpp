// The window.external methods updatedata and opentm, the list's question buttons, and the
// exercise side panel's page and buttons, which are the practice screen's.

#include "app/CTM.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Api.h"

void CHtmlPopupDlg::updatedata() {
    UpdateData(true);
    if (CVestroDlg* main = Main()) {
        main->Practice().OnExerPanelSettings();
    }
}

bool CHtmlPopupDlg::ShowExerPlayRight(CTM* tm) {
    CVestroDlg* main = Main();
    return main != nullptr && main->Practice().ShowExerPlayRight(*this, tm);
}

int CHtmlPopupDlg::OnExerPanelButton(const plat::html::ElementRef& element) {
    CVestroDlg* main = Main();
    return main != nullptr ? main->Practice().OnExerPanelButton(*this, element) : 0;
}

void CHtmlPopupDlg::opentm(const std::string& text) {
    CVestroDlg* main = Main();
    if (main == nullptr) {
        return;
    }
    const int id = plat::AtoI(text);
    if (main->Exam().InExam()) {
        // A question of the paper opens as from the exam panel (the exam screen's).
        if (main->Exam().OpenPaperQuestion(id)) {
            main->Practice().ForgetQuestionList(*this);
            Close();
        }
        return;
    }
    const std::vector<CTM*> list = main->Questions();  // the walk sees the list it started with
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] != nullptr && list[i]->m_nID == id) {
            main->GotoQuestion(static_cast<int>(i) + 1);
            main->Practice().ForgetQuestionList(*this);
            Close();
        }
    }
}

int CHtmlPopupDlg::OnHbSelTm(const plat::html::ElementRef& element) {
    opentm(element.id);  // the button's id is the question id
    return 0;
}
