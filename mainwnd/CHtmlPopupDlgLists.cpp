// The exercise question list (.select.htm), the operation tip (.czts.htm) and the exam panel's
// minimised box (.min.htm).

#include "app/CTM.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "pages/PageSkeleton.h"
#include "pages/PopupPageParts.h"
#include "platform/ui/Api.h"

namespace ui = plat::ui;
namespace pp = pages::popup;

namespace {

// Every row gets the hover and click handlers first, and the last statement then unbinds them from
// the first row, so the title row never lights up. That order matters: unbinding earlier would
// leave nothing to remove. clicked holds the one marked row, so a click clears the old mark before
// setting the new one.
const char* const kRowScript =
    "<script type=\"text/javascript\">\r\n"
    "$(document).ready(function () {\r\n"
    "  $('.td4').addClass('borderClear');\r\n"
    "  var clicked = null;\r\n"
    "  $('tr').mouseover(function () { $(this).children('td').addClass('trMoveBg'); })\r\n"
    "    .mouseout(function () { $(this).children('td').removeClass('trMoveBg'); })\r\n"
    "    .click(function () {\r\n"
    "      if (clicked) clicked.children('td').removeClass('trClickBg');\r\n"
    "      clicked = $(this);\r\n"
    "      clicked.children('td').addClass('trClickBg');\r\n"
    "    });\r\n"
    "  $('tr:first').unbind();\r\n"
    "});\r\n"
    "</script>\r\n";

// Builds the whole list page in memory, one table row per question under a fixed title row. An
// empty list gives a page with the title row alone.
std::string ListPage(const std::vector<CTM*>& list) {
    pages::Skeleton skeleton;
    skeleton.charset = "GBK";
    skeleton.title = "选题界面";
    skeleton.styles = {"js_style.css"};
    // jQuery stands ahead of kRowScript, which calls $ as soon as it runs.
    skeleton.scripts = {
        "<script type=\"text/javascript\" src=\"js/jquery-1.7.1.min.js\"></script>\r\n",
        kRowScript};
    std::string html = pages::Open(skeleton);
    html +=
        "<div class=\"jsselect_box\">\r\n"
        "<div class=\"selTop\"><div class=\"selTop_title\">选题</div><div class=\"selTop_btn\">"
        "<input type=\"button\" name=\"btn_ok\" id=\"btn_ok\" value=\"关 闭\" class=\"btn_close\" "
        "/>"
        "</div></div>\r\n"
        "<div class=\"selBox\"><div class=\"selBox_content\"><div class=\"selBox_table\">\r\n"
        "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\">\r\n"
        "<tr class=\"titleBg\"><td class=\"titleBg\"></td><td class=\"td2\">描述</td>"
        "<td class=\"td3\">状态</td><td class=\"td4\">打开</td></tr>\r\n";
    int n = 0;
    for (const CTM* tm : list) {
        // Counted before the null test, so a null entry uses up its number and the rows keep their
        // 1-based place in the list. With {A, null, C} the rows read 1 and 3, and opentm, finding
        // C at index 2, likewise goes to question 3.
        ++n;
        if (tm == nullptr) {
            continue;
        }
        // The bare id becomes the button's element id, which OnHbSelTm hands to opentm to be
        // parsed back into a number: question 57 gives name jstm57 and id 57. A prefix on the id
        // would break that.
        const std::string id = std::to_string(tm->m_nID);
        // The description is the catalogue's own markup.
        html += "<tr><td class=\"td1\">" + std::to_string(n) + "</td><td class=\"td2\">" +
                tm->m_strDesc + "</td><td class=\"td3\">" +
                (tm->m_nResult != 0 ? "完成" : "未完成") +
                "</td><td class=\"td4\"><input type=\"button\" name=\"jstm" + id + "\" id=\"" + id +
                "\" value=\"打开试题\" class=\"hbseltm\" /></td></tr>\r\n";
    }
    html += "</table>\r\n</div></div></div>\r\n</div>\r\n";
    return html + pages::kClose;
}

// The cross and the OK button both pass btn_return, so either one answers the tip the same way;
// only Image1 and Image2 tell their pictures apart.
std::string OperationTipPage() {
    std::string html = pp::Page("gb2312", "操作提示", true, {"test_style.css"},
                                {"images/pro_close_click.png", "images/btn_tips_ok_click.png"});
    html += "<div class=\"tips\">\r\n<div class=\"btn_tips_close\">" +
            pp::PressButton("btn_return", "Image1", "images/pro_close_out.png",
                            "images/pro_close_click.png", 16, 16) +
            "</div>\r\n<div class=\"btn_tips_back\">" +
            pp::PressButton("btn_return", "Image2", "images/btn_tips_ok_out.png",
                            "images/btn_tips_ok_click.png", 74, 25) +
            "</div>\r\n</div>\r\n";
    return html + pages::kClose;
}

// A complete page, written as it stands without the skeleton. The scripts swap only the class
// name, and the three classes share one size, 54x58, so the box doesn't shift as its picture
// changes. The pressed picture stays until the mouse next leaves or enters.
const char* const kMinBoxPage =
    "<html>\r\n<head>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />\r\n"
    "<title>min</title>\r\n"
    "<style type=\"text/css\">\r\n"
    ".min_tips { width:54px; height:58px; background:url(images/Displayitembox.png); }\r\n"
    ".min_tips_over { width:54px; height:58px; background:url(images/Displayitembox_in.png); }\r\n"
    ".min_tips_click { width:54px; height:58px; "
    "background:url(images/Displayitembox_click.png); }\r\n"
    "</style>\r\n"
    "<script type=\"text/javascript\">\r\n"
    "function tips_over() { document.getElementById('btn_restore').className = "
    "'min_tips_over'; }\r\n"
    "function tips_click() { document.getElementById('btn_restore').className = "
    "'min_tips_click'; }\r\n"
    "function tips_out() { document.getElementById('btn_restore').className = 'min_tips'; }\r\n"
    "</script>\r\n</head>\r\n"
    "<body style=\"margin:0px;\" oncontextmenu='return false' ondragstart='return false' "
    "onselectstart ='return false' onselect='document.selection.empty()'>\r\n"
    "<div id=\"btn_restore\" class=\"min_tips\" onmouseover=\"tips_over()\" "
    "onmouseout=\"tips_out()\" onclick=\"tips_click()\" "
    "onmousedown=\"window.external.onmousedown();\"></div>\r\n"
    "</body>\r\n</html>\r\n";

}  // namespace

// The argument is ignored. Without a main window the page is still written, with no questions in
// it.
void CHtmlPopupDlg::ShowExerSelect(int) {
    CVestroDlg* main = Main();
    WritePage(".select.htm", ListPage(main != nullptr ? main->Questions() : std::vector<CTM*>{}));
}

// Returns null when there is no main window, when a list is already registered with the practice
// screen, or when the popup can't be created.
CHtmlPopupDlg* CHtmlPopupDlg::OpenExerSelect(ui::Window* owner) {
    CVestroDlg* main = Main();
    if (main == nullptr || main->Practice().QuestionList() != nullptr) {
        return nullptr;
    }
    CHtmlPopupDlg* popup = Create(owner);
    if (popup == nullptr) {
        return nullptr;
    }
    // Registered before the page is written, so a further call finds this list and opens no second
    // one. opentm has the practice screen forget it before closing the popup.
    main->Practice().SetQuestionList(popup);
    popup->SizeTo(800, 600);
    popup->ShowExerSelect(1);
    popup->PlaceCentred(ui::ZOrder::Top);
    return popup;
}

void CHtmlPopupDlg::ShowOperationTip() {
    const std::string path = WritePageFile(".czts.htm", OperationTipPage());
    if (path.empty()) {
        return;  // neither resized nor moved
    }
    // Taken before SizeTo, or the old size would be lost. OnBtnVideo saves the panel's place in
    // this same field, so the later of the two overwrites the earlier.
    m_rcSaved = GetWindowRect();
    SizeTo(305, 508);
    const int sw = ui::GetSystemMetrics(ui::SM_CXSCREEN);
    const int sh = ui::GetSystemMetrics(ui::SM_CYSCREEN);
    // The tip rests on the bottom edge of the screen: at a height of 1080 its top is at 572.
    // SWP_NOSIZE makes the two zeros ignored, so the size set by SizeTo stands.
    SetWindowPos(ui::ZOrder::TopMost, PanelX(sw, 305), sh - 508, 0, 0,
                 ui::SWP_SHOWWINDOW | ui::SWP_NOSIZE);
    Navigate(path);
}

// Only writes the page; sizing the window to the 54x58 box is not done here.
void CHtmlPopupDlg::ShowMinBox() {
    WritePage(".min.htm", kMinBoxPage);
}
