#pragma once
// The practice list page beside the main window (.exer.htm): the catalogue's questions by
// chapter, result and keyword, and the start of their practice in the player page with the
// control panel.

#include <string>
#include <vector>

#include "roadkit/RoadPage.h"

class CTM;

class CExerDlg : public roadkit::RoadPage {
public:
    static constexpr int kTemplateId = 109;

    // `road` may be null: a start then has no player and is refused.
    explicit CExerDlg(roadkit::DialogRoadHost* road = nullptr);

    // Writes and shows the list of chapter `chapter` (0: every chapter) with the page's filter,
    // keyword and start number.
    void WriteExerListPage(int chapter);
    int OnFilter();
    int OnButtonSearch();
    // 1 when the click is ignored because a practice runs already, else 0.
    int StartExercise();
    int OnBtnHelp();

    // The list of chapter `chapter` as the left page's chapter link opens it: no keyword, every
    // result, the start box at 1.
    void WriteChapterAfresh(int chapter);
    // The questions listed and the chapter of the list written last.
    const std::vector<CTM*>& Listed() const { return m_arrTM; }
    int Chapter() const { return m_nChapter; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::html::DataExchange& dx) override;

private:
    std::vector<CTM*> m_arrTM;
    int m_nStart = -1;
    int m_nChapter = 0;
    std::string m_strSeq;
    int m_nFilter = 0;
    std::string m_strMatch;
};
