/*
 * Builds the home page as a file and shows it, and writes a text table of per-question offsets.
 * Refresh writes the page piece by piece through a PageWriter, closes it and only then navigates
 * to it, so the browser is given a finished file. Divs opened by one Line call are closed by later
 * ones, so the order of the calls is the structure of the page. The buttons carry ids but no click
 * handlers in the markup, and dragging goes through window.external. DumpQuestionOffsets shares
 * only the writer and the failure message.
 */
#include <set>
#include <string>

#include "app/CTM.h"
#include "app/Globals.h"
#include "mainwnd/CVestroDlg.h"
#include "pages/Escape.h"
#include "pages/PageScripts.h"
#include "pages/PageSkeleton.h"
#include "pages/PageWriter.h"
#include "platform/ui/MessageBox.h"

namespace ui = plat::ui;

namespace {

// The index page's own script: the scan-code picture shown while the pointer is on its link.
const char* const kIndexScript =
    "<script type=\"text/javascript\">\r\n"
    "function ewm_over() { document.getElementById('ewm').style.display = 'block'; }\r\n"
    "function ewm_out() { document.getElementById('ewm').style.display = 'none'; }\r\n"
    "</script>\r\n";

// A rollover picture: images/<id>_out.png, images/<id>_in.png while the pointer is over it.
std::string Rollover(const std::string& id, int w, int h) {
    // For btn_min the picture starts as images/btn_min_out.png and becomes images/btn_min_in.png
    // under the pointer. The picture's name and id are the same string, the one the swap call
    // looks up. The page must define MM_swapImage and MM_swapImgRestore, and the id goes in
    // unescaped, so it must hold no quotes.
    return "<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('" + id +
           "','','images/" + id + "_in.png',1)\"><img src=\"images/" + id + "_out.png\" name=\"" +
           id + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" border=\"0\" id=\"" + id + "\" /></a>";
}

}  // namespace

void CVestroDlg::Refresh() {
    // The filters are reset before the file is opened, so they are cleared even when writing the
    // page fails.
    m_practice.ResetListFilters();

    // OnBtnClose looks for .index.htm in the current address to tell the home page from the
    // others, so a new name here needs a change there too.
    PageWriter page(".index.html");
    if (!page.Open()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!", "", ui::MB_OK);
        return;
    }
    // Put on the cells that serve as a title bar for a window that has none; a press there reaches
    // the window through window.external.
    const std::string drag = " onmousedown=\"window.external.onmousedown();\"";
    pages::Skeleton skeleton;
    skeleton.title = "Lomarin";
    skeleton.styles = {"style.css", "lomarin.css"};
    skeleton.scripts = {pages::scripts::kJQuery,
                        "<!--[if IE 6]><script type=\"text/javascript\" src=\"images/iepngfx.js\">"
                        "</script><![endif]-->\r\n",
                        pages::scripts::kRollover, kIndexScript, pages::scripts::kDropDownMenu};
    skeleton.preload = {"images/btn_min_in.png",    "images/btn_close_in.png",
                        "images/btn_dyxx_in.png",   "images/btn_mnkc_in.png",
                        "images/btn_fav_in.png",    "images/btn_ana_in.png",
                        "images/btn_update_in.png", "images/btn_help_in.png"};
    page.Line(pages::Open(skeleton));
    page.Line("<div class=\"main\">\r\n");
    // The window bar: menu, minimise, close.
    page.Line(
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr "
        "height=\"22px\">\r\n");
    // The cells of each header row add up to 1000 pixels, here 200 + 200 + 496 + 60 + 22 + 22, so
    // a wider button must take its width from a neighbour.
    page.Line("<td width=\"200px\"></td>\r\n");
    page.Line("<td width=\"200px\" align=\"right\" valign=\"bottom\"" + drag + "></td>\r\n");
    page.Line("<td width=\"496px\" align=\"left\" valign=\"bottom\"" + drag + "></td>\r\n");
    page.Line(
        "<td width=\"60px\" valign=\"top\"><div class=\"feedback\"><a href=\"#\" "
        "id=\"mainmenu\" name=\"mainmenu\" _t_nav=\"downmenu\">主菜单</a></div></td>\r\n");
    page.Line("<td width=\"22px\" valign=\"top\">" + Rollover("btn_min", 22, 22) + "</td>\r\n");
    page.Line("<td width=\"22px\" valign=\"top\"><div class=\"min_close\">" +
              Rollover("btn_close", 22, 22) + "</div></td>\r\n");
    page.Line("</tr></table>\r\n");
    // The title row: logo and subject title.
    page.Line(
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr "
        "height=\"78px\">\r\n");
    page.Line("<td width=\"200px\"></td>\r\n");
    page.Line("<td width=\"200px\" align=\"right\" valign=\"bottom\"" + drag +
              "><img src=\"images/dyxx_logo.png\" /></td>\r\n");
    // The subject name is not a literal like the markup round it, so it is escaped; an ampersand
    // in it could otherwise be read as markup.
    page.Line("<td width=\"450px\" align=\"left\" valign=\"bottom\"" + drag +
              "><img src=\"images/kmtitle.png\" alt=\"" +
              pages::EscapeText(Globals::GetSubjectName()) + "\" /></td>\r\n");
    page.Line("<td width=\"150px\" valign=\"top\"></td>\r\n");
    page.Line("</tr></table>\r\n");
    // The drop-down main menu.
    page.Line("<div class=\"navigation-down\">\r\n");
    page.Line(
        "<div id=\"downmenu\" class=\"nav-down-menu menu-1\" style=\"display: none;\" "
        "_t_nav=\"downmenu\">\r\n");
    page.Line("<div class=\"navigation-down-inner\">\r\n");
    page.Line("<dl style=\"margin-left:20px;\">\r\n");
    page.Line("<dd><a id=\"btn_zhenti\" href=\"#\" title=\"\">真题练习</a></dd>\r\n");
    page.Line("<dd><a id=\"btn_help\" href=\"#\" title=\"\">软件帮助</a></dd>\r\n");
    page.Line("<dd><a id=\"btn_return\" href=\"#\" title=\"\">返回首页</a></dd>\r\n");
    // Closes the dl, then navigation-down-inner, downmenu and navigation-down.
    page.Line("</dl>\r\n</div>\r\n</div>\r\n</div>\r\n");
    page.Line("<Div class=\"t_space\" onmousedown=\"window.external.onmousedown();\"></Div>\r\n");
    // The two big buttons.
    page.Line("<div class=\"center_box\">\r\n<Div class=\"center\">\r\n");
    page.Line(
        "<table width=\"1000px\" height=\"200px\" border=\"0\" cellspacing=\"0\" "
        "cellpadding=\"0\"><tr>\r\n");
    page.Line("<td width=\"200px\"></td>\r\n");
    page.Line("<td width=\"200px\">" + Rollover("btn_dyxx", 200, 200) + "</td>\r\n");
    page.Line("<td width=\"200px\"></td>\r\n");
    page.Line("<td width=\"200px\">" + Rollover("btn_mnkc", 200, 200) + "</td>\r\n");
    page.Line("<td width=\"200px\"></td>\r\n");
    page.Line("</tr></table>\r\n</Div>\r\n</div>\r\n");
    // The small icons.
    page.Line("<div class=\"f_space\">\r\n<div class=\"yx_icon\">\r\n<ul>\r\n");
    page.Line("<li>" + Rollover("btn_fav", 72, 72) + "</li>\r\n");
    page.Line("<li>" + Rollover("btn_myerror", 72, 72) + "</li>\r\n");
    page.Line("<li style=\"padding-top:4px\">" + Rollover("btn_update", 72, 72) + "</li>\r\n");
    page.Line("<li style=\"padding-top:4px\">" + Rollover("btn_help", 72, 72) + "</li>\r\n");
    page.Line("</ul>\r\n</div>\r\n</div>\r\n");
    page.Line("</div>\r\n");
    page.Line("<div class=\"footer_dy\">");
    page.Footer();
    page.Line("</div>\r\n</body>\r\n</html>\r\n");
    // A failed close leaves the window on the page it showed before, as Navigate is not reached.
    if (!page.Close()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!", "", ui::MB_OK);
        return;
    }
    Navigate(page.path().string());
    Globals::WriteLog("CVestroDlg::Refresh()!");
}

void CVestroDlg::DumpQuestionOffsets() {
    PageWriter out(".tmpos.txt");
    if (!out.Open()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!", "", ui::MB_OK);
        return;
    }
    // The questions whose demonstration sits 10 pixels higher, for this subject code.
    const std::set<int> raised = {1028, 1121, 1132, 1134, 1135, 1171, 1258};
    // One line per question, as id:x,y. With subject code 7, question 1028 gives 1028:0,-10 and a
    // question outside the set ends in 1,-6; for other subjects each line ends in 0,-6.
    for (const auto& tm : Globals::s_arrTM) {
        int x = 0;
        int y = -6;
        if (Globals::s_nKmCode == 7) {
            const bool up = raised.count(tm->m_nID) != 0;
            x = up ? 0 : 1;
            y = up ? -10 : -6;
        }
        out.Line(std::to_string(tm->m_nID) + ":" + std::to_string(x) + "," + std::to_string(y) +
                 "\r\n");
    }
    out.Close();
}
