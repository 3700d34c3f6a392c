/*
 * Builds the HTML of the practice, error book and favourites lists as one string. DialogListPage
 * takes the measures from LayoutOf and joins the head, the filter bar of the practice list, one
 * Row per question, the foot buttons and a script that ties row clicks to the start box. The
 * element ids link the page to the code that handles its events, so they must stay in step with
 * it. Nothing is written to disk here; DialogListFile only supplies the name.
 */
#include "roadkit/DialogListPage.h"

#include "app/CTM.h"
#include "app/CZSD.h"
#include "pages/Escape.h"

namespace roadkit {

namespace {

// Every list page fits its window (802 wide, the page's margins and the scroll bar of its rows
// taken off): the columns add up to the table's width, and the foot row's buttons (90 pixels
// each) take their room before the start box's cell gets the rest.
struct Layout {
    const char* table;
    int table_width;
    int desc_width;
    int short_height;  // the scroll box on a main window under 688 lines
    int tall_height;
    int foot_width;
    int buttons;  // the foot row's picture buttons
};

constexpr int kButtonWidth = 90;
constexpr int kTickWidth = 20;

// The last number has to equal the count of buttons FootButtons writes for the same kind, since
// the foot row reserves 90 pixels for each.
Layout LayoutOf(DialogList kind) {
    switch (kind) {
        case DialogList::Practice:
            return {"tmtable", 730, 450, 382, 470, 730, 2};
        case DialogList::ErrorBook:
            return {"errortable", 760, 560, 412, 500, 760, 2};
        case DialogList::Favorites:
            // The tick column is taken out of the description: 50 + 50 + 100 + 540 + 20 gives 760,
            // the same width as the error book.
            return {"favTable", 760, 560 - kTickWidth, 412, 500, 760, 3};
    }
    return {};
}

std::string Icon(const CTM& tm, DialogList kind) {
    switch (tm.m_nResult) {
        case TMRESULT_RIGHT:
            // The mark for a right answer appears in the practice list only; the other two lists
            // leave the cell blank, just as for a question without a result.
            if (kind == DialogList::Practice) {
                return "<img src=\"img/img_r.png\" alt=\"完成，所有方法已操作\">";
            }
            return "&nbsp;";
        case TMRESULT_PARTIAL:
            return "<img src=\"img/img_hr.png\" alt=\"完成，但该题有多种方法，部分方法未操作\">";
        case TMRESULT_WRONG:
            return "<img src=\"img/img_w.png\" alt=\"未正确完成\">";
        default:
            return "&nbsp;";
    }
}

std::string Row(const CTM& tm, DialogList kind, const Layout& layout) {
    const std::string id = std::to_string(tm.m_nID);
    // A question without knowledge point shows an empty description.
    const std::string point = tm.m_pZSD != nullptr ? tm.m_pZSD->m_strDesc : std::string();
    // The practice list puts the question's id in front of the knowledge point in the tooltip; the
    // other lists show the point alone.
    const std::string title = kind == DialogList::Practice ? id + point : point;
    // The row and the link in it carry the same class and id, so an event from either names the
    // same question.
    std::string row =
        "<tr class=\"row\" id=\"" + id + "\"><th align=\"center\" width=\"50\" class=\"spec\">" +
        Icon(tm, kind) + "</th><td align=\"center\" width=\"50\">" +
        pages::EscapeText(tm.m_strNumber) +
        "</td><td align=\"center\" width=\"100\"><span title=\"" + pages::EscapeText(title) +
        "\">" + tm.m_strZSDDesc + "</span></td><td align=\"left\" width=\"" +
        std::to_string(layout.desc_width) + "\"><a class=\"row\" id=\"" + id + "\">" +
        tm.m_strDesc + "</a></td>";
    if (kind == DialogList::Favorites) {
        // A tick's id of its own: the row and its link carry the question id already.
        row += "<td align=\"center\" width=\"" + std::to_string(kTickWidth) +
               "\"><input type=\"checkbox\" id=\"tick" + id + "\" value=\"off\" /></td>";
    }
    return row + "</tr>\r\n";
}

// The id also serves as the class, and the picture name is a stem. With "btn_start" and "png" the
// button shows img/btn_start_out.png and changes to img/btn_start_in.png under the pointer.
std::string PictureButton(const char* id, const char* alt, const char* picture, const char* ext) {
    return std::string("<input type=\"image\" class=\"") + id + "\" id=\"" + id + "\" src=\"img/" +
           picture + "_out." + ext + "\" onmouseover=\"this.src='img/" + picture + "_in." + ext +
           "'\" onmouseout=\"this.src='img/" + picture + "_out." + ext + "'\" alt=\"" + alt +
           "\" />";
}

// Called twice per page, with jpg pictures for Internet Explorer 6 and older and png for the other
// browsers. Conditional comments let a browser see just one set, so the repeated ids do not clash.
std::string FootButtons(DialogList kind, const char* ext) {
    std::string out = PictureButton("btnStart", "开始练习", "btn_start", ext);
    if (kind == DialogList::Favorites) {
        out += PictureButton("btnDel", "取消收藏", "btn_del", ext);
    }
    return out + PictureButton("btnHelp", "软件使用说明", "btn_czsm", ext);
}

// The five choices share one name, so only one can be on, and also one id, so the value from 0 to
// 4 is what tells them apart. The search button is written twice behind conditional comments, and
// the one for Internet Explorer 6 and older has no hover picture.
const char* const kFilterBar =
    "<table width=\"730\"><tr><td class=\"t1\">过滤"
    "<input type=\"radio\" class=\"filterrb\" name=\"filter\" id=\"filter\" value=\"0\" />全部"
    "<input type=\"radio\" class=\"filterrb\" name=\"filter\" id=\"filter\" value=\"1\" />未做"
    "<input type=\"radio\" class=\"filterrb\" name=\"filter\" id=\"filter\" value=\"2\" />错误"
    "<input type=\"radio\" class=\"filterrb\" name=\"filter\" id=\"filter\" value=\"3\" />正确"
    "<input type=\"radio\" class=\"filterrb\" name=\"filter\" id=\"filter\" value=\"4\" />掌握"
    " 关键字<input type=\"text\" id=\"match\" name=\"match\" style=\"width:150px\" />"
    "<!--[if lte IE 6]><input type=\"image\" class=\"ButtonReview\" id=\"ButtonSearch\" "
    "src=\"img/btn_search_out.png\" alt=\"查找题目\" /><![endif]-->"
    "<!--[if gte IE 7]><!--><input type=\"image\" class=\"ButtonReview\" id=\"ButtonSearch\" "
    "src=\"img/btn_search_out.png\" onmouseover=\"this.src='img/btn_search_in.png'\" "
    "onmouseout=\"this.src='img/btn_search_out.png'\" alt=\"查找题目\" /><!--<![endif]-->"
    "</td></tr></table>\r\n";

}  // namespace

// Opens the html and body elements, which DialogListPage closes at its end. The body itself does
// not scroll, so the foot row stays in place while the list's own box scrolls.
const char* const kListPageHead =
    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta http-equiv=\"Content-Type\" "
    "content=\"text/html; charset=gb2312\" /></head>\r\n"
    "<style type=\"text/css\">.bgOver{background-color:#ffff99;}"
    ".bgOut{background-color:#ffffff;}.bgSelect{background-color:#c4e8ff;}"
    "@import url(\"css/css_list.css\");</style>\r\n"
    "<body style=\"overflow:hidden\">\r\n";

const char* DialogListFile(DialogList kind) {
    // The error book and the favourites share one file name, so writing either page replaces the
    // other.
    return kind == DialogList::Practice ? ".exer.htm" : ".error.htm";
}

std::string DialogListPage(DialogList kind, const std::vector<CTM*>& questions, int saved_height) {
    const Layout layout = LayoutOf(kind);
    std::string page = kListPageHead;
    if (kind == DialogList::Practice) {
        page += kFilterBar;
    }
    // A saved height of 687 gives the practice list a box of 382 pixels, and 688 gives it 470.
    page += "<div style=\"overflow-y:auto; height:" +
            std::to_string(saved_height < 688 ? layout.short_height : layout.tall_height) +
            "px;\">\r\n<table id=\"" + layout.table + "\" width=\"" +
            std::to_string(layout.table_width) +
            "\"><tr><th width=\"50\" class=\"thl\">状态</th><th width=\"50\">编号</th>"
            "<th width=\"100\">知识点</th><th width=\"" +
            std::to_string(layout.desc_width) + "\">题目要求</th>";
    if (kind == DialogList::Favorites) {
        // The heading's tick uses 0 where the rows use their question's id.
        page += "<th width=\"" + std::to_string(kTickWidth) +
                "\"><input type=\"checkbox\" id=\"tick0\" value=\"off\" /></th>";
    }
    page += "</tr>\r\n";
    // Each pointer is dereferenced, so the list must not contain null. Its order becomes the order
    // of the rows and therefore the numbering used by the start box.
    for (const CTM* tm : questions) {
        page += Row(*tm, kind, layout);
    }
    // The start box gets what the buttons leave: 730 - 2 * 90 = 550 pixels for practice, 760 - 3 *
    // 90 = 490 for favourites. In the script the heading is row 0, so a question's row index is
    // its position counted from 1, and a click copies it into the start box. The inner function
    // gives each row its own i; with the shared variable, every row would report the final count.
    page += "</table></div>\r\n<table width=\"" + std::to_string(layout.foot_width) +
            "\"><tr><td class=\"t2\" align=\"right\" width=\"" +
            std::to_string(layout.foot_width - layout.buttons * kButtonWidth) +
            "\">从第<input type=\"text\" "
            "id=\"seq\" name=\"seq\" value=\"1\" style=\"width:50px;color:red\" />题</td><td>"
            "<!--[if lte IE 6]>" +
            FootButtons(kind, "jpg") + "<![endif]--><!--[if gte IE 7]><!-->" +
            FootButtons(kind, "png") +
            "<!--<![endif]--></td></tr></table>\r\n"
            "<script type=\"text/javascript\">\r\n"
            "var rows = document.getElementById('" +
            layout.table +
            "').rows; var last = null;\r\n"
            "for (var i = 0; i < rows.length; i++) { (function (i) { rows[i].onclick = "
            "function () { if (last) last.className = 'bgOut'; this.className = 'bgSelect'; "
            "last = this; document.getElementById('seq').value = i; }; })(i); }\r\n"
            "</script>\r\n</body></html>\r\n";
    return page;
}

}  // namespace roadkit
