/*
 * Builds two HTML pages as strings: a subject's papers and the history of attempts. Both start
 * with Top, add a table header and one row per item, then append kButtonRow, the buttons and
 * kBottom. These pieces open and close each other's tags, so they must stay in this order and
 * change together. The rows carry their identity in the id of their links: a list position in the
 * paper list, a time stamp in the history.
 */
#include "exam/ExamListPages.h"

#include <ctime>

#include "app/CKM.h"
#include "app/CTest.h"
#include "app/CTestRecord.h"
#include "exam/PageFormat.h"
#include "exam/PaperRows.h"
#include "platform/base/TimeFormat.h"

namespace exam {

namespace {

// A score of 59 gets img_w.png and 60 gets img_r.png.
const char* Icon(int score) {
    return score < 60 ? "img_w.png" : "img_r.png";
}

// Leaves the body, the test-r div and the scrolling div open for the rows. A saved height of 687
// gives a scroll area of 412 pixels, 688 one of 500.
std::string Top(int saved_height) {
    return "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head></head>\r\n"
           "<style type=\"text/css\">.bgOver{background-color: yellow} .bgOut "
           "{background-color: white} .bgSelect {background-color: blue}</style>\r\n"
           "<style type=\"text/css\" media=\"all\">@import \"css/css_list.css\";</style>\r\n"
           "<body  style=\"overflow:hidden\" >\r\n<div id=\"test-r\">" +
           Format("<div style=\"overflow-y:auto; height:%dpx;\">\r\n",
                  saved_height < 688 ? 412 : 500);
}

// Closes the rows' table and the scrolling div, so that the buttons stay outside the scrolled
// area, then opens a one-row table whose cell waits for them.
const char* const kButtonRow =
    "</Table></div>\r\n<TABLE   width=740px cellpadding=\"0\" cellspacing=\"0\" >\r\n"
    "<TR width=100% >\r\n<TD ALIGN=\"RIGHT\" VALIGN=\"CENTER\"  class=\"t2\" width=630px >\r\n";

const char* const kBottom = "</TR></TABLE>\r\n</div></body></html>\r\n";

// The id serves as both class and ID of the input, and the mouse handlers swap between the two
// pictures. The arguments go into the markup as they are, so they must hold no quotes.
std::string ImageButton(const std::string& id, const std::string& style, const std::string& out,
                        const std::string& in, const std::string& alt) {
    return "<input type=\"image\"  class=\"" + id + "\" style=\"" + style + "\"    ID=\"" + id +
           "\"   src=\"" + out + "\" onMouseMove=\"this.src='" + in +
           "'\" onMouseOut=\"this.src='" + out + "'\" alt=\"" + alt + "\" />&nbsp;";
}

}  // namespace

std::string ExamListRow(const CTest& paper, int position) {
    const char* prefix = paper.m_nKind != 0 ? "随机" : "";
    // No last change means no attempt yet: the row has a blank result cell and just the start
    // link, without review or history.
    if (paper.m_tLastChange <= 0) {
        return Format(
            "<tr><th  width=\"50\"  class=\"spec\">&nbsp;</th><td  align=\"center\"  "
            "width=\"100\">%s试卷%d</td><td  align=\"center\" width=\"490\">&nbsp;</td><td  "
            "align=\"center\" width=\"100px\"><a href=\"#\"  class=\"start\"   id =\"%d\">  "
            "开始考试</a></td></tr>\r\n",
            prefix, paper.ShownNumber(), position);
    }
    const std::string when = MonthDayTime(paper.m_tLastChange);
    // Whole minutes are shown, so 3599 seconds read as 59. The three links share one id, the
    // position, and differ by class.
    return Format(
        "<tr><th  align=\"center\" width=\"50px\" class=\"spec\"><img src=\"img/%s\"></th><td  "
        "align=\"center\"  width=\"100px\">%s试卷%d</td><td  align=\"center\" "
        "width=\"490px\">%s考试，用时&nbsp;%d&nbsp;分钟,成绩&nbsp;%d&nbsp;分&nbsp;<a href=\"#\" "
        "class=\"curreview\"  id =\"%d\">  错题复习</a>&nbsp;<a href=\"#\" class=\"hist\"   id "
        "=\"%d\">  历史成绩</a>&nbsp;</td><td  align=\"center\" width=\"100px\"><a href=\"#\"  "
        "class=\"start\"   id =\"%d\">  开始考试</a></td></tr>\r\n",
        Icon(paper.m_nScore), prefix, paper.ShownNumber(), when.c_str(), paper.m_nTimeUsed / 60,
        paper.m_nScore, position, position, position);
}

std::string ExamListPage(const CKM* km, int saved_height) {
    std::string page = Top(saved_height);
    page +=
        "<table id=\"examtable\" width=740px cellpadding=\"0\" cellspacing=\"0\">\r\n"
        "<tr><th width=\"50px\" class=\"thl\">状态</th><th width=\"100px\">编号</th><th "
        "width=\"490\">上次考试</th><th width=\"100px\">开始考试</th></tr>\r\n";
    if (km != nullptr) {
        int position = 0;
        for (const auto& paper : km->m_arrTest) {
            // The counter rises before use, so the first paper has position 1. Reordering
            // m_arrTest changes which paper a link's id refers to.
            page += ExamListRow(*paper, ++position);
        }
    }
    page += kButtonRow;
    page +=
        "<input type=\"checkbox\" name=\"fullscreen\" id=\"fullscreen\" value=\"ON\" />全屏显示"
        "&nbsp;&nbsp;&nbsp;\r\n"
        "<input type=\"checkbox\" name=\"showhelp\" id=\"showhelp\" value=\"ON\" />考试时可以看答案"
        "&nbsp;\r\n"
        "<input type=\"checkbox\" name=\"login\" id=\"login\" value=\"ON\" "
        "/>直接进入考场&nbsp;\r\n";
    // Both variants are written, each inside an Internet Explorer conditional comment: lte IE 6
    // selects the jpg block, gte IE 7 the png block. Each block carries its own closing TD, so the
    // one that is taken also closes the button cell.
    for (const char* ext : {"jpg", "png"}) {
        const std::string e = ext;
        page += e == "jpg" ? "<!--[if lte IE 6]>\r\n" : "<!--[if gte IE 7]>\r\n";
        page += ImageButton("btnRandom", "margin-top:3px;width:100px;height:60px",
                            "img/btn_random_in.png", "img/btn_random_in.png", "使用帮助") +
                "\r\n";
        page += ImageButton("btnHelp", "margin-top:3px", "img/btn_czsm_out." + e,
                            "img/btn_czsm_in." + e, "使用帮助") +
                "</TD>\r\n<![endif]-->\r\n";
    }
    return page + kBottom;
}

std::string ExamHistoryRow(const CTestRecord& record) {
    const std::int64_t stamp = record.m_nLastChange;  // sign-extended
    const std::string when = plat::timefmt::LocalDateTime(static_cast<std::time_t>(stamp));
    // The link's id is the stamp itself, the value that FindAttempt searches by; the cast matches
    // %lld.
    return Format(
        "<tr><th  align=\"center\" width=\"50px\" class=\"spec\"><img src=\"img/%s\"></th><td  "
        "align=\"center\"  width=\"100px\">试卷%d</td><td  align=\"center\" "
        "width=\"100px\">%d分</td><td  align=\"center\"  width=\"200px\">%s</td><td  "
        "align=\"center\"  width=\"100px\">%d分钟</td><td  align=\"center\"  width=\"100px\"><a "
        "href=\"#\" class=\"review\"  id =\"%lld\">  错题复习</a></td></tr>\r\n",
        Icon(record.m_nScore), record.m_nTestID, record.m_nScore, when.c_str(),
        record.m_nTimeUsed / 60, static_cast<long long>(stamp));
}

std::string ExamHistoryPage(const std::vector<const CTestRecord*>& records, int saved_height) {
    std::string page = Top(saved_height);
    page +=
        "<table id=\"recordtable\" width=740px cellpadding=\"0\" cellspacing=\"0\">\r\n"
        "<tr><th width=\"50px\" class=\"thl\">状态</th><th width=\"100px\">编号</th><th "
        "width=\"100\">成绩</th><th width=\"200px\">考试时间</th><th width=\"100px\">用时</th>"
        "<th width=\"100px\">&nbsp;</th></tr>\r\n";
    // The records are borrowed and must not be null; an empty list leaves the header alone in the
    // table.
    for (const CTestRecord* record : records) {
        page += ExamHistoryRow(*record);
    }
    page += kButtonRow;
    for (const char* ext : {"jpg", "png"}) {
        const std::string e = ext;
        page += e == "jpg" ? "<!--[if lte IE 6]>\r\n" : "<!--[if gte IE 7]>\r\n";
        page +=
            "<input type=\"image\"  style=\"margin-top:3px\"    ID=\"btnReturn\"   "
            "src=\"img/btn_fanhui_out." +
            e + "\" onMouseMove=\"this.src='img/btn_fanhui_in." + e +
            "'\" onMouseOut=\"this.src='img/btn_fanhui_out." + e +
            "'\" alt=\"返回\" />&nbsp;\r\n<![endif]-->\r\n";
    }
    return page + kBottom;
}

}  // namespace exam
