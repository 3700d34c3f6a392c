/*
 * Supplies the fixed markup around a score table. ScoreTableHead leaves the table and two
 * enclosing divs open, the caller appends its rows, and ScoreTableFoot closes them, so the two
 * must be used as a pair and in that order.
 */
#include "exam/ScoreTablePage.h"

#include "pages/PageScripts.h"

namespace exam {

std::string ScoreTableHead(const std::string& header) {
    std::string html = pages::scripts::kDocType;
    html +=
        "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n<meta "
        "http-equiv=\"Content-Type\" content=\"text/html; charset=GBK\" />\r\n"
        "<title>得分</title>\r\n";
    // jQuery has to load before the next script, which uses $ at once. In that script the unbind
    // on the first row follows the hover and click bindings, because it is there to take them off
    // the header row again.
    html += pages::scripts::kJQuery;
    html +=
        "<script language=\"javascript\">\r\n$(document).ready(function(){\r\n"
        "  $('tr').hover(function(){$(this).children('td').addClass('trMoveBg');},"
        "function(){$(this).children('td').removeClass('trMoveBg');});\r\n"
        "  $('tr').click(function(){$(this).children('td').addClass('trClickBg');"
        "$(this).siblings().click(function(){$(this).siblings().children('td')"
        ".removeClass('trClickBg');});});\r\n"
        "  $('tr:first').addClass('Fixedposition').unbind();\r\n"
        "  $('.td3').addClass('txtRight');\r\n});\r\n</script>\r\n"
        "<link href=\"js_style.css\" rel=\"stylesheet\" type=\"text/css\" />\r\n</head>\r\n";
    html +=
        "<body bgcolor=\"#ffffff\"><div class=\"scoreBox\">\r\n<div class=\"score_table\">"
        "<table cellpadding=\"0\" cellspacing=\"0\">\r\n";
    html += header;
    return html;
}

// `score` is inserted without escaping. The style attribute lands inside the still open scoreTxt
// tag, whose closing bracket comes with the score label.
std::string ScoreTableFoot(const std::string& score, bool red) {
    return std::string(
               "</table></div>\r\n<div class=\"score_footer\">\r\n         <div "
               "class=\"scoreTxt\"") +
           (red ? " style=\"color:red;\"" : "") + ">得分：" + score +
           "</div>\r\n<div class=\"scoreBtn\"><input name=\"btn_ok\"  id=\"btn_ok\" "
           "type=\"button\" value=\"退出考场\" class=\"zkzBtn\"/></div><div "
           "class=\"holdHeight\"></div>\r\n</div>\r\n</div>\r\n\r\n\r\n</body>\r\n</html>\r\n";
}

}  // namespace exam
