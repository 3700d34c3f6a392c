/*
 * Shows the lesson list of the current subject, whole or by chapter, on a generated HTML page and
 * starts the lesson player from it. WriteVideoListPage stores the chapter, and Lessons() filters
 * by it for the page and again for the playlist, so a section number counts within the same
 * selection in both. A start reads the page's box, refills the player's playlist, then brings the
 * player into view in place of the list.
 */
#include "video/dialogroad/CVideoDlg.h"

#include "app/CKM.h"
#include "app/CVideo.h"
#include "app/Globals.h"
#include "pages/PageWriter.h"
#include "platform/base/IniFile.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"
#include "roadkit/DialogHelp.h"
#include "video/VideoListPage.h"
#include "video/dialogroad/CVideoPlayDlg.h"

namespace ui = plat::ui;
namespace html = plat::html;

CVideoDlg::CVideoDlg(roadkit::DialogRoadHost* road, CVideoPlayDlg* player)
    : RoadPage(kTemplateId, 320, 200, road), m_pPlayer(player) {
    m_events.OnId("btnStart", [this](const html::ElementRef&) { return OnBtnStart(); })
        .OnId("btnHelp", [this](const html::ElementRef&) { return OnBtnHelp(); });
}

bool CVideoDlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    WriteVideoListPage(0);
    return true;
}

void CVideoDlg::DoDataExchange(html::DataExchange& dx) {
    dx.Text("seq", m_strSeq);
}

std::vector<CVideo*> CVideoDlg::Lessons() const {
    // The pointers are borrowed from the current subject's m_arrVideo and go into the player's
    // playlist as they are, so the subject must outlive their use there.
    std::vector<CVideo*> all;
    if (Globals::s_pCurKM != nullptr) {
        for (const auto& lesson : Globals::s_pCurKM->m_arrVideo) {
            all.push_back(lesson.get());
        }
    }
    return video::LessonsOfChapter(all, m_nChapter);
}

int CVideoDlg::WriteVideoListPage(int chapter) {
    m_nChapter = chapter;
    m_strSeq = "1";  // the start box starts at 1 on every new list
    PageWriter page(kListPage);
    if (!page.Open()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!", "", ui::MB_OK);
        return -1;
    }
    const int saved = m_pRoad != nullptr ? m_pRoad->SavedRect().Height() : 0;
    page.Line(video::VideoListPage(Lessons(), saved));
    if (!page.Close()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!", "", ui::MB_OK);
        return -1;
    }
    Navigate(page.path().string());
    // Runs after Navigate so that the reset "1" goes to the new page's start box.
    UpdateData(false);
    return 0;
}

int CVideoDlg::OnBtnStart() {
    UpdateData(true);
    return StartPlaylist(false);
}

int CVideoDlg::StartPlaylist(bool resume) {
    if (m_pPlayer == nullptr) {
        Globals::WriteLog("CVideoDlg: no lesson player");
        return 1;
    }
    m_pPlayer->ClearPlaylist();
    for (CVideo* lesson : Lessons()) {
        m_pPlayer->AddToPlaylist(lesson);
    }
    if (m_pPlayer->PlaylistSize() == 0) {
        ui::MessageBox(GetSafeHwnd(), "播放列表为空，请重新选择！", "", ui::MB_OK);
        return 1;
    }
    // An empty box keeps the section of the last start: after a start at 3, clearing the box asks
    // for 3 again.
    if (!m_strSeq.empty()) {
        m_nStartSection = plat::AtoI(m_strSeq);
    }
    // Both settings must precede PlaySection, which already uses the resume flag to choose the
    // starting position.
    m_pPlayer->SetResume(resume);
    m_pPlayer->SetListPage(this);
    m_pPlayer->PlaySection(video::SectionToStart(m_nStartSection, m_pPlayer->PlaylistSize()));
    if (m_pRoad != nullptr) {
        m_pRoad->ShowLeftPage(false);
        m_pRoad->ShowOnly(m_pPlayer);
    }
    m_pPlayer->Invalidate();
    m_pPlayer->UpdateWindow();
    return 0;
}

int CVideoDlg::OnBtnHelp() {
    roadkit::ShowDialogHelp(this, "help_video.htm");
    return 0;
}
