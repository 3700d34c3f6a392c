/*
 * Builds popup pages as strings and leaves writing them to the caller. Page fills a Skeleton and
 * returns its opening markup; the button functions return fragments that call the rollover
 * helpers, so they work only on a page opened with swap_script true. Notice joins the head, drag
 * strip, message and button row into a complete document.
 */
#include "pages/PopupPageParts.h"

#include "pages/PageScripts.h"
#include "pages/PageSkeleton.h"

namespace pages::popup {

// Skeleton::guards keeps its default, so popup bodies block the context menu, dragging and
// selection. `extra` becomes the body's further attributes as given, and a non-empty preload list
// needs swap_script true, because the onload call uses a helper from that script.
std::string Page(std::string_view charset, std::string_view title, bool swap_script,
                 const std::vector<std::string_view>& style_sheets,
                 const std::vector<std::string_view>& preload, std::string_view extra) {
    Skeleton skeleton;
    skeleton.charset = charset;
    skeleton.title = title;
    skeleton.styles.assign(style_sheets.begin(), style_sheets.end());
    if (swap_script) {
        skeleton.scripts.push_back(scripts::kRollover);
    }
    skeleton.preload.assign(preload.begin(), preload.end());
    skeleton.body_attributes = extra;
    return Open(skeleton);
}

// The handlers sit on the link while the picture inside carries the id and name, so MM_swapImage
// finds the picture and changes its src.
std::string HoverButton(std::string_view id, std::string_view out, std::string_view in, int width,
                        int height) {
    std::string s = "<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('";
    s.append(id).append("','','").append(in).append("',1)\"><img src=\"").append(out);
    s.append("\" name=\"").append(id).append("\" width=\"").append(std::to_string(width));
    s.append("\" height=\"").append(std::to_string(height)).append("\" border=\"0\" id=\"");
    s.append(id).append("\" /></a>");
    return s;
}

// The picture swaps while the mouse button is down, not on hover. It is looked up by `name`, which
// may differ from `id`, so the name has to be unique on the page.
std::string PressButton(std::string_view id, std::string_view name, std::string_view out,
                        std::string_view pressed, int width, int height) {
    std::string s = "<img src=\"";
    s.append(out).append("\" name=\"").append(name).append("\" width=\"");
    s.append(std::to_string(width)).append("\" height=\"").append(std::to_string(height));
    s.append("\" id=\"").append(id).append("\" onmousedown=\"MM_swapImage('").append(name);
    s.append("','','").append(pressed).append("',1)\" onmouseup=\"MM_swapImgRestore()\" />");
    return s;
}

namespace {

const char* const kSureOut = "images/btn_tipsim_sure_out.png";
const char* const kSureIn = "images/btn_tipsim_sure_in.png";
const char* const kOffOut = "images/btn_tipsim_off_out.png";
const char* const kOffIn = "images/btn_tipsim_off_in.png";

}  // namespace

std::string NoticeHead() {
    return Page("gb2312", "重要提示", true, {"style.css", "tips.css"}, {kSureIn, kOffIn});
}

std::string DragStrip() {
    return "<div class=\"import_close\" onmousedown=\"window.external.onmousedown();\"></div>"
           "<div class=\"top_close_img\" id=\"btn_close\"></div>\r\n";
}

std::string ButtonRow(bool cancel) {
    std::string row =
        "<div class=\"import_btn\">" + HoverButton("btn_ok", kSureOut, kSureIn, 70, 30);
    if (cancel) {
        row += HoverButton("btn_close", kOffOut, kOffIn, 70, 30);
    }
    return row + "</div>\r\n";
}

// Icon and text are inserted as markup: a caller showing data must pass it through EscapeText
// first, while tags such as line breaks in the text take effect. The last div before kClose ends
// the tips_general block opened ahead of the drag strip.
std::string Notice(std::string_view icon, std::string_view text, bool cancel) {
    std::string html = NoticeHead();
    html += "<div class=\"tips_general\">\r\n" + DragStrip();
    html += "<div class=\"import_space\"></div>\r\n<div class=\"import_main\"><img src=\"";
    html.append(icon).append("\" width=\"40\" height=\"40\" />");
    html.append("<div class=\"import_maintext\">").append(text).append("</div></div>\r\n");
    html += "<div class=\"import_space\"></div>\r\n" + ButtonRow(cancel) + "</div>\r\n";
    return html + kClose;
}

}  // namespace pages::popup
