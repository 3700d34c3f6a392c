/*
 * Supplies the markup and failure messages from which the study reports are assembled. A report
 * calls Open first, then Start, then writes its title and sections, and ends with Finish, whose
 * result tells whether there is a page to show. The details link, the toggle script and the
 * position of the hidden block depend on one another, so they must be changed together.
 */
#include "stats/ReportParts.h"

#include "app/Globals.h"
#include "pages/PageWriter.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "stats/Duration.h"

namespace stats::report {

bool Open(PageWriter& page) {
    if (page.Open()) {
        return true;
    }
    plat::ui::MessageBox(Globals::s_hMainWnd, "文件创建失败!", "", plat::ui::MB_OK);
    return false;
}

std::string Finish(PageWriter& page) {
    // Write errors surface here at the latest, so a caller must treat the empty result as no page,
    // even though Open succeeded.
    if (!page.Close()) {
        plat::ui::MessageBox(Globals::s_hMainWnd, "文件创建失败!", "", plat::ui::MB_OK);
        return {};
    }
    return page.path().string();
}

void Start(PageWriter& page) {
    // Leaves html and body open; Finish adds no markup, so each report writes the closing tags
    // itself.
    page.Line(
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>\r\n"
        "<style media=\"all\" type=\"text/css\">@import \"css/css_stat.css\";</style>\r\n"
        "<body style=\"overflow:hidden;font-size:12.0pt;font-family:宋体;color:black\">\r\n");
}

void Title(PageWriter& page, const char* title) {
    page.Line(
        "<h3 align=\"center\" style=\"margin:0;margin-bottom:8.0pt\"><span "
        "style=\"font-family:宋体;font-size:16.0pt\">" +
        std::string(title) + "</span></h3>\r\n");
}

void Section(PageWriter& page, const char* heading, const char* size) {
    page.Line(
        "<h4 align=\"left\" style=\"margin-top:13pt;margin-bottom:5.0pt\"><span "
        "style=\"font-family:黑体;font-size:" +
        std::string(size) + "\">" + heading + "</span></h4>\r\n");
}

// The toggle of the details blocks: shows or hides the block and swaps the icon of its row.
const char* const kToggleScript =
    "<script type=\"text/javascript\">\r\n"
    "function hideaction(obj) {\r\n"
    "  obj.style.display = obj.style.display == 'none' ? '' : 'none';\r\n"
    "  var row = obj.previousElementSibling;\r\n"
    "  var icon = row ? row.querySelector('img[lowsrc]') : null;\r\n"
    "  if (icon) {\r\n"
    "    var src = icon.getAttribute('src');\r\n"
    "    icon.setAttribute('src', icon.getAttribute('lowsrc'));\r\n"
    "    icon.setAttribute('lowsrc', src);\r\n"
    "  }\r\n"
    "}\r\n"
    "</script>\r\n";

// The name goes into the script call without quotes, as in hideaction(video1), and the browser
// resolves it to the element with that id. It must therefore be a valid script identifier, without
// spaces or hyphens. The icon keeps its other picture in lowsrc, which the script swaps with src
// on each click.
std::string Details(const std::string& block) {
    return "<a href=\"javascript:hideaction(" + block +
           ");\">详情</a><img src=\"img/close.gif\" id=\"icon\" lowsrc=\"img/open.gif\" "
           "width=\"12\" height=\"11\" border=\"0\" />";
}

// The two lines of the login summary; the first query runs before the title is written.
void LoginSummary(PageWriter& page, plat::db::Connection* db, const ErrorReport& error,
                  const char* title) {
    const StudyDays days = ReadStudyDays(db, error);
    Title(page, title);
    const RunTotals runs = ReadRunTotals(db, error);
    page.Line("&nbsp;&nbsp;&nbsp;&nbsp;首次学习：<u>" + days.first +
              "</u>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;最近学习：<u>" + days.last +
              "</u> &nbsp;&nbsp;&nbsp;&nbsp;&nbsp;时间跨度：<u>" + days.span + "</u>天<BR>\r\n");
    page.Line("&nbsp;&nbsp;&nbsp;&nbsp;程序启动&nbsp;&nbsp;累计：<u>" + runs.launches +
              "</u>次&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;运行时长：<u>" + runs.run_time + "</u><BR>\r\n");
}

// The text is inserted as markup, which lets callers pass icons and links; plain text has to be
// escaped before it gets here.
std::string Cell(const std::string& text, int width) {
    return "<td align=\"center\" valign=\"middle\" width=\"" + std::to_string(width) + "\">" +
           text + "</td>";
}

}  // namespace stats::report
