// The favourites page .fav.htm: the questions marked as favourites, filtered by whether they
// have been reviewed, the start of reviewing them and the clear picture. Members of the review
// screen.

#include <string>

#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CQuestionHost.h"
#include "pages/PageFrame.h"
#include "pages/PageWriter.h"
#include "pages/QuestionListParts.h"
#include "review/ReviewList.h"
#include "review/ReviewPage.h"
#include "review/ReviewScreen.h"

void ReviewScreen::ShowFavorites() {
    // The list is built first and becomes the current list only with its page, so that the page
    // shown and the list its rows open always agree.
    const review::ReviewList list =
        review::BuildReviewList(Globals::s_arrTM, review::Book::Favorites, m_nFavFilter);
    PageWriter page(".fav.htm");
    if (!review::OpenListPage(page, m_host, list)) {
        return;
    }
    const int all = static_cast<int>(list.questions.size());
    review::WriteListHead(page, "Lomarin-单元学习", "我的收藏",
                          {"style.css", "newExerPlayStyle.css", "lomarin.css"},
                          {"images/clearexercise_in.png", "images/toreview_in.png"});

    page.Line("<div class=\"fav_main\">\r\n<div class=\"other2\">\r\n");
    page.Line(
        pages::FilterRadios("rb_fav", m_nFavFilter, all, list.reviewed, pages::kReviewFilters));
    page.Line("<div class=\"searchsapce\"></div><div class=\"searchsapce2\"></div>\r\n" +
              pages::InertSearchBox());
    page.Line(
        "<div class=\"fav_center\">\r\n<div class=\"youtabletitle\"><img "
        "src=\"images/fav_title.png\" width=\"979\" height=\"40\" /></div>\r\n");
    if (all > 0) {
        page.Line(pages::QuestionTable(
            "tmfav_table", "youtable", list.questions,
            {"conthh", "ttd", [](const CTM& tm) { return tm.m_bFavReviewed != 0; }}));
    } else {
        page.Line("<div class=\"nofav\"><img src=\"images/nofav_title.png\" /></div>\r\n");
    }
    page.Line("</div>\r\n");
    page.Line(
        "<div class=\"fav_bot\"><div class=\"starttoback\" id=\"btn_return\">返&nbsp;&nbsp;回"
        "</div><div class=\"starttostudy\">" +
        pages::StartPicture("btn_startreview", "images/btn_startreview") +
        pages::HoverPicture("btn_clearfav", "images/cleartm", 70, 30) + "</div></div>\r\n");
    page.Line("</div>\r\n");
    pages::WritePageFoot(page);
    page.Close();
    m_host.ShowPage(page.path().string());
}

int ReviewScreen::OnFavoriteButton(const plat::html::ElementRef& element) {
    const std::string& id = element.id;
    const char* const radios[] = {"rb_fav_all", "rb_fav_notreview", "rb_fav_reviewed"};
    for (int filter = 0; filter < 3; ++filter) {
        if (id == radios[filter]) {
            m_nFavFilter = filter;
            ShowFavorites();
            return 0;
        }
    }
    if (id == "btn_clearfav") {
        AskToClear(false);
    } else if (id == "btn_startreview") {
        m_host.SetSavedRect(m_host.WindowRect());
        m_host.SetViewMode(VIEW_FAVORITE);
        m_host.MoveToQuestion(1);
    }
    return 0;
}
