// The window.external methods updatedata and opentm, and the list's question buttons.

#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/IniFile.h"

void CHtmlPopupDlg::updatedata() {
    UpdateData(true);
    CVestroDlg* main = Main();
    if (main == nullptr || main->m_pCurTM == nullptr || main->m_pCurTM->m_nType != 0) {
        return;  // hints belong to operation questions only
    }
    main->m_bAutoShowKey = Globals::s_bAutoShowKey == 1;
    if (Globals::s_bAutoShowKey != 1) {
        return;  // unticking leaves the hints shown as they are
    }
    CFrameMgr* q = Globals::s_pFrameMgr;
    if (q == nullptr || q->m_nCurFrame >= q->FrameRecordCount()) {
        return;
    }
    q->m_bAutoHint = 1;
    if (CFrame* frame = Globals::s_pCurFrame) {
        frame->SwitchHints(true);
    }
    main->ShowExerPlay();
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
