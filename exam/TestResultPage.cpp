/*
 * Builds the HTML page shown after an exam is handed in, from top to bottom as one string. The
 * helpers give the score line, the time line and the picture buttons; TestResultPage adds the slot
 * grid, the question table and the script that marks a clicked row. The grid and the table both
 * take a slot's state from sums.cells, where entry k - 1 belongs to slot k of the paper.
 */
#include "exam/TestResultPage.h"

#include <cmath>

#include "app/CTM.h"
#include "app/CTest.h"
#include "exam/HandInSums.h"
#include "exam/PageFormat.h"

namespace exam {

namespace {

// A whole score is shown without decimals and any other with one: 90.0 gives "90 分" and 87.5 gives
// "87.5 分".
std::string ScoreLine(double shown) {
    const char* head =
        "<center><FONT style=\"FONT-SIZE: 18pt; FONT-FAMILY: 黑体,\" "
        "color=#000000>考试成绩:</FONT> "
        "<FONT style=\"FONT-SIZE: 24pt; FONT-FAMILY: 黑体,\" color=#ff0000>";
    if (shown != std::floor(shown)) {
        return head + Format("%0.1f 分</FONT></center> ", shown) + "<BR>\r\n";
    }
    return head + Format("%d 分</FONT></center>", static_cast<int>(shown)) + "<BR>\r\n";
}

// `used` is in seconds. From 60 on only whole minutes are shown and the remainder is dropped: 59
// stays 59 seconds, 125 becomes 2 minutes.
std::string TimeLine(int used) {
    const std::string text = used < 60 ? Format("用时:%d秒(红色为错误)", used)
                                       : Format("用时:%d分钟(红色为错误)", used / 60);
    return "<center><FONT style=\"FONT-SIZE: 16pt; FONT-FAMILY: 黑体\" color=#000000>" + text +
           "</FONT> </center><BR>";
}

// The id serves as the class name too, so the button can be found by either. Nothing is escaped,
// and the picture path stands inside single quotes in the handlers, so neither argument may
// contain a quote.
std::string ImageButton(const std::string& id, const std::string& picture) {
    return "<input class=\"" + id + "\" type=\"image\"     ID=\"" + id + "\"   src=\"" + picture +
           "\" onMouseMove=\"this.src='" + picture + "'\" onMouseOut=\"this.src='" + picture +
           "'\"/>";
}

}  // namespace

std::string TestResultPage(const CTest& paper, const HandInSums& sums, int saved_height) {
    std::string page =
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>\r\n"
        "<style type=\"text/css\">.bgOver{background-color: yellow} .bgOut {background-color: "
        "white} .bgSelect {background-color: blue}</style>\r\n"
        "<style type=\"text/css\" media=\"all\">@import \"css/css_list.css\";</style>\r\n"
        "<body  style=\"overflow:hidden\" >\r\n" +
        Format("<div style=\"overflow-y:auto;width:1000px; height:%dpx;\">\r\n",
               saved_height < 688 ? 492 : 580);
    page += ScoreLine(sums.shown);
    page += TimeLine(paper.m_nTimeUsed);

    page +=
        "<center><table width=450px height=150px border=\"1\" cellpadding=\"0\" "
        "cellspacing=\"0\">\r\n";
    // The cells set the number of slots for both loops. The paper must have at least as many
    // entries in m_arrTestTM, since the second loop indexes it without a check of its own.
    const int slots = static_cast<int>(sums.cells.size());
    for (int k = 1; k <= slots; ++k) {
        // Rows hold ten buttons. With 23 slots a row opens at 1, 11 and 21 and closes at 10, 20
        // and 23; the k == slots test closes a short last row, and at 40 it coincides with the
        // tenth button, so the row still closes once.
        if (k % 10 == 1) {
            page += "<tr height=37px>";
        }
        const bool done = sums.cells[static_cast<std::size_t>(k - 1)] == Cell::Done;
        page += Format(
            "<td align=\"center\" ><BUTTON class=\"btnSelTM\" STYLE=\"WIDTH:40;background:%s\" "
            "ID=\"%d\">%02d</BUTTON></td>",
            done ? "lightgray" : "#FF9797", k, k);
        if (k % 10 == 0 || k == slots) {
            page += "</tr>\r\n";
        }
    }
    page += "</table></center><BR>";

    // Conditional comments of Internet Explorer choose the pictures: up to version 6 it reads the
    // jpg block, from 7 on the png block. The repeated button ids therefore do not meet in one
    // page.
    for (const char* ext : {"jpg", "png"}) {
        const std::string e = ext;
        page += e == "jpg" ? "<!--[if lte IE 6]>\r\n" : "<!--[if gte IE 7]>\r\n";
        // The review button is offered only when there are wrong questions to review; the exit
        // button is written in either case.
        if (!sums.wrong.empty()) {
            page += "<center>" + ImageButton("ButtonReview", "img/btn_doerror." + e) +
                    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;\r\n";
        }
        page += ImageButton("ButtonExit", "img/btn_logout." + e) + "</center>\r\n<![endif]-->\r\n";
    }

    page +=
        "<BR><BR>\r\n<center><FONT style=\"FONT-SIZE: 18pt; FONT-FAMILY: 黑体\" "
        "color=#000000>考试详情</FONT><center> <table id =\"tmtable\" width=980px  "
        "cellpadding=\"0\" cellspacing=\"0\">\r\n"
        "<tr><th width=\"50px\" class=\"thl\">状态</th><th width=\"150px\">序号</th><th "
        "width=\"50px\">题号</th><th width=\"750\">题目要求</th></tr>\r\n";
    for (int k = 1; k <= slots; ++k) {
        const auto& slot = paper.m_arrTestTM[static_cast<std::size_t>(k - 1)];
        const CTM* tm = slot ? slot->m_pTM : nullptr;
        // A slot without a question gets no row, but k still counts it, so the numbers keep
        // matching the grid: with slot 7 empty, 06 is followed by 08.
        if (tm == nullptr) {
            continue;
        }
        const bool done = sums.cells[static_cast<std::size_t>(k - 1)] == Cell::Done;
        // The number and the requirement are the catalogue's own markup.
        page += "<tr class=\"row\" ><th  align=\"center\" width=\"50\" class=\"spec\"><img src=\"" +
                std::string(done ? "img/img_r.png" : "img/img_w.png") +
                "\"></th><td align=\"center\" width=\"150\">" + Format("第%02d题", k) +
                "</td><td  align=\"center\" width=\"50\">" + tm->m_strNumber +
                "</td><td align=\"left\" width=\"750\">" + tm->m_strDesc + "</td>\r\n";
    }
    // The script stands after the table because it runs as soon as it is parsed and needs the rows
    // to exist. A clicked row takes bgSelect and the one selected before it goes to bgOut, two of
    // the classes defined in the page's first style block.
    page +=
        "</table></div>\r\n<script language=\"javascript\" type=\"text/javascript\">\r\n"
        "var rows=document[\"getElementById\"](\"tmtable\").rows;\r\n"
        "var seq=document[\"getElementById\"](\"seq\");\r\nvar selectIndex=-1;\r\n"
        "for(var i=0;i<rows.length;i++) {\r\nvar row=rows[i];\r\nrow.onclick=function(){\r\n"
        "this.className=\"bgSelect\";\r\nif(selectIndex!=-1)rows[selectIndex].className=\"bgOut\";"
        "\r\nselectIndex=this.rowIndex;};\r\n} \r\n</script>\r\n</body></html>\r\n";
    return page;
}

}  // namespace exam
