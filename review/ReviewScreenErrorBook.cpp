// The error book .error.htm: the questions got wrong in mock exams, filtered (with unit study's
// filter) by whether they have been reviewed since, the start of practising them and the clear
// picture, beside the mock exams' left navigation. Members of the review screen.

#include <string>

#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CQuestionHost.h"
#include "pages/PageFrame.h"
#include "pages/PageWriter.h"
#include "pages/QuestionListParts.h"
#include "platform/ui/MessageBox.h"
#include "review/ReviewList.h"
#include "review/ReviewPage.h"
#include "review/ReviewScreen.h"

void ReviewScreen::ShowErrorBook() {
    int& filter = m_host.StudyStatusFilter();
    // The list is built before the page is opened: a question without a knowledge point stops
    // here, leaving the page file and the current list as the shown page has them.
    const review::ReviewList list =
        review::BuildReviewList(Globals::s_arrTM, review::Book::ErrorBook, filter);
    if (list.without_point != nullptr) {
        plat::ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), "知识点为空!", "", plat::ui::MB_OK);
        return;
    }
    PageWriter page(".error.htm");
    if (!review::OpenListPage(page, m_host, list)) {
        return;
    }
    const int all = static_cast<int>(list.questions.size());
    review::WriteListHead(page, "Lomarin-错题复习", "错题本", {"style.css", "lomarin.css"},
                          {"images/starttostudy_in.png", "images/Simulation_test_out.png",
                           "images/Random_paper_out.png", "images/Error_revision_out.png",
                           "images/clearexercise_in.png"});

    // The mock exams' left navigation: the exam hall, and this page (no id: it does nothing).
    page.Line("<div class=\"dyxx_main\">\r\n<div class=\"nav_left\"><ul>\r\n<li>" +
              pages::HoverPicture("left_mnkc", "images/left_mnkc", 220, 59) +
              "</li>\r\n<li><a href=\"#\"><img src=\"images/left_error_click.png\" width=\"220\" "
              "height=\"60\" /></a></li>\r\n</ul><div class=\"nav_space\"></div></div>\r\n");
    page.Line("<div class=\"m_right\">\r\n<div class=\"other\">\r\n");
    page.Line(pages::FilterRadios("rb_error", filter, all, list.reviewed, pages::kReviewFilters));
    page.Line("<div class=\"searchsapce\"></div>\r\n" + pages::InertSearchBox());
    page.Line(
        "<div style=\"margin:0 auto; width:758px; height:40px;\"><img "
        "src=\"images/th_head.png\" /></div>\r\n");
    if (all > 0) {
        page.Line(pages::QuestionTable(
            "box_table", "mytable", list.questions,
            {"content", "td", [](const CTM& tm) { return tm.m_bErrorReviewed != 0; }}));
    } else {
        page.Line("<div class=\"nowrongtm\"><img src=\"images/nowrongtm_title.png\" /></div>\r\n");
    }
    page.Line(
        "<div class=\"other\"><div class=\"starttoback\" id=\"btn_return\">返&nbsp;&nbsp;回"
        "</div><div class=\"clearE\">" +
        pages::HoverPicture("btn_clearerror", "images/cleartm", 70, 30) +
        "</div><div class=\"starttostudy\">" +
        pages::StartPicture("btn_error_start", "images/startstudy") + "</div></div>\r\n");
    page.Line("</div>\r\n</div>\r\n");
    pages::WritePageFoot(page);
    page.Close();
    m_host.ShowPage(page.path().string());
}

int ReviewScreen::OnBtnMyError() {
    ShowErrorBook();
    return 0;
}

int ReviewScreen::OnErrorBookButton(const plat::html::ElementRef& element) {
    const std::string& id = element.id;
    if (id.empty()) {
        return 0;
    }
    if (id == "btn_clearerror") {
        AskToClear(true);
        return 0;
    }
    m_host.ExchangeData(true);
    const char* const radios[] = {"rb_error_all", "rb_error_notreview", "rb_error_reviewed"};
    for (int filter = 0; filter < 3; ++filter) {
        if (id == radios[filter]) {
            m_host.StudyStatusFilter() = filter;
            m_host.StudySearchText().clear();
            ShowErrorBook();
            return 0;
        }
    }
    if (id == "btn_error_search" || id == "left_error") {
        ShowErrorBook();
    } else if (id == "btn_error_start") {
        if (m_host.Questions().empty()) {
            plat::ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), "没有错题", "",
                                 plat::ui::MB_OK);
            return 0;
        }
        m_host.SetSavedRect(m_host.WindowRect());
        m_host.SetViewMode(VIEW_ERRORBOOK);
        m_host.MoveToQuestion(1);
    }
    return 0;
}
