// Random papers: the random-paper page .random.htm, the draw, the history page .hist.htm and
// the deletion of a random paper. Members of the exam screen.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "exam/ExamScreen.h"
#include "exam/PaperRows.h"
#include "exam/RandomDraw.h"
#include "exam/RandomPaper.h"
#include "pages/PageFrame.h"
#include "pages/PageScripts.h"
#include "pages/PageWriter.h"
#include "platform/base/Clock.h"
#include "platform/base/IniFile.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Variant.h"

namespace {

std::string Picture(const char* id, const char* base, int width, int height) {
    return pages::HoverPicture(id, std::string("images/") + base, width, height);
}

// The current section's picture, which keeps its id and shows "_click" also under the pointer.
std::string Current(const char* id, const char* base, int width, int height) {
    // For example, base "mnkc" gives images/mnkc_click.png. The markup carries no rollover
    // handlers, which is what keeps the picture fixed.
    const std::string click = std::string("images/") + base + "_click.png";
    return std::string("<a href=\"#\"><img src=\"") + click + "\" name=\"" + id + "\" id=\"" + id +
           "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" border=\"0\" /></a>";
}

// The top strip with the screen's name, the left navigation with `current` marked, up to the
// content block.
void WriteTop(PageWriter& page, const std::string& current) {
    // window.external is how a page in the browser control calls its host. The attribute goes on
    // the parts of the strip that hold no button, so a mouse press there reaches the program's
    // window.
    const std::string drag = " onmousedown=\"window.external.onmousedown();\"";
    // Every section other than left_hist gets the random-paper title, so another page using this
    // strip needs a case of its own here.
    const char* title = current == "left_hist" ? "历史随机试卷" : "随机试卷";
    page.Line("<div class=\"dyxx_top\">\r\n<div class=\"top\"><div class=\"obj_name\"" + drag +
              ">" + Globals::GetSubjectName() + "</div>" + pages::ScreenTitle(title) +
              "<div class=\"dyxx_top_space\"" + drag +
              "></div><div class=\"feedback\"><a href=\"#\" name=\"problem\" "
              "id=\"problem\">用户反馈</a></div>\r\n");
    page.Line("<div class=\"min_close\">" + Picture("btn_min", "btn_min", 22, 22) +
              "</div><div class=\"min_close\">" + Picture("btn_close", "btn_close", 22, 22) +
              "</div></div>\r\n");
    // Both pages count as part of the btn_mnkc section, so that entry is drawn as current whatever
    // `current` says; the parameter only steers the title and the left navigation.
    page.Line("<div class=\"dyxx_menu\"><ul>\r\n<li>" + Picture("btn_return", "back", 110, 90) +
              "</li>\r\n<li>" + Picture("btn_dyxx", "xx", 110, 90) + "</li>\r\n<li>" +
              Current("btn_mnkc", "mnkc", 110, 90) + "</li>\r\n<li>" +
              Picture("btn_fav", "sc", 110, 90) + "</li>\r\n<li>" +
              Picture("btn_ana", "fx", 110, 90) + "</li>\r\n");
    page.Line("<li style=\"width:240px;height:90px;float:left;cursor:default;\"" + drag +
              "></li>\r\n<li class=\"dyxx_logo\"" + drag +
              "><img src=\"images/dyxx_logo.png\" /></li>\r\n</ul></div>\r\n</div>\r\n");
    // The dyxx_main block opened here stays open. The last closing div of ShowRandomTestPage and
    // of ShowTestHistory ends it, so both must keep that extra tag.
    page.Line("<div class=\"dyxx_main\">\r\n<div class=\"m_left exam_nav\"><ul>\r\n");
    // Each id doubles as the base name of its picture. The first picture is one pixel lower than
    // the others, hence the height in the table.
    const struct {
        const char* id;
        int height;
    } entries[] = {{"left_mnkc", 59}, {"left_random", 60}, {"left_hist", 60}, {"left_error", 60}};
    for (const auto& e : entries) {
        page.Line("<li>" +
                  (current == e.id ? Current(e.id, e.id, 220, e.height)
                                   : Picture(e.id, e.id, 220, e.height)) +
                  "</li>\r\n");
    }
    page.Line("</ul><div class=\"nav_space\"></div></div>\r\n");
}

// Writes the head both pages share. The pictures in extra_preload are added after the common ones,
// so a page names only what it needs beyond them.
void WriteHead(PageWriter& page, const char* title, std::vector<std::string> extra_preload) {
    pages::PageHead head;
    head.title = title;
    head.styles = {"style.css"};
    head.script = std::string(pages::scripts::kRowHighlightById) + pages::scripts::kTileKeys;
    head.preload = pages::FramePreload({"images/starttostudy_in.png", "images/btn_mnkc_out.png",
                                        "images/btn_random_out.png", "images/left_error_out.png",
                                        "images/clearexercise_in.png"});
    head.preload.insert(head.preload.end(), extra_preload.begin(), extra_preload.end());
    pages::WritePageHead(page, head);
}

}  // namespace

// Only describes the random paper and offers the start button; the draw itself happens in
// MakeRandomTest. If the page file can't be opened, the screen stays as it was.
void ExamScreen::ShowRandomTestPage() {
    PageWriter page(".random.htm");
    if (!pages::OpenPage(page)) {
        return;
    }
    WriteHead(
        page, "lomarin",
        {"images/starttest_red_in.png", "images/starttest_blue_in.png", "images/sjstart_in.png"});
    WriteTop(page, "left_random");
    page.Line("<div class=\"m_right exam_body\">\r\n<div class=\"sj_main\">\r\n");
    page.Line(
        "<div class=\"sj_img\"><img src=\"images/sjsjsm_text.png\" width=\"180\" height=\"30\" "
        "/></div>\r\n");
    page.Line(
        "<div class=\"sj_title\"><div class=\"title_l\"></div><div "
        "class=\"title_r\">试题说明</div></div>\r\n");
    page.Line(
        "<p class=\"sj_text1\">随机试卷从全部题库中随机抽取40道题目组成，覆盖考试大纲，"
        "可以反复多次练习。</p>\r\n");
    page.Line(
        "<p class=\"sj_text2\">随机试卷与模拟试卷相同：共40题，考试时间50分钟，"
        "考试结束后自动评分。</p>\r\n");
    page.Line(
        "<div class=\"sj_title\"><div class=\"title_l\"></div><div "
        "class=\"title_r\">保存位置</div></div>\r\n");
    page.Line(
        "<p class=\"sj_text2\">随机试卷保存在“历史随机试卷”中，最多保存10套，"
        "可以在那里删除任何一套；删除后该试卷的考试记录将无法再查看。</p>\r\n");
    page.Line("<div class=\"sjbtn_start\">" + Picture("btn_randomstart", "randomstart", 120, 40) +
              "</div>\r\n");
    page.Line("</div>\r\n</div>\r\n</div>\r\n");
    pages::WritePageFoot(page);
    // Closed before it is shown, so that the browser reads a finished file and not one with text
    // still in the buffer.
    page.Close();
    m_host.ShowPage(page.path().string());
}

// Lists the random papers from the subject's list in memory, without a database query. A paper
// therefore has to be gone from m_arrTest before this runs, which is the order OnDeleteTest keeps.
void ExamScreen::ShowTestHistory() {
    PageWriter page(".hist.htm");
    if (!pages::OpenPage(page)) {
        return;
    }
    WriteHead(page, "hist", {"images/starttest_blue_in.png", "images/starttest_blue_in.png"});
    WriteTop(page, "left_hist");
    page.Line("<div class=\"m_right exam_body\">\r\n<div class=\"mnkc_list\"><ul>\r\n");
    bool any = false;
    if (m_host.CurrentSubject() != nullptr) {
        // The list holds the subject's other papers as well, so each one is asked whether it is
        // random.
        for (const auto& test : m_host.CurrentSubject()->m_arrTest) {
            if (test->IsRandom()) {
                page.Line(exam::HistoryRow(*test));
                any = true;
            }
        }
    }
    // Covers two cases: a subject without random papers, and no current subject. Both still get a
    // complete page, with a picture in place of the rows.
    if (!any) {
        page.Line(" <img src=\"images/noExercsise_title.png\" class=\"sjsj_noexerimg\"> \r\n");
    }
    page.Line("</ul>\r\n          <div class=\"holdHeight\"></div></div>\r\n</div>\r\n</div>\r\n");
    pages::WritePageFoot(page);
    page.Close();
    m_host.ShowPage(page.path().string());
}

// Draws a paper for the current subject and goes straight on to the login for it, without showing
// the history page in between. Without a subject nothing happens.
void ExamScreen::MakeRandomTest() {
    CKM* km = m_host.CurrentSubject();
    if (km == nullptr) {
        return;
    }
    // The seed is derived from the wall time, and this one generator serves the whole draw.
    plat::MsvcRand rng(exam::DrawSeed(Globals::Clock().WallTime()));
    CTest* made = exam::AddRandomPaper(*km, rng);
    EnterLogin(made);
}

// The number follows "test" in the element's id: "test7" deletes paper 7. Any other id, or no
// current subject, returns without redrawing the page.
int ExamScreen::OnDeleteTest(const plat::html::ElementRef& element) {
    if (element.id.rfind("test", 0) != 0 || m_host.CurrentSubject() == nullptr) {
        return 0;
    }
    const int n = plat::AtoI(element.id.substr(4));
    CKM& km = *m_host.CurrentSubject();
    // The row is picked by subject and paper number together, so a paper with the same number
    // under another subject keeps its row. It is deleted whether or not the paper is found in
    // memory below.
    Globals::ExecuteSQL("delete from tb_randomtest where f_kmid = ? and f_testid = ?",
                        {km.m_nID, n});
    // Testing IsRandom as well passes over an ordinary paper that happens to carry the same
    // number.
    auto it = std::find_if(km.m_arrTest.begin(), km.m_arrTest.end(), [n](const auto& test) {
        return test->IsRandom() && test->m_nTestID == n;
    });
    if (it != km.m_arrTest.end()) {
        // Compared before the erase, while the iterator still leads to the paper.
        if (m_pCurTest == it->get()) {
            m_pCurTest = nullptr;  // no page may reach a freed paper
        }
        km.m_arrTest.erase(it);
    }
    // Redrawn even when no paper matched, so the page always shows the list as it now stands.
    ShowTestHistory();
    return 0;
}
