#include "update/CAdHtmlDlg.h"

#include "app/Globals.h"
#include "platform/ui/Api.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "update/BannerLayout.h"

namespace ui = plat::ui;

namespace {

ui::DialogTemplate BannerTemplate() {
    // A popup without border or caption; the creator places it
    return {.id = CAdHtmlDlg::kTemplateId, .width_du = 187, .height_du = 94, .style = ui::WS_POPUP};
}

}  // namespace

CAdHtmlDlg::CAdHtmlDlg(ui::Window* parent, bool flat_scroll)
    : HtmlDialog(BannerTemplate()), m_bFlatScroll(flat_scroll) {
    (void)parent;  // the parent is given when the window is made
}

CAdHtmlDlg* CAdHtmlDlg::CreateObject() {
    return new CAdHtmlDlg(nullptr, true);
}

void CAdHtmlDlg::SetServer(std::string host, std::string serial) {
    m_strHost = std::move(host);
    m_strSerial = std::move(serial);
}

bool CAdHtmlDlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    Navigate("about:blank");
    return false;
}

bool CAdHtmlDlg::PreTranslateMessage(ui::Message& msg) {
    if (msg.message == ui::WM_KEYDOWN && (msg.wParam == static_cast<ui::WPARAM>(ui::VK_RETURN) ||
                                          msg.wParam == static_cast<ui::WPARAM>(ui::VK_ESCAPE))) {
        return false;  // the plain window way: the dialog's keys never close the banner
    }
    return HtmlDialog::PreTranslateMessage(msg);
}

void CAdHtmlDlg::Restart(unsigned minutes) {
    KillTimer(IDT_AD_ROTATE);
    SetTimer(IDT_AD_ROTATE, minutes * 60000u + m_nTick * 10u);
}

void CAdHtmlDlg::OnTimer(ui::UINT id) {
    if (id != IDT_AD_ROTATE) {
        HtmlDialog::OnTimer(id);
        return;
    }
    ++m_nTick;
    if (m_nTick % 2 == 0) {
        ShowWindow(ui::SW_HIDE);
        Restart(static_cast<unsigned>(m_bLongPause ? Globals::s_nAdLongPauseMinutes
                                                   : Globals::s_nAdPauseMinutes));
        return;
    }
    const int sw = ui::GetSystemMetrics(ui::SM_CXSCREEN);
    const int sh = ui::GetSystemMetrics(ui::SM_CYSCREEN);
    const bool bottom = m_nPosKind == AD_POS_BOTTOM;
    const int size_class = bottom ? BottomSizeClass(sh) : SideSizeClass(sw, Globals::s_nKmCode);
    const int page =
        BannerPage(m_nTick, bottom ? Globals::s_nAdBottomCount : Globals::s_nAdSideCount);
    // Without a server there is nothing to show: the window stays hidden, the turns go on. The
    // display shows only the program's own pages, so the page's address is kept, not loaded.
    if (!m_strHost.empty()) {
        m_strAddress = BannerAddress(m_strHost, m_nPosKind, size_class, page, m_strSerial);
        ShowWindow(ui::SW_SHOW);
    }
    Restart(static_cast<unsigned>(Globals::s_nAdShowMinutes));
    HtmlDialog::OnTimer(id);
}
