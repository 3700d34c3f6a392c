/*
 * Writes the parts that surround a page's content through a PageWriter, plus the hover pictures
 * used in it. The calls depend on order: OpenPage must succeed first, WritePageHead then leaves
 * the body element open, the top bar and the page's own content follow, and WritePageFoot closes
 * the document. The page is built as plain text, so a tag opened in one call may be closed in a
 * later one.
 */
#include "practice/PageFrame.h"

#include "app/Globals.h"
#include "mainwnd/PageScripts.h"
#include "mainwnd/PageWriter.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace practice {

namespace {

// The call is placed inside the double-quoted onload attribute with each path in single quotes, so
// a path must contain neither kind of quote. Two pictures a and b give MM_preloadImages('a','b');
// an empty list gives a call without arguments.
std::string PreloadCall(const std::vector<std::string>& pictures) {
    std::string call = "MM_preloadImages(";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        call += (i == 0 ? "'" : ",'") + pictures[i] + "'";
    }
    return call + ")";
}

}  // namespace

// On failure the user has already been told when this returns false, so the caller has only to
// stop writing.
bool OpenPage(PageWriter& page) {
    if (page.Open()) {
        return true;
    }
    plat::ui::MessageBox(Globals::s_hMainWnd, "创建文件失败！", "", plat::ui::MB_OK);
    return false;
}

void WritePageHead(PageWriter& page, const PageHead& head) {
    page.Line(std::string(page_scripts::kDocType) +
              "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n");
    // The rollover script is written once in either case: here ahead of the head element, or
    // further down inside it.
    if (head.rollover_first) {
        page.Line(page_scripts::kRollover);
    }
    page.Line("<head>\r\n");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + head.charset +
              "\" />\r\n");
    page.Line("<title>" + head.title + "</title>\r\n");
    for (const auto& sheet : head.styles) {
        page.Line("<link href=\"" + sheet + "\" rel=\"stylesheet\" type=\"text/css\" />\r\n");
    }
    // jQuery is linked ahead of the page's own script and the menu script, since scripts run in
    // document order and these can then rely on it.
    if (head.menu) {
        page.Line(
            "<script type=\"text/javascript\" src=\"./js/jquery-1.7.1.min.js\"></script>\r\n");
    }
    if (!head.rollover_first) {
        page.Line(page_scripts::kRollover);
    }
    if (!head.script.empty()) {
        // The closing tag follows the script text directly, so a script that ends in a line
        // comment must bring its own line break.
        page.Line("<script type=\"text/javascript\">\r\n" + head.script + "</script>\r\n");
    }
    if (head.menu) {
        page.Line(page_scripts::kDropDownMenu);
    }
    page.Line("</head>\r\n");
    // These handlers turn off the context menu, dragging and text selection across the page. The
    // attribute list stays open until the optional style has been added.
    std::string body =
        "<body oncontextmenu=\"return false\" ondragstart=\"return false\" "
        "onselectstart=\"return false\" onselect=\"document.selection.empty()\" onload=\"" +
        PreloadCall(head.preload) + "\"";
    if (!head.body_style.empty()) {
        body += " style=\"" + head.body_style + "\"";
    }
    page.Line(body + ">\r\n");
}

void WriteTopBar(PageWriter& page) {
    page.Line("<div class=\"dyxx_top\">\r\n");
    page.Line(
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr "
        "height=\"70\">\r\n");
    // Pressing the mouse on the logo or the title calls out to the hosting program through
    // window.external, so the page needs a host that answers onmousedown.
    page.Line(
        "<td width=\"230\" align=\"right\" valign=\"middle\"><img "
        "src=\"images/dyxx_logo.png\" onmousedown=\"window.external.onmousedown();\" "
        "/></td>\r\n");
    page.Line(
        "<td width=\"446\" align=\"right\" valign=\"middle\"><img "
        "src=\"images/playtitle.png\" onmousedown=\"window.external.onmousedown();\" "
        "/></td>\r\n");
    // The cell and the floating div opened here hold the menu link and both buttons, and are
    // closed after them, so anything added between must balance its own tags.
    page.Line("<td width=\"324\" valign=\"top\"><div style=\"float:right\">\r\n");
    page.Line(
        "<div class=\"feedback\"><a href=\"#\" name=\"mainmenu\" id=\"mainmenu\" "
        "_t_nav=\"downmenu\">主菜单</a></div>\r\n");
    page.Line("<div class=\"min_close\">" + HoverPicture("btn_min", "images/btn_min", 22, 22) +
              "</div>\r\n");
    page.Line("<div class=\"min_close\">" + HoverPicture("btn_close", "images/btn_close", 22, 22) +
              "</div>\r\n");
    page.Line("</div><div class=\"userinfo\">&nbsp;</div></td>\r\n");
    page.Line("</tr></table>\r\n</div>\r\n");
    // The menu starts hidden. It carries the same _t_nav value as the link above, downmenu, so a
    // change to one has to be made to the other.
    page.Line(
        "<div class=\"navigation-down\"><div id=\"downmenu\" class=\"nav-down-menu "
        "menu-1\" style=\"display: none;\" _t_nav=\"downmenu\">\r\n");
    page.Line("<div class=\"navigation-down-inner\"><dl style=\"margin-left:20px;\">\r\n");
    page.Line("<dd><a href=\"#\" id=\"btn_help\">软件帮助</a></dd>\r\n");
    page.Line("<dd><a href=\"#\" id=\"btn_return\">返回首页</a></dd>\r\n");
    page.Line("</dl></div>\r\n</div></div>\r\n");
}

void WritePageFoot(PageWriter& page) {
    page.Line("<div class=\"footer_dy\">\r\n<div class=\"text1\">软件版本V2015</div>\r\n");
    // Called between the opening and closing of the footer div, so what it writes lands inside
    // that div.
    page.Footer();
    page.Line("\r\n</div>\r\n</body>\r\n</html>\r\n");
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& ExercisePreload() {
    static const std::vector<std::string> pictures = {
        "images/min_in.png",          "images/close_in.png",
        "images/btn_prevpage_in.png", "images/btn_nextpage_in.png",
        "images/btn_prevtm_in.png",   "images/btn_nexttm_in.png",
        "images/btn_sbs_in.png",      "images/btn_slide_in.png",
        "images/redo_in.png",         "images/btn_exerplay_fav_in.png",
        "images/backt_in.png"};
    return pictures;
}

// The base is a path without its ending: images/btn_min shows images/btn_min_out.png and swaps to
// images/btn_min_in.png under the mouse, so both files must exist. The id also goes into the
// script call in single quotes and must be unique in the page for the swap to find the right
// picture. Text in extra is added straight after the last attribute and must start with a space.
std::string HoverPicture(const std::string& id, const std::string& base, int width, int height,
                         const std::string& extra) {
    return "<img src=\"" + base + "_out.png\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" name=\"" + id + "\" id=\"" + id +
           "\" border=\"0\" onmouseover=\"MM_swapImage('" + id + "','','" + base +
           "_in.png',1)\" onmouseout=\"MM_swapImgRestore()\"" + extra + " />";
}

}  // namespace practice
