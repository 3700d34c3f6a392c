// The side panel's video button: the panel becomes the large unit video page (a waiting bar and
// the buttons 返回, 停止, 暂停, 播放, which play nothing), and its back buttons give the panel
// back.

#include "app/Globals.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "pages/PageSkeleton.h"
#include "platform/ui/Api.h"

namespace ui = plat::ui;

namespace {

// The waiting bar `wl` grows 5 pixels every 200 ms up to 206 pixels.
const char* const kWaitingBar =
    "<script type=\"text/javascript\">\r\n"
    "var count = 1;\r\n"
    "setInterval(function () {\r\n"
    "  count += 5;\r\n"
    "  if (count <= 210) document.getElementById('wl').style.width = count + 'px';\r\n"
    "}, 200);\r\n"
    "</script>\r\n";

}  // namespace

void CHtmlPopupDlg::ShowUnitVideo() {
    pages::Skeleton skeleton;
    skeleton.title = "Lomarin-单元学习";
    skeleton.styles = {"video.css"};
    skeleton.scripts = {kWaitingBar};
    std::string html = pages::Open(skeleton);
    html +=
        "<div class=\"video_main\">\r\n<div class=\"video_center\"></div>\r\n<div "
        "class=\"fav_bot\">";
    for (const char* caption : {"返&nbsp;&nbsp;回", "停&nbsp;止", "暂&nbsp;停", "播&nbsp;放"}) {
        html += std::string("<div class=\"starttoback\" id=\"btn_return\">") + caption + "</div>";
    }
    html += "</div>\r\n<div class=\"wait_loading\" id=\"wl\"></div>\r\n</div>\r\n";
    html += "<div class=\"footer_dy\">\r\n<div class=\"text1\">软件版本V2015</div>\r\n" +
            Globals::FooterText() + "\r\n</div>\r\n" + pages::kClose;
    WritePage(".updatesucc.htm", html);
}

int CHtmlPopupDlg::OnBtnVideo() {
    // The panel's place, for its way back.
    m_rcSaved = GetWindowRect();
    ShowUnitVideo();
    const int sw = ui::GetSystemMetrics(ui::SM_CXSCREEN);
    const int sh = ui::GetSystemMetrics(ui::SM_CYSCREEN);
    SetWindowPos(ui::ZOrder::Top, (sw - kVideoWidth) / 2, (sh - 720) / 2, kVideoWidth, kVideoHeight,
                 0);
    return 0;
}

bool CHtmlPopupDlg::ReturnFromUnitVideo() {
    CVestroDlg* main = Main();
    if (!UrlHas(".updatesucc.htm") || main == nullptr || main->Practice().m_pExerPanel != this) {
        return false;
    }
    // The side panel has no exam paper to go back to: it comes back where it was, written again.
    SetWindowPos(ui::ZOrder::Top, m_rcSaved.left, m_rcSaved.top, kExerPanelWidth, kExerPanelHeight,
                 0);
    ShowExerPlayRight(main->m_pCurTM);
    return true;
}
