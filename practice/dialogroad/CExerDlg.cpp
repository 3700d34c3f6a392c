/*
 * Writes the question list of one chapter to an HTML file, shows it in the dialog, and starts a
 * practice from it. Filter, search and chapter link all end in WriteExerListPage, which reads the
 * page's fields, rebuilds m_arrTM and loads the new page. StartExercise then practises m_arrTM as
 * the last listing left it, so a keyword typed since has no effect until a search is run.
 */
#include "practice/dialogroad/CExerDlg.h"

#include "app/CTM.h"
#include "app/Globals.h"
#include "pages/PageWriter.h"
#include "platform/base/IniFile.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"
#include "practice/UnitStudyList.h"
#include "roadkit/DialogHelp.h"
#include "roadkit/DialogListPage.h"
#include "roadkit/DialogLists.h"
#include "roadkit/DialogPracticeStart.h"

namespace ui = plat::ui;
namespace html = plat::html;

CExerDlg::CExerDlg(roadkit::DialogRoadHost* road) : RoadPage(kTemplateId, 320, 200, road) {
    m_events.OnId("ButtonSearch", [this](const html::ElementRef&) { return OnButtonSearch(); })
        .OnId("btnHelp", [this](const html::ElementRef&) { return OnBtnHelp(); })
        .OnId("btnStart", [this](const html::ElementRef&) { return StartExercise(); })
        .OnClass("filterrb", [this](const html::ElementRef&) { return OnFilter(); });
}

bool CExerDlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    WriteExerListPage(0);
    return true;
}

void CExerDlg::DoDataExchange(html::DataExchange& dx) {
    dx.Radio("filter", m_nFilter);
    dx.Text("match", m_strMatch);
    dx.Text("seq", m_strSeq);
}

void CExerDlg::WriteExerListPage(int chapter) {
    m_nStart = -1;
    m_strSeq.clear();
    UpdateData(true);
    // Emptied before anything can fail: when the file can't be written, no questions stay listed
    // from the earlier page.
    m_arrTM.clear();
    m_nChapter = chapter;
    const int filter = m_nFilter;
    const practice::UnitStudyList list = practice::BuildQuestionList(
        Globals::s_arrTM, {chapter, m_strMatch, [filter](const CTM& tm) {
                               return roadkit::PassesResultFilter(tm, filter);
                           }});
    // A question without a knowledge point ends the listing here, before any file is opened, so no
    // new page is loaded.
    if (list.without_point != nullptr) {
        m_arrTM = list.questions;  // the questions admitted before it
        ui::MessageBox(GetSafeHwnd(), "知识点为空!");
        return;
    }
    PageWriter page(roadkit::DialogListFile(roadkit::DialogList::Practice));
    if (!page.Open()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!");
        return;
    }
    const int saved = m_pRoad != nullptr ? m_pRoad->SavedRect().Height() : 0;
    page.Line(roadkit::DialogListPage(roadkit::DialogList::Practice, list.questions, saved));
    if (!page.Close()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!");
        return;
    }
    m_arrTM = list.questions;
    Navigate(page.path().string());
    // The freshly loaded page gets the filter, keyword and start number back from the members.
    UpdateData(false);
}

void CExerDlg::WriteChapterAfresh(int chapter) {
    m_strMatch.clear();
    m_strSeq = "1";
    m_nFilter = 0;
    // The reset values must reach the page first, because WriteExerListPage begins by reading the
    // page's fields and would bring the old ones back.
    UpdateData(false);
    WriteExerListPage(chapter);
}

int CExerDlg::OnFilter() {
    WriteExerListPage(m_nChapter);
    return 0;
}

int CExerDlg::OnButtonSearch() {
    WriteExerListPage(m_nChapter);
    return 0;
}

int CExerDlg::StartExercise() {
    UpdateData(true);
    // With an empty box m_nStart keeps its value, which is -1 after a listing.
    if (!m_strSeq.empty()) {
        m_nStart = plat::AtoI(m_strSeq);
    }
    return roadkit::StartDialogPractice(m_pRoad, m_arrTM, m_strSeq,
                                        {roadkit::ORIGIN_UNITSTUDY, true});
}

int CExerDlg::OnBtnHelp() {
    roadkit::ShowDialogHelp(this, "help_exerlist.htm");
    return 0;
}
