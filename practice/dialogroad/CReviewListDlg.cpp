#include "practice/dialogroad/CReviewListDlg.h"

#include "app/CTM.h"
#include "app/Globals.h"
#include "pages/PageWriter.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "practice/UnitStudyList.h"
#include "roadkit/DialogHelp.h"
#include "roadkit/DialogListPage.h"
#include "roadkit/DialogLists.h"
#include "roadkit/DialogPracticeStart.h"

namespace ui = plat::ui;
namespace html = plat::html;

CReviewListDlg::CReviewListDlg(roadkit::DialogRoadHost* road)
    : RoadPage(kTemplateId, 320, 200, road) {}

bool CReviewListDlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    Navigate("about:blank");  // the list comes with the first writing
    return true;
}

void CReviewListDlg::DoDataExchange(html::DataExchange& dx) {
    dx.Text("seq", m_strSeq);
}

void CReviewListDlg::WriteList(bool (*admit)(const CTM&), bool favorites) {
    UpdateData(true);
    const auto kind = favorites ? roadkit::DialogList::Favorites : roadkit::DialogList::ErrorBook;
    PageWriter page(roadkit::DialogListFile(kind));
    if (!page.Open()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!");
        return;
    }
    // Listed whatever their knowledge point: one without shows an empty description.
    m_arrTM = practice::BuildQuestionList(Globals::s_arrTM, {0, "", admit, false}).questions;
    const int saved = m_pRoad != nullptr ? m_pRoad->SavedRect().Height() : 0;
    page.Line(roadkit::DialogListPage(kind, m_arrTM, saved));
    if (!page.Close()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!");
        return;
    }
    Navigate(page.path().string());
}

// ---- The error book ----

CErrorDlg::CErrorDlg(roadkit::DialogRoadHost* road) : CReviewListDlg(road) {
    m_events.OnClass("play", [this](const html::ElementRef&) { return StartReview(); })
        .OnId("btnStart", [this](const html::ElementRef&) { return StartReview(); })
        .OnId("btnHelp", [this](const html::ElementRef&) { return OnBtnHelp(); });
}

void CErrorDlg::WriteErrorListPage() {
    WriteList(roadkit::IsWrongResult, false);
}

int CErrorDlg::StartReview() {
    UpdateData(true);
    // It neither holds the review lock nor makes a control panel: a second start refills the
    // player and begins again.
    return roadkit::StartDialogPractice(m_pRoad, m_arrTM, m_strSeq,
                                        {roadkit::ORIGIN_ERRORBOOK, false, "错误！没有题目！"});
}

int CErrorDlg::OnBtnHelp() {
    roadkit::ShowDialogHelp(this, "help_review.htm");
    return 0;
}

// ---- The favourites ----

CFavoriteDlg::CFavoriteDlg(roadkit::DialogRoadHost* road) : CReviewListDlg(road) {
    m_events.OnClass("play", [this](const html::ElementRef&) { return OnStart(); })
        .OnId("btnStart", [this](const html::ElementRef&) { return OnStart(); })
        .OnId("btnHelp", [this](const html::ElementRef&) { return OnHelp(); })
        .OnId("btnDel", [this](const html::ElementRef&) { return OnDelete(); });
}

void CFavoriteDlg::WriteListPage() {
    WriteList(roadkit::IsFavorite, true);
}

int CFavoriteDlg::OnStart() {
    UpdateData(true);
    return roadkit::StartDialogPractice(m_pRoad, m_arrTM, m_strSeq,
                                        {roadkit::ORIGIN_FAVORITES, true});
}

int CFavoriteDlg::OnHelp() {
    roadkit::ShowDialogHelp(this, "help_review.htm");
    return 0;
}

int CFavoriteDlg::OnDelete() {
    // The ticks as the page shows them: the header's first, then one per listed question.
    std::vector<bool> ticks;
    for (const html::Element& e : browser().document().elements()) {
        if (e.IsCheckBox()) {
            ticks.push_back(e.checked);
        }
    }
    if (ticks.empty()) {
        return 0;  // no list on the page: nothing is written again
    }
    // From the last row up, so that every remaining row keeps its question's place + 1.
    for (std::size_t i = ticks.size(); i-- > 0;) {
        if (!ticks[i]) {
            continue;
        }
        if (i == 0) {
            for (CTM* tm : m_arrTM) {
                tm->m_bFavorite = 0;
            }
            m_arrTM.clear();
        } else if (i - 1 < m_arrTM.size()) {
            m_arrTM[i - 1]->m_bFavorite = 0;
            m_arrTM.erase(m_arrTM.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
    WriteListPage();
    return 0;
}
