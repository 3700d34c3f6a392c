// The confirmation and notice pages, and the popups that show them: each request makes a new
// popup of 360x240 centred on the screen.

#include <string>
#include <utility>

#include "app/CVestroApp.h"
#include "app/Globals.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "pages/PageSkeleton.h"
#include "pages/PopupPageParts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"

namespace ui = plat::ui;
namespace pp = pages::popup;

namespace {

constexpr char kExitQuestion[] = "你确定要关闭程序？";

std::string ExitPage() {
    return pp::Notice("images/xx.png", kExitQuestion, true);
}

// The picture notice: what it says is its style sheet's picture.
std::string PictureNoticePage(bool block_drags) {
    std::string html = pp::NoticeHead();
    html += "<div class=\"tips_import\">\r\n" + pp::DragStrip();
    html += "<div style=\"height:158px;width:100%;\"";
    if (block_drags) {
        html += " onmousedown=\"window.external.onmousedown();\"";
    }
    html += "></div>\r\n" + pp::ButtonRow(true) + "</div>\r\n";
    return html + pages::kClose;
}

std::string HandInHead() {
    return pp::Page(
        "gb2312", "交卷提示", true, {"test_style.css"},
        {"images/btn_jj_click.png", "images/btn_cont_click.png", "images/pro_close_click.png"});
}

std::string CloseCross(std::string_view id) {
    std::string s =
        "<div class=\"btn_hitips_close\"><a href=\"#\" "
        "onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('";
    s.append(id).append(
        "','','images/pro_close_click.png',1)\"><img src=\"images/pro_close_out.png\""
        " name=\"");
    s.append(id)
        .append("\" width=\"16\" height=\"16\" id=\"")
        .append(id)
        .append("\" /></a></div>\r\n");
    return s;
}

std::string HandInButton(std::string_view id) {
    return pp::PressButton(id, id, "images/btn_jj_out.png", "images/btn_jj_click.png", 80, 27);
}

std::string ForcedOrConfirm(std::string_view box, std::string_view button_id) {
    std::string html = HandInHead();
    html.append("<div class=\"").append(box).append("\">\r\n") += CloseCross("btn_close");
    html += "<div class=\"btn_qzjj\"><div class=\"btn_qzjj_jj\">" + HandInButton(button_id) +
            "</div></div>\r\n</div>\r\n";
    return html + pages::kClose;
}

}  // namespace

void CHtmlPopupDlg::ShowClearFav() {
    WritePage(".clearfav.htm", PictureNoticePage(false));
}

void CHtmlPopupDlg::ShowClearError() {
    WritePage(".clearerror.htm", PictureNoticePage(true));
}

void CHtmlPopupDlg::ShowExit() {
    WritePage(".exit.htm", ExitPage());
}

void CHtmlPopupDlg::ShowInSlide() {
    WritePage(".inslide.htm",
              pp::Notice("images/gth.png", "当前正在演示，请停止演示或等待演示结束后再切换题目！",
                         false));
}

void CHtmlPopupDlg::ShowNeedHandIn() {
    WritePage(".needjj.htm", pp::Notice("images/question.png", "", true));
}

void CHtmlPopupDlg::ShowHandInTip() {
    std::string html = HandInHead();
    html += "<div class=\"hi_tips\">\r\n" + CloseCross("btn_return");
    html += "<div class=\"btn_hitips\"><div class=\"btn_hitips_jj\">" + HandInButton("btn_jj") +
            "</div><div class=\"btn_hitips_go\">" +
            pp::PressButton("btn_return", "btn_cont", "images/btn_cont_out.png",
                            "images/btn_cont_click.png", 80, 27) +
            "</div></div>\r\n</div>\r\n";
    WritePage(".jjts.htm", html + pages::kClose);
}

void CHtmlPopupDlg::ShowConfirmHandIn() {
    WritePage(".qdjj.htm", ForcedOrConfirm("qdjj", "btn_jj"));
}

void CHtmlPopupDlg::ShowForcedHandIn() {
    WritePage(".qzjj.htm", ForcedOrConfirm("qzjj", "btn_ok"));
}

CHtmlPopupDlg* CHtmlPopupDlg::OpenNotice(void (CHtmlPopupDlg::*writer)(), ui::ZOrder z) {
    CHtmlPopupDlg* popup = Create();
    if (popup == nullptr) {
        return nullptr;
    }
    popup->SizeTo(kNoticeWidth, kNoticeHeight);
    (popup->*writer)();
    popup->PlaceCentred(z);  // shown even on its blank page when the page could not be written
    return popup;
}

CHtmlPopupDlg* CHtmlPopupDlg::MakeBox(bool cancel, ui::Window* owner) {
    CHtmlPopupDlg* box = Create(owner);
    if (box == nullptr) {
        return nullptr;
    }
    box->m_nBoxKeys = cancel ? BoxKeys::OkCancel : BoxKeys::OkOnly;
    box->SetHoldsOwner(true);
    box->SizeTo(kNoticeWidth, kNoticeHeight);
    return box;
}

CHtmlPopupDlg* CHtmlPopupDlg::OpenBox(void (CHtmlPopupDlg::*writer)()) {
    CHtmlPopupDlg* box = MakeBox(true);
    if (box == nullptr) {
        return nullptr;
    }
    (box->*writer)();
    box->PlaceCentred(ui::ZOrder::TopMost);  // shown even on its blank page
    return box;
}

void CHtmlPopupDlg::BoxKey(ui::UINT vk) {
    if (!IsWindowVisible()) {
        return;  // answered already (a key repeated, or pressed twice before the box went)
    }
    if (vk == ui::VK_ESCAPE && m_nBoxKeys == BoxKeys::OkCancel) {
        OnBtnClose();
    } else {
        OnBtnOk();
    }
}

// The close confirmation, the hand-in notice and the two clearing confirmations are boxes: the
// screen under them takes nothing until they are answered, so a second press of the button that
// opened one cannot open another.
CHtmlPopupDlg* CHtmlPopupDlg::OpenExit() {
    CHtmlPopupDlg* box = MakeBox(true);
    bool written = false;
    if (box != nullptr) {
        // A page that cannot be written is not the learner's concern here: the question is asked
        // all the same, below, and the trace log keeps the page's failure.
        auto said = std::exchange(Globals::s_pfnRecordMessage, nullptr);
        written = box->WritePage(".exit.htm", ExitPage());
        Globals::s_pfnRecordMessage = std::move(said);
    }
    if (written) {
        box->PlaceCentred(ui::ZOrder::TopMost);
        return box;
    }
    // The box's page cannot be written (a full disk): a blank box would hold the window with no
    // way out. The records are saved now, as the exit would save them, and one notice says what
    // could not be; then the learner is asked by a box of the desktop's own and leaves as
    // through the page's OK.
    if (box != nullptr) {
        box->Close();
    }
    CVestroDlg* main = Main();
    const ui::Hwnd owner = main != nullptr ? main->GetSafeHwnd() : ui::Hwnd{};
    if (Globals::s_pApp != nullptr) {
        if (const std::string notice = Globals::s_pApp->SaveRecordsBeforeExit(); !notice.empty()) {
            ui::MessageBox(owner, notice, Globals::s_strProductName,
                           ui::MB_OK | ui::MB_ICONWARNING);
        }
    }
    if (ui::MessageBox(owner, kExitQuestion, Globals::s_strProductName,
                       ui::MB_OKCANCEL | ui::MB_ICONQUESTION) == ui::IDOK &&
        main != nullptr) {
        main->SendMessage(ui::WM_CLOSE);
    }
    return nullptr;
}

CHtmlPopupDlg* CHtmlPopupDlg::OpenNeedHandIn() {
    return OpenBox(&CHtmlPopupDlg::ShowNeedHandIn);
}

CHtmlPopupDlg* CHtmlPopupDlg::OpenClearFav() {
    return OpenBox(&CHtmlPopupDlg::ShowClearFav);
}

CHtmlPopupDlg* CHtmlPopupDlg::OpenClearError() {
    return OpenBox(&CHtmlPopupDlg::ShowClearError);
}

CHtmlPopupDlg* CHtmlPopupDlg::OpenInSlide() {
    return OpenNotice(&CHtmlPopupDlg::ShowInSlide, ui::ZOrder::Top);
}
