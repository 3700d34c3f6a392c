/*
 * Builds the common parts of a page as HTML strings and sends them to a PageWriter in file order.
 * A page calls OpenPage first, then WritePageHead, which leaves the body open, then writes its bar
 * and content, and calls WritePageFoot last to close the body. The bar relies on scripts chosen in
 * the head: its pictures call the rollover helpers, and its menu works only with PageHead::menu
 * set. Write failures after opening stay in the PageWriter until it is closed.
 */
#include "pages/PageFrame.h"

#include "app/Globals.h"
#include "pages/Escape.h"
#include "pages/PageScripts.h"
#include "pages/PageSkeleton.h"
#include "pages/PageWriter.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace pages {

// After false the PageWriter holds no file, so later Line and Footer calls on it do nothing.
bool OpenPage(PageWriter& page) {
    if (page.Open()) {
        return true;
    }
    plat::ui::MessageBox(Globals::s_hMainWnd, "创建文件失败！", "", plat::ui::MB_OK);
    return false;
}

// Translates the PageHead into a Skeleton, which Open turns into markup. The order of the
// push_back calls is the order in which the browser meets the scripts.
void WritePageHead(PageWriter& page, const PageHead& head) {
    Skeleton skeleton;
    skeleton.charset = head.charset;
    skeleton.title = head.title;
    skeleton.styles = head.styles;
    // The helpers go in exactly once: ahead of the head element here, or among the head's scripts
    // below.
    if (head.rollover_first) {
        skeleton.before_head = scripts::kRollover;
    }
    // jQuery has to precede the drop-down script pushed last, because that script calls jQuery as
    // soon as it runs.
    if (head.menu) {
        skeleton.scripts.push_back(scripts::kJQuery);
    }
    if (!head.rollover_first) {
        skeleton.scripts.push_back(scripts::kRollover);
    }
    if (!head.script.empty()) {
        skeleton.scripts.push_back("<script type=\"text/javascript\">\r\n" + head.script +
                                   "</script>\r\n");
    }
    for (const std::string& src : head.script_files) {
        skeleton.scripts.push_back("<script type=\"text/javascript\" src=\"" + src +
                                   "\"></script>\r\n");
    }
    if (head.menu) {
        skeleton.scripts.push_back(scripts::kDropDownMenu);
    }
    skeleton.preload = head.preload;
    // The style goes between double quotes unescaped, so it must not contain a double quote
    // itself.
    if (!head.body_style.empty()) {
        skeleton.body_attributes = "style=\"" + head.body_style + "\"";
    }
    page.Line(Open(skeleton));
}

std::string ScreenTitle(const std::string& title) {
    // The whole title is compared, so a title that differs in one character gets the text version.
    // Both versions keep the same id and mouse-down call, so scripts and the host window can treat
    // them alike.
    if (title == kStudyTitle) {
        return "<img src=\"images/playtitle.png\" id=\"screen_title\" alt=\"" + EscapeText(title) +
               "\" onmousedown=\"window.external.onmousedown();\" />";
    }
    return "<div id=\"screen_title\" class=\"screen_title\" "
           "onmousedown=\"window.external.onmousedown();\" style=\"display:inline-block;"
           "width:223px;height:18px;line-height:18px;text-align:left;font-size:14px;"
           "font-weight:bold;color:#2684d6;cursor:default;\">" +
           EscapeText(title) + "</div>";
}

std::string TopBar(const std::string& title) {
    std::string out;
    out += "<div class=\"dyxx_top\">\r\n";
    out +=
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr "
        "height=\"70\">\r\n";
    out +=
        "<td width=\"230\" align=\"right\" valign=\"middle\"><img "
        "src=\"images/dyxx_logo.png\" onmousedown=\"window.external.onmousedown();\" "
        "/></td>\r\n";
    out +=
        "<td width=\"446\" align=\"right\" valign=\"middle\">" + ScreenTitle(title) + "</td>\r\n";
    out += "<td width=\"324\" valign=\"top\"><div style=\"float:right\">\r\n";
    // This link and the panel below carry the same _t_nav value and so share one timer in the
    // drop-down script. Moving from the link to the panel within 150 ms cancels the pending
    // slide-up, and the menu stays open.
    out +=
        "<div class=\"feedback\"><a href=\"#\" name=\"mainmenu\" id=\"mainmenu\" "
        "_t_nav=\"downmenu\">主菜单</a></div>\r\n";
    out += "<div class=\"min_close\">" + HoverPicture("btn_min", "images/btn_min", 22, 22) +
           "</div>\r\n";
    out += "<div class=\"min_close\">" + HoverPicture("btn_close", "images/btn_close", 22, 22) +
           "</div>\r\n";
    out += "</div><div class=\"userinfo\">&nbsp;</div></td>\r\n";
    out += "</tr></table>\r\n</div>\r\n";
    out +=
        "<div class=\"navigation-down\"><div id=\"downmenu\" class=\"nav-down-menu "
        "menu-1\" style=\"display: none;\" _t_nav=\"downmenu\">\r\n";
    out += "<div class=\"navigation-down-inner\"><dl style=\"margin-left:20px;\">\r\n";
    out += "<dd><a href=\"#\" id=\"btn_zhenti\">真题练习</a></dd>\r\n";
    out += "<dd><a href=\"#\" id=\"btn_help\">软件帮助</a></dd>\r\n";
    out += "<dd><a href=\"#\" id=\"btn_return\">返回首页</a></dd>\r\n";
    out += "</dl></div>\r\n</div></div>\r\n";
    return out;
}

void WriteTopBar(PageWriter& page, const std::string& title) {
    page.Line(TopBar(title));
}

void WritePageFoot(PageWriter& page) {
    WritePageFoot(page, {});
}

void WritePageFoot(PageWriter& page, const std::string& after) {
    page.Line("<div class=\"footer_dy\">\r\n<div class=\"text1\">软件版本V2015</div>\r\n");
    // Writes to the same file between the two Line calls, so the standard footer lands inside the
    // footer_dy block that the next line closes.
    page.Footer();
    page.Line("\r\n</div>\r\n" + after + "</body>\r\n</html>\r\n");
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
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

// Each call returns a new list. Duplicates are not removed: a picture in `more` that the base list
// already has appears twice.
std::vector<std::string> FramePreload(std::initializer_list<const char*> more) {
    std::vector<std::string> pictures = {
        "images/min_in.png", "images/close_in.png", "images/back_in.png", "images/xx_in.png",
        "images/mn_in.png",  "images/sc_in.png",    "images/fx_in.png"};
    pictures.insert(pictures.end(), more.begin(), more.end());
    return pictures;
}

// With base "images/btn_min" the picture starts as images/btn_min_out.png and swaps to
// images/btn_min_in.png. MM_swapImage reads its arguments in threes, using the first as the
// element and the third as the picture, so the empty second one must stay in place. `extra` is
// pasted straight after a closing quote and therefore has to begin with a space.
std::string HoverPicture(const std::string& id, const std::string& base, int width, int height,
                         const std::string& extra) {
    return "<img src=\"" + base + "_out.png\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" name=\"" + id + "\" id=\"" + id +
           "\" border=\"0\" onmouseover=\"MM_swapImage('" + id + "','','" + base +
           "_in.png',1)\" onmouseout=\"MM_swapImgRestore()\"" + extra + " />";
}

}  // namespace pages
