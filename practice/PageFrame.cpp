#include "practice/PageFrame.h"

#include "app/Globals.h"
#include "mainwnd/PageWriter.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace practice {

namespace {

const char* const kDocType =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n";

const char* const kRollover =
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
    "  var p, i, x;\r\n"
    "  if (!d) d = document;\r\n"
    "  if ((p = n.indexOf('?')) > 0 && parent.frames.length) {\r\n"
    "    d = parent.frames[n.substring(p + 1)].document; n = n.substring(0, p);\r\n"
    "  }\r\n"
    "  if (!(x = d[n]) && d.all) x = d.all[n];\r\n"
    "  for (i = 0; !x && d.forms && i < d.forms.length; i++) x = d.forms[i][n];\r\n"
    "  for (i = 0; !x && d.layers && i < d.layers.length; i++) "
    "x = MM_findObj(n, d.layers[i].document);\r\n"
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

const char* const kMenuScript =
    "<script type=\"text/javascript\">\r\n"
    "jQuery(document).ready(function () {\r\n"
    "  var qcloud = {};\r\n"
    "  $('[_t_nav]').hover(function () {\r\n"
    "    var _nav = $(this).attr('_t_nav');\r\n"
    "    clearTimeout(qcloud[_nav + '_timer']);\r\n"
    "    qcloud[_nav + '_timer'] = setTimeout(function () {\r\n"
    "      $('[_t_nav]').each(function () {\r\n"
    "        $(this)[_nav == $(this).attr('_t_nav') ? 'addClass' : 'removeClass']"
    "('nav-up-selected');\r\n"
    "      });\r\n"
    "      $('#' + _nav).stop(true, true).slideDown(200);\r\n"
    "    }, 150);\r\n"
    "  }, function () {\r\n"
    "    var _nav = $(this).attr('_t_nav');\r\n"
    "    clearTimeout(qcloud[_nav + '_timer']);\r\n"
    "    qcloud[_nav + '_timer'] = setTimeout(function () {\r\n"
    "      $('[_t_nav]').removeClass('nav-up-selected');\r\n"
    "      $('#' + _nav).stop(true, true).slideUp(200);\r\n"
    "    }, 150);\r\n"
    "  });\r\n"
    "});\r\n"
    "</script>\r\n";

std::string PreloadCall(const std::vector<std::string>& pictures) {
    std::string call = "MM_preloadImages(";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        call += (i == 0 ? "'" : ",'") + pictures[i] + "'";
    }
    return call + ")";
}

}  // namespace

bool OpenPage(PageWriter& page) {
    if (page.Open()) {
        return true;
    }
    plat::ui::MessageBox(Globals::s_hMainWnd, "创建文件失败！", "", plat::ui::MB_OK);
    return false;
}

void WritePageHead(PageWriter& page, const PageHead& head) {
    page.Line(kDocType);
    if (head.rollover_first) {
        page.Line(kRollover);
    }
    page.Line("<head>\r\n");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + head.charset +
              "\" />\r\n");
    page.Line("<title>" + head.title + "</title>\r\n");
    for (const auto& sheet : head.styles) {
        page.Line("<link href=\"" + sheet + "\" rel=\"stylesheet\" type=\"text/css\" />\r\n");
    }
    if (head.menu) {
        page.Line(
            "<script type=\"text/javascript\" src=\"./js/jquery-1.7.1.min.js\"></script>\r\n");
    }
    if (!head.rollover_first) {
        page.Line(kRollover);
    }
    if (!head.script.empty()) {
        page.Line("<script type=\"text/javascript\">\r\n" + head.script + "</script>\r\n");
    }
    if (head.menu) {
        page.Line(kMenuScript);
    }
    page.Line("</head>\r\n");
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
    page.Line(
        "<td width=\"230\" align=\"right\" valign=\"middle\"><img "
        "src=\"images/dyxx_logo.png\" onmousedown=\"window.external.onmousedown();\" "
        "/></td>\r\n");
    page.Line(
        "<td width=\"446\" align=\"right\" valign=\"middle\"><img "
        "src=\"images/playtitle.png\" onmousedown=\"window.external.onmousedown();\" "
        "/></td>\r\n");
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
    page.Footer();
    page.Line("\r\n</div>\r\n</body>\r\n</html>\r\n");
}

std::string HoverPicture(const std::string& id, const std::string& base, int width, int height,
                         const std::string& extra) {
    return "<img src=\"" + base + "_out.png\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" name=\"" + id + "\" id=\"" + id +
           "\" border=\"0\" onmouseover=\"MM_swapImage('" + id + "','','" + base +
           "_in.png',1)\" onmouseout=\"MM_swapImgRestore()\"" + extra + " />";
}

}  // namespace practice
