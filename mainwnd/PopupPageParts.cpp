/*
 * Assembles popup pages as HTML strings: Head and Body open a document, the button and strip
 * functions fill it, and kEnd closes it. Notice runs through the whole chain for a message page,
 * while other pages can call the pieces themselves. The functions keep no state and paste their
 * arguments into the markup unescaped, so callers must pass text that is fit for it. A page with
 * preloads or picture buttons needs the swap script, which Head adds only on request.
 */
#include "mainwnd/PopupPageParts.h"

namespace popup_page {

namespace {

// MM_swapImage reads its arguments in threes: name, an unused one, new picture. In HoverButton's
// call of four the loop runs once and the closing 1 is ignored. oSrc keeps a picture's source from
// its first swap only, so repeated swaps cannot lose the original, and MM_sr lists what
// MM_swapImgRestore must put back.
const char* const kSwapScript =
    "<script type=\"text/javascript\">\r\n"
    "function MM_swapImgRestore() {\r\n"
    "  var i, x, a = document.MM_sr;\r\n"
    "  for (i = 0; a && i < a.length && (x = a[i]) && x.oSrc; i++) x.src = x.oSrc;\r\n"
    "}\r\n"
    "function MM_preloadImages() {\r\n"
    "  var d = document;\r\n"
    "  if (!d.MM_p) d.MM_p = new Array();\r\n"
    "  var i, j = d.MM_p.length, a = MM_preloadImages.arguments;\r\n"
    "  for (i = 0; i < a.length; i++) {\r\n"
    "    if (a[i].indexOf('#') != 0) { d.MM_p[j] = new Image(); d.MM_p[j++].src = a[i]; }\r\n"
    "  }\r\n"
    "}\r\n"
    "function MM_findObj(n, d) {\r\n"
    "  var x;\r\n"
    "  if (!d) d = document;\r\n"
    "  if (!(x = d[n]) && d.all) x = d.all[n];\r\n"
    "  for (var i = 0; !x && i < d.forms.length; i++) x = d.forms[i][n];\r\n"
    "  if (!x && d.getElementById) x = d.getElementById(n);\r\n"
    "  return x;\r\n"
    "}\r\n"
    "function MM_swapImage() {\r\n"
    "  var i, j = 0, x, a = MM_swapImage.arguments;\r\n"
    "  document.MM_sr = new Array();\r\n"
    "  for (i = 0; i < (a.length - 2); i += 3) {\r\n"
    "    if ((x = MM_findObj(a[i])) != null) {\r\n"
    "      document.MM_sr[j++] = x; if (!x.oSrc) x.oSrc = x.src; x.src = a[i + 2];\r\n"
    "    }\r\n"
    "  }\r\n"
    "}\r\n"
    "</script>\r\n";

}  // namespace

std::string Head(std::string_view charset, std::string_view title, bool swap_script,
                 const std::vector<std::string_view>& style_sheets) {
    std::string out =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=";
    out.append(charset).append("\" />\r\n<title>").append(title).append("</title>\r\n");
    if (swap_script) {
        out += kSwapScript;
    }
    // Later sheets override earlier ones where rules are equally specific, so the order given
    // matters.
    for (std::string_view sheet : style_sheets) {
        out.append("<link href=\"")
            .append(sheet)
            .append("\" rel=\"stylesheet\" type=\"text/css\" />\r\n");
    }
    out += "</head>\r\n";
    return out;
}

std::string Body(const std::vector<std::string_view>& preload, std::string_view extra) {
    std::string out =
        "<body oncontextmenu='return false' ondragstart='return false' "
        "onselectstart ='return false' onselect='document.selection.empty()'";
    if (!preload.empty()) {
        // Two pictures a.png and b.png give MM_preloadImages('a.png','b.png'). The names stand in
        // single quotes inside a double-quoted attribute and so may hold neither kind.
        out += " onload=\"MM_preloadImages(";
        for (std::size_t i = 0; i < preload.size(); ++i) {
            out.append(i == 0 ? "'" : ",'").append(preload[i]).append("'");
        }
        out += ")\"";
    }
    if (!extra.empty()) {
        out.append(" ").append(extra);
    }
    out += ">\r\n";
    return out;
}

std::string HoverButton(std::string_view id, std::string_view out, std::string_view in, int width,
                        int height) {
    std::string s = "<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('";
    s.append(id).append("','','").append(in).append("',1)\"><img src=\"").append(out);
    s.append("\" name=\"").append(id).append("\" width=\"").append(std::to_string(width));
    s.append("\" height=\"").append(std::to_string(height)).append("\" border=\"0\" id=\"");
    s.append(id).append("\" /></a>");
    return s;
}

// The swap finds the picture by name, which leaves id free for event handling, so the two may
// differ.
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
    // Both hover pictures are preloaded, though kOffIn is used only when ButtonRow is asked for
    // cancel.
    return Head("gb2312", "重要提示", true, {"style.css", "tips.css"}) + Body({kSureIn, kOffIn});
}

// The strip calls window.external.onmousedown, so the dialog showing the page must offer that
// method.
std::string DragStrip() {
    return "<div class=\"import_close\" onmousedown=\"window.external.onmousedown();\"></div>"
           "<div class=\"top_close_img\" id=\"btn_close\"></div>\r\n";
}

std::string ButtonRow(bool cancel) {
    std::string row =
        "<div class=\"import_btn\">" + HoverButton("btn_ok", kSureOut, kSureIn, 70, 30);
    if (cancel) {
        // Cancel has the same id as the cross in DragStrip, so a handler keyed on btn_close can
        // answer to both.
        row += HoverButton("btn_close", kOffOut, kOffIn, 70, 30);
    }
    return row + "</div>\r\n";
}

std::string Notice(std::string_view icon, std::string_view text, bool cancel) {
    std::string html = NoticeHead();
    // tips_general stays open across the strip, the message and the buttons, and is closed after
    // the button row.
    html += "<div class=\"tips_general\">\r\n" + DragStrip();
    html += "<div class=\"import_space\"></div>\r\n<div class=\"import_main\"><img src=\"";
    html.append(icon).append("\" width=\"40\" height=\"40\" />");
    html.append("<div class=\"import_maintext\">").append(text).append("</div></div>\r\n");
    html += "<div class=\"import_space\"></div>\r\n" + ButtonRow(cancel) + "</div>\r\n";
    return html + kEnd;
}

}  // namespace popup_page
