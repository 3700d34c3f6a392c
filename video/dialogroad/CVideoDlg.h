#pragma once
// The lesson list page beside the main window (.video.htm): the current subject's video lessons,
// all or those of one chapter, how far each has been listened to, and the start of the lesson
// player with these lessons as its playlist from the section the learner chose.

#include <string>
#include <vector>

#include "roadkit/RoadPage.h"

class CVideo;
class CVideoPlayDlg;

class CVideoDlg : public roadkit::RoadPage {
public:
    static constexpr int kTemplateId = 107;
    static constexpr const char* kListPage = ".video.htm";

    // Either may be null: a start then has no player and does nothing; the pages beside the main
    // window are left as they are without `road`.
    CVideoDlg(roadkit::DialogRoadHost* road, CVideoPlayDlg* player);

    // Writes and shows the lessons of chapter `chapter` (0: every chapter). 0, or −1 when the
    // page cannot be written.
    int WriteVideoListPage(int chapter);
    int OnBtnStart();
    int OnBtnHelp();
    // Fills the player's playlist with the chapter's lessons and starts the chosen section,
    // resuming each at its saved place when `resume` is set. 1 when there is nothing to play.
    int StartPlaylist(bool resume = false);

    // The chapter of the list written last (0: every chapter).
    int Chapter() const { return m_nChapter; }
    // The start box's text (the section to start, 1-based), as the page's data exchange reads
    // and writes it.
    const std::string& StartText() const { return m_strSeq; }
    void SetStartText(const std::string& seq) { m_strSeq = seq; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::html::DataExchange& dx) override;

private:
    std::vector<CVideo*> Lessons() const;

    int m_nStartSection = 1;
    int m_nChapter = 0;
    std::string m_strSeq;

    CVideoPlayDlg* m_pPlayer;
};
