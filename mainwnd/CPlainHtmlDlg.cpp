/*
 * Ties a page's two buttons to the dialog's OnOK and OnCancel through an event map filled in the
 * constructor, and manages one hidden popup for a thread object. InitInstance makes the popup and
 * ExitInstance destroys it; m_pDlg being null or set tells both what is left to do, so repeated
 * calls are harmless. The destructor calls ExitInstance too, so an explicit call before it is
 * optional.
 */
#include "mainwnd/CPlainHtmlDlg.h"

#include "mainwnd/CHtmlPopupDlg.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Styles.h"

namespace ui = plat::ui;
namespace html = plat::html;

namespace {

ui::DialogTemplate PlainTemplate(int id) {
    ui::DialogTemplate tpl;
    tpl.id = id;
    tpl.width_du = 320;
    tpl.height_du = 200;
    tpl.style = ui::WS_CHILD;
    return tpl;
}

}  // namespace

CPlainHtmlDlg::CPlainHtmlDlg(int template_id) : HtmlDialog(PlainTemplate(template_id)) {
    m_events.OnId("ButtonOK", [this](const html::ElementRef&) { return OnButtonOK(); })
        .OnId("ButtonCancel", [this](const html::ElementRef&) { return OnButtonCancel(); });
}

int CPlainHtmlDlg::OnButtonOK() {
    OnOK();
    return 0;
}

int CPlainHtmlDlg::OnButtonCancel() {
    OnCancel();
    return 0;
}

CUIThread::CUIThread() = default;

CUIThread::~CUIThread() {
    ExitInstance();
}

bool CUIThread::InitInstance() {
    if (m_pDlg != nullptr) {
        return true;
    }
    auto* popup = new CHtmlPopupDlg("about:blank", nullptr, nullptr, nullptr, 1);
    if (!popup->CreateDialog(nullptr)) {
        // Without a window nothing frees the popup later, so it is deleted here; m_pDlg stays null
        // and a later call can try again.
        delete popup;
        return false;
    }
    popup->ShowWindow(ui::SW_HIDE);
    m_pDlg = popup;
    return true;
}

int CUIThread::ExitInstance() {
    if (m_pDlg != nullptr) {
        CHtmlPopupDlg* popup = m_pDlg;
        // Cleared first, so that m_pDlg never points to a popup that is already gone.
        m_pDlg = nullptr;
        popup->DestroyWindow();  // the popup frees itself with its window
    }
    return 0;
}
