// The unit-study page .dyxx.htm: the chapter list, the mastery radios, the search box and the
// question table of the current list. Members of the practice screen.

#include <string>
#include "practice/PracticeScreen.h"

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CZhangjie.h"
#include "app/Globals.h"
#include "pages/Escape.h"
#include "pages/PageFrame.h"
#include "pages/PageScripts.h"
#include "pages/PageWriter.h"
#include "pages/QuestionListParts.h"
#include "platform/base/IniFile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "practice/UnitStudyList.h"
#include "practice/UnitStudyNotes.h"

namespace {

// The same inline style marks the row of all units and the row of the chosen chapter, so only one
// look has to be kept in step.
const char* const kHighlight =
    " style=\"background-color:#f2faff;border-right:1px solid #f2faff;\"";

// The name of the chapter with id `chapter` of the current subject; empty for 0 or none.
std::string ChapterName(const CKM* km, int chapter) {
    // A null subject is accepted here because ShowUnitStudy and OnBtnExerStart both pass
    // CurrentSubject() without testing it.
    if (km == nullptr || chapter == 0) {
        return {};
    }
    for (const auto& zj : km->m_arrZhangjie) {
        if (zj->m_nID == chapter) {
            return zj->m_strName;
        }
    }
    return {};
}

}  // namespace

// Rebuilds the question list from m_nChapterFilter, m_nStatusFilter and m_strMatch, then writes it
// out as .dyxx.htm, so a caller sets these members first. The list is handed to the host, and the
// table, the total and later OnBtnExerStart read it back from there, which keeps a row in the page
// in step with its place in the host's list.
void PracticeScreen::ShowUnitStudy() {
    practice::UnitStudyFilter filter{m_nChapterFilter, m_nStatusFilter, m_strMatch};
    practice::UnitStudyList list = practice::BuildUnitStudyList(Globals::s_arrTM, filter);
    m_host.SetQuestions(list.questions);
    if (list.without_point != nullptr) {
        plat::ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), "知识点为空!", "", plat::ui::MB_OK);
        return;
    }
    // Both counts are taken after filtering. With the filter on not mastered, mastered is 0; with
    // the filter on mastered, it equals all.
    const int all = static_cast<int>(m_host.Questions().size());
    const int mastered = list.mastered;

    PageWriter page(".dyxx.htm");
    if (!pages::OpenPage(page)) {
        return;
    }
    pages::PageHead head;
    head.title = "Lomarin-单元学习";
    head.styles = {"newExerPlayStyle.css", "style.css", "lomarin.css"};
    head.menu = true;
    head.script = pages::scripts::RowSelectKept();
    head.preload = pages::FramePreload({"images/starttostudy_in.png"});
    pages::WritePageHead(page, head);
    pages::WriteTopBar(page);

    page.Line("<div class=\"dyxx_main\">\r\n<div class=\"m_left\"><ul>\r\n");
    page.Line(std::string("<li class=\"all_dy\"") + (m_nChapterFilter == 0 ? kHighlight : "") +
              "><img src=\"images/all_dy.png\" id=\"chapter0\" /><div class=\"ExerChapter1\" "
              "id=\"chapter0\">全部单元</div></li>\r\n");
    // Without a current subject the list holds just the row of all units written above.
    if (m_host.CurrentSubject() != nullptr) {
        int p = 0;
        for (const auto& zj : m_host.CurrentSubject()->m_arrZhangjie) {
            ++p;
            const bool selected = p == m_nChapterFilter;
            // The picture is numbered by the place in the list, but the div carries the chapter's
            // own id: a chapter with id 12 gets "chapter12", which OnExerFilter cuts back to 12.
            page.Line(std::string("<li") +
                      (selected ? std::string(" id=\"selecteditem\"") + kHighlight : "") +
                      "><img src=\"images/" + std::to_string(p) +
                      ".png\" width=\"20\" height=\"20\" /><div class=\"" +
                      (selected ? "ExerChapterSelected" : "ExerChapter") + "\" id=\"chapter" +
                      std::to_string(zj->m_nID) + "\">" + pages::EscapeText(zj->m_strName) +
                      "</div></li>\r\n");
        }
    }
    page.Line("</ul></div>\r\n<div class=\"m_right\">\r\n<div class=\"other\">\r\n");
    page.Line(
        pages::FilterRadios("rb_exer", m_nStatusFilter, all, mastered, pages::kMasteryFilters));
    // The search text comes from the learner, so it is escaped before it goes into the value
    // attribute; a quote in it would otherwise end the attribute. Enter is turned into a click on
    // btn_exer_search, so key and picture take the same path through OnExerFilter.
    page.Line(
        "<div class=\"searchsapce\"></div>\r\n<div class=\"search\"><input name=\"match\" "
        "id=\"match\" type=\"text\" class=\"search_input\" value=\"" +
        pages::EscapeText(m_strMatch) +
        "\" placeholder=\"题号或题目内容\" onkeydown=\"if(event.key=='Enter'){"
        "event.preventDefault();document.getElementById('btn_exer_search').click();}\" />"
        "<div class=\"search_img\">" +
        pages::HoverPicture("btn_exer_search", "images/search", 60, 30) +
        "</div></div>\r\n</div>\r\n");
    page.Line(
        "<div style=\"width:758px;height:40px;margin:0 auto;\"><img "
        "src=\"images/th_head.png\" /></div>\r\n");
    // Looked up once, for both the note above a search result and the note of an empty list.
    const std::string chapter_name = ChapterName(m_host.CurrentSubject(), m_nChapterFilter);
    const std::string found = practice::SearchResultNote(filter, chapter_name, all);
    if (!found.empty()) {
        page.Line(
            "<div class=\"list_note\" id=\"search_note\" style=\"width:758px;margin:0 auto;"
            "padding:4px 0;color:#1f6fb2;\">" +
            pages::EscapeText(found) + "</div>\r\n");
    }
    std::string table =
        pages::QuestionTable("box_table", "mytable", m_host.Questions(),
                             {"content", "td", [](const CTM& tm) { return tm.m_bMastered != 0; }});
    if (all == 0) {
        // An empty list says why in the place of its rows.
        const std::string closing = "</div>\r\n";
        // The note goes inside the table's outer div, just before its closing tag. This relies on
        // the table text ending in exactly these 8 characters; if that ending changes, the note
        // lands in the middle of other markup.
        table.insert(table.size() - closing.size(),
                     "<div class=\"list_empty\" id=\"empty_note\" style=\"padding:40px 0;"
                     "text-align:center;color:#666;font-size:14px;\">" +
                         pages::EscapeText(practice::EmptyListNote(filter, chapter_name)) +
                         "</div>");
    }
    page.Line(table);
    // The value -1 stands for no chosen row. OnBtnExerStart finds it outside the list and starts
    // at the first question.
    page.Line("<input type=\"hidden\" id=\"exer_row\" name=\"exer_row\" value=\"-1\" />\r\n");
    page.Line(
        "<div class=\"other\"><div class=\"searchspace\"></div><div "
        "class=\"searchspace\"></div><div class=\"starttoback\" id=\"btn_return\" "
        "name=\"btn_return\">返&nbsp;&nbsp;回</div><div class=\"exer_help\"><a href=\"#\" "
        "id=\"btn_exer_help\">使用说明</a></div><div class=\"starttostudy\">" +
        pages::HoverPicture("btn_exer_start", "images/startstudy", 120, 40) + "</div></div>\r\n");
    page.Line("</div>\r\n</div>\r\n");
    pages::WritePageFoot(page);
    // The file is closed before its path is given to the host, so the page is complete when it is
    // loaded.
    page.Close();
    m_host.ShowPage(page.path().string());
}

// Handles a click on a chapter, a mastery radio or the search button, told apart by element id.
// Each of them changes the filter members and then has ShowUnitStudy write the page anew; another
// id does nothing. The result is 0 either way.
int PracticeScreen::OnExerFilter(const plat::html::ElementRef& element) {
    const std::string& id = element.id;
    if (id.empty()) {
        return 0;
    }
    if (id.find("chapter") != std::string::npos) {
        // The page's fields are read into the members first and the filters set after. The other
        // way round, the text still in the search box would come back into m_strMatch after it was
        // cleared.
        m_host.ExchangeData(true);
        // The word "chapter" is 7 characters long and the id follows it: "chapter12" gives 12,
        // while "chapter0" and a bare "chapter" give 0, every unit.
        m_nChapterFilter = id.size() > 7 ? plat::AtoI(std::string_view(id).substr(7)) : 0;
        m_nStatusFilter = 0;
        m_strMatch.clear();
        ShowUnitStudy();
        return 0;
    }
    // The order matters: the index of a radio is the status that PassesMastery tests, 0 for all, 1
    // for not mastered and 2 for mastered.
    const char* const radios[] = {"rb_exer_all", "rb_exer_notmaster", "rb_exer_mastered"};
    for (int status = 0; status < 3; ++status) {
        if (id == radios[status]) {
            m_host.ExchangeData(true);
            m_nStatusFilter = status;
            m_strMatch.clear();
            ShowUnitStudy();
            return 0;
        }
    }
    if (id == "btn_exer_search") {
        m_host.ExchangeData(true);
        // A search for a piece of text keeps the chapter and mastery filter in force, whereas
        // "1-12" or a question id drops both.
        if (practice::NamesOneQuestion(m_strMatch)) {
            // A number names its question wherever it lives: the list searched is every unit's.
            m_nChapterFilter = 0;
            m_nStatusFilter = 0;
        }
        ShowUnitStudy();
    }
    return 0;
}

// Writes the chapter list of the left pane. Each link has the bare chapter id as its element id,
// with 0 for all chapters.
void PracticeScreen::WriteLeftPage() {
    PageWriter page(".left.htm");
    if (!pages::OpenPage(page)) {
        return;
    }
    page.Line(
        "<html><head><title></title><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=gb2312\" /><style type=\"text/css\">@import \"css/css.css\";</style></head>\r\n");
    page.Line(
        "<body oncontextmenu=\"return false\" ondragstart=\"return false\" "
        "onselectstart=\"return false\" scroll=\"no\" style=\"background:#fff "
        "url(img/main_left.png) fixed;overflow:hidden;margin:0\">\r\n");
    page.Line(
        "<ul class=\"chaptertype\">\r\n<li class=\"title1\"><a class=\"btnVideo\" "
        "id=\"0\">全部章节</a></li>\r\n");
    if (m_host.CurrentSubject() != nullptr) {
        for (const auto& zj : m_host.CurrentSubject()->m_arrZhangjie) {
            const std::string id = std::to_string(zj->m_nID);
            page.Line("<li class=\"title1\"><a class=\"btnVideo\" id=\"" + id + "\">" + id + "." +
                      pages::EscapeText(zj->m_strName) + "</a></li>\r\n");
        }
    }
    page.Line("</ul>\r\n</body></html>\r\n");
    // The pane is loaded only when the file was closed successfully, so a failed write leaves the
    // pane as it was.
    if (page.Close()) {
        m_host.ShowLeftPage(page.path().string());
    }
}

// Starts practice on the list shown. The chosen row arrives in m_strExerRow through ExchangeData,
// which also overwrites m_strMatch; that is why the text is saved before the call and put back
// after it.
int PracticeScreen::OnBtnExerStart() {
    // The list shown is the one the page was written for: its search box may hold a text not
    // searched yet, which must not change the list under the learner.
    const std::string shown_match = m_strMatch;
    m_host.ExchangeData(true);
    m_strMatch = shown_match;
    // An empty list ends here, before the saved window place and the view mode are touched.
    if (m_host.Questions().empty()) {
        const practice::UnitStudyFilter filter{m_nChapterFilter, m_nStatusFilter, m_strMatch};
        plat::ui::MessageBox(m_host.HostWindow().GetSafeHwnd(),
                             practice::EmptyStartMessage(
                                 filter, ChapterName(m_host.CurrentSubject(), m_nChapterFilter)),
                             "", plat::ui::MB_OK);
        return 0;
    }
    // Practice starts at the row the learner chose, else at the first.
    const int row = m_strExerRow.empty() ? -1 : plat::AtoI(m_strExerRow);
    const int count = static_cast<int>(m_host.Questions().size());
    // Both are set before the question opens, because OnPanelBack relies on them: the rectangle
    // puts the window back in its place, and VIEW_UNITSTUDY leads back to this page.
    m_host.SetSavedRect(m_host.WindowRect());
    m_host.SetViewMode(VIEW_UNITSTUDY);
    // Rows count from 0 and questions from 1. In a list of 10, row 4 opens question 5, while row
    // 10 or -1 is out of range and opens question 1.
    GotoQuestion(row >= 0 && row < count ? row + 1 : 1);
    return 0;
}
