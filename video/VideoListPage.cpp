/*
 * Builds the lesson list as one HTML string and holds the small rules around it: which lessons
 * belong to a chapter, how a lesson is numbered and which section a start refers to. Each lesson
 * becomes one table row in the order given, followed by the start field, the buttons and the
 * script that links rows to the field.
 */
#include "video/VideoListPage.h"

#include <cstdio>

#include "app/CVideo.h"
#include "pages/Escape.h"
#include "roadkit/DialogListPage.h"

namespace video {

namespace {

// Minutes are not split into hours: 3725 s is shown as "62:05".
std::string MinutesSeconds(std::int32_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string StatusCell(const CVideo& lesson) {
    switch (lesson.m_nStatus) {
        case 0:
            return "";
        case 1:
            return "<img src=\"img/img_r.png\" />内容全部学习完成";
        // Every status other than 0 and 1 counts as partly heard, including the -1 that the
        // listening clock sets.
        default:
            return "<img src=\"img/img_hr.png\" />仅完成部分内容学习";
    }
}

// The number and description are escaped because they are lesson data placed in markup. The
// position heard stays blank for a lesson that was not started.
std::string Row(const CVideo& lesson) {
    return "<tr class=\"row\"><th align=\"center\" width=\"50\" class=\"spec\">" +
           StatusCell(lesson) + "</th><td align=\"center\" width=\"64\">" +
           pages::EscapeText(LessonNumber(lesson.m_strFileName)) + "</td><td width=\"380\">" +
           pages::EscapeText(lesson.m_strDesc) + "</td><td align=\"center\" width=\"64\">" +
           MinutesSeconds(lesson.m_nLength) + "</td><td align=\"center\" width=\"64\">" +
           (lesson.m_nStatus == 0 ? std::string() : MinutesSeconds(lesson.m_nEndPos)) +
           "</td></tr>\r\n";
}

// The id doubles as the style class, and the picture name is a stem: "btn_start" with "png" shows
// btn_start_out.png and swaps to btn_start_in.png under the mouse.
std::string PictureButton(const char* id, const char* alt, const char* picture, const char* ext) {
    return std::string("<input type=\"image\" class=\"") + id + "\" id=\"" + id + "\" src=\"img/" +
           picture + "_out." + ext + "\" onmouseover=\"this.src='img/" + picture + "_in." + ext +
           "'\" onmouseout=\"this.src='img/" + picture + "_out." + ext + "'\" alt=\"" + alt +
           "\" />";
}

std::string FootButtons(const char* ext) {
    return PictureButton("btnStart", "开始听课", "btn_start", ext) +
           PictureButton("btnHelp", "软件使用说明", "btn_czsm", ext);
}

}  // namespace

std::string LessonNumber(const std::string& file_name) {
    const auto first = file_name.find('.');
    const auto last = file_name.rfind('.');
    // A name with a single full stop, such as "2.wmv", finds the same place from both ends and has
    // no number.
    if (first == std::string::npos || first == last) {
        return {};
    }
    // For "2.3.wmv" the stops are at 1 and 3, so one character is taken from index 2.
    return file_name.substr(first + 1, last - first - 1);
}

std::vector<CVideo*> LessonsOfChapter(const std::vector<CVideo*>& all, int chapter) {
    std::vector<CVideo*> lessons;
    for (CVideo* lesson : all) {
        if (lesson != nullptr && (chapter == 0 || lesson->m_nZJID == chapter)) {
            lessons.push_back(lesson);
        }
    }
    return lessons;
}

int SectionToStart(int start, int count) {
    // A count of 0 also gives 1, so the caller has to deal with an empty list itself.
    return start >= 1 && start <= count ? start : 1;
}

std::string VideoListPage(const std::vector<CVideo*>& lessons, int saved_height) {
    std::string page = roadkit::kListPageHead;
    page +=
        "<div style=\"overflow-y:auto; height:" + std::to_string(saved_height < 688 ? 412 : 500) +
        "px;\">\r\n<table id=\"videotable\" width=\"730\" cellpadding=\"0\" cellspacing=\"0\">"
        "<tr><th width=\"50\" class=\"thl\">状态</th><th width=\"64\">编号</th>"
        "<th width=\"380\">内容</th><th width=\"64\">时长</th><th width=\"64\">已听</th></tr>\r\n";
    // The pointers must not be null; LessonsOfChapter leaves nulls out. An extra row put before or
    // between these would shift the section numbers that the script takes from the row index.
    for (const CVideo* lesson : lessons) {
        page += Row(*lesson);
    }
    // Conditional comments show just one set of buttons: JPEG pictures for Internet Explorer 6 and
    // older, PNG for everything else. In the script, the inner function gives each row its own i;
    // without it, every click would use the final value of the loop. A click on the header puts 0
    // in the field, which SectionToStart turns into 1.
    page +=
        "</table></div>\r\n<table width=\"730\"><tr><td class=\"t2\" align=\"right\" "
        "width=\"630\">从第<input type=\"text\" id=\"seq\" name=\"seq\" value=\"1\" "
        "style=\"width:50px;color:red\" />节</td><td><!--[if lte IE 6]>" +
        FootButtons("jpg") + "<![endif]--><!--[if gte IE 7]><!-->" + FootButtons("png") +
        "<!--<![endif]--></td></tr></table>\r\n"
        "<script type=\"text/javascript\">\r\n"
        "var rows = document.getElementById('videotable').rows; var last = null;\r\n"
        "for (var i = 0; i < rows.length; i++) { (function (i) { rows[i].onclick = "
        "function () { if (last) last.className = 'bgOut'; this.className = 'bgSelect'; "
        "last = this; document.getElementById('seq').value = i; }; })(i); }\r\n"
        "</script>\r\n</body></html>\r\n";
    return page;
}

}  // namespace video
