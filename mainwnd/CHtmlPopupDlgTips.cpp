// The answer tip a page script asks for (showtip), the two further tip pages, and the exam
// panel's keyboard-layout menu.

#include "app/Globals.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "pages/PageSkeleton.h"
#include "pages/PopupPageParts.h"
#include "platform/base/Paths.h"
#include "platform/ui/Api.h"

namespace ui = plat::ui;
namespace pp = pages::popup;

namespace {

// The answer tip's page; its name says nothing the popup's handlers look for.
const char* const kAnswerTipFile = ".answertip.htm";

CHtmlPopupDlg* NewTipPopup(int cx, int cy) {
    CHtmlPopupDlg* popup = CHtmlPopupDlg::Create();
    if (popup != nullptr) {
        popup->SetWindowPos(ui::ZOrder::TopMost, 0, 0, cx, cy, ui::SWP_NOMOVE);
    }
    return popup;
}

}  // namespace

void CHtmlPopupDlg::showtip(const std::string& picture, const std::string& text) {
    ShowAnswerTip(picture, text, this);  // held by the page that asked for it
}

void CHtmlPopupDlg::ShowAnswerTip(const std::string& picture, const std::string& text,
                                  ui::Window* owner) {
    // The picture is one file of images/; a name that would reach elsewhere shows none.
    const std::string icon =
        plat::paths::IsPlainName(picture) && picture.find_first_of("\"'<>&") == std::string::npos
            ? "images/" + picture
            : std::string();
    CHtmlPopupDlg* tip = MakeBox(false, owner);
    if (tip == nullptr) {
        return;
    }
    const std::string path = tip->WritePageFile(kAnswerTipFile, pp::Notice(icon, text, false));
    if (path.empty()) {
        tip->Close();  // no tip
        return;
    }
    tip->PlaceCentred(ui::ZOrder::TopMost);
    tip->Navigate(path);
}

void CHtmlPopupDlg::ShowTip() {
    std::string html = pp::Page("gb2312", "提示", true, {"style.css", "tips.css"},
                                {"images/btn_dlwc_in.png", "images/btn_showanswer_in.png"});
    html +=
        "<div class=\"tips_general tips_answer\">\r\n" + pp::DragStrip() +
        "<div class=\"import_main\"><img src=\"images/gth.png\" width=\"40\" height=\"40\" />"
        "<div class=\"import_maintext\">1.正式考试时不能看答案。<br />"
        "2.考试结束后，可以在“本次错题复习”或“本次考题复习”中查看答案。<br />"
        "3.如果你等不及了，可以点“我想立即看答案”。</div></div>\r\n"
        "<div class=\"import_btn\">" +
        pp::HoverButton("btn_ok", "images/btn_dlwc_out.png", "images/btn_dlwc_in.png", 145, 33) +
        pp::HoverButton("btn_close", "images/btn_showanswer_out.png",
                        "images/btn_showanswer_in.png", 145, 33) +
        "</div>\r\n</div>\r\n";
    const std::string path = WritePageFile(".tip.htm", html + pages::kClose);
    if (CHtmlPopupDlg* tip = path.empty() ? nullptr : NewTipPopup(500, 400)) {
        tip->PlaceCentred(ui::ZOrder::TopMost);
        tip->Navigate(path);
    }
}

void CHtmlPopupDlg::ShowTip2() {
    const std::string path = WritePageFile(".tip.htm", pp::Notice("", "", false));
    if (CHtmlPopupDlg* tip = path.empty() ? nullptr : NewTipPopup(kNoticeWidth, kNoticeHeight)) {
        tip->PlaceCentred(ui::ZOrder::TopMost);
        tip->Navigate(path);
    }
}

int CHtmlPopupDlg::OnImeSel() {
    m_layouts.ChooseFromMenu(GetSafeHwnd());
    return 0;
}
