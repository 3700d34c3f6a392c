#include <set>
#include <string>

#include "app/CTM.h"
#include "app/Globals.h"
#include "mainwnd/CVestroDlg.h"
#include "mainwnd/PageWriter.h"
#include "platform/ui/MessageBox.h"

namespace ui = plat::ui;

namespace {

const char* const kDocType =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";

// The four picture helpers of the pages with rollover pictures.
const char* const kImageScripts =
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
    "  for (i = 0; !x && i < d.forms.length; i++) x = d.forms[i][n];\r\n"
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
    "function ewm_over() { document.getElementById('ewm').style.display = 'block'; }\r\n"
    "function ewm_out() { document.getElementById('ewm').style.display = 'none'; }\r\n"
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

// A rollover picture: images/<id>_out.png, images/<id>_in.png while the pointer is over it.
std::string Rollover(const std::string& id, int w, int h) {
    return "<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('" + id +
           "','','images/" + id + "_in.png',1)\"><img src=\"images/" + id + "_out.png\" name=\"" +
           id + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" border=\"0\" id=\"" + id + "\" /></a>";
}

}  // namespace

void CVestroDlg::Refresh() {
    m_strMatch.clear();
    m_nStatusFilter = 0;
    m_nChapterFilter = 0;

    PageWriter page(".index.html");
    if (!page.Open()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!", "", ui::MB_OK);
        return;
    }
    const std::string drag = " onmousedown=\"window.external.onmousedown();\"";
    page.Line(kDocType);
    page.Line("<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n");
    page.Line("<head>\r\n");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\" />\r\n");
    page.Line("<title>Lomarin</title>\r\n");
    page.Line("<link href=\"style.css\" rel=\"stylesheet\" type=\"text/css\" />\r\n");
    page.Line("<link href=\"lomarin.css\" rel=\"stylesheet\" type=\"text/css\" />\r\n");
    page.Line("<script type=\"text/javascript\" src=\"./js/jquery-1.7.1.min.js\"></script>\r\n");
    page.Line(
        "<!--[if IE 6]><script type=\"text/javascript\" src=\"images/iepngfx.js\">"
        "</script><![endif]-->\r\n");
    page.Line(kImageScripts);
    page.Line(kMenuScript);
    page.Line("</head>\r\n");
    page.Line(
        "<body oncontextmenu='return false' ondragstart='return false' onselectstart "
        "='return false' onselect='document.selection.empty()' "
        "onload=\"MM_preloadImages('images/btn_min_in.png','images/btn_close_in.png',"
        "'images/btn_dyxx_in.png','images/btn_mnkc_in.png','images/btn_fav_in.png',"
        "'images/btn_ana_in.png','images/btn_update_in.png','images/btn_help_in.png')\">\r\n");
    page.Line("<div class=\"main\">\r\n");
    // The window bar: menu, minimise, close.
    page.Line(
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr "
        "height=\"22px\">\r\n");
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
    page.Line("<td width=\"450px\" align=\"left\" valign=\"bottom\"" + drag +
              "><img src=\"images/kmtitle.png\" alt=\"" + std::string(Globals::GetSubjectName()) +
              "\" /></td>\r\n");
    page.Line("<td width=\"150px\" valign=\"top\"></td>\r\n");
    page.Line("</tr></table>\r\n");
    // The drop-down main menu.
    page.Line("<div class=\"navigation-down\">\r\n");
    page.Line(
        "<div id=\"downmenu\" class=\"nav-down-menu menu-1\" style=\"display: none;\" "
        "_t_nav=\"downmenu\">\r\n");
    page.Line("<div class=\"navigation-down-inner\">\r\n");
    page.Line("<dl style=\"margin-left:20px;\">\r\n");
    page.Line("<dd><a id=\"btn_help\" href=\"#\" title=\"\">软件帮助</a></dd>\r\n");
    page.Line("<dd><a id=\"btn_return\" href=\"#\" title=\"\">返回首页</a></dd>\r\n");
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
