#pragma once
// The error-book and favourites list pages beside the main window (both written to .error.htm):
// the questions whose last result is wrong, or the favourites, and the start of their practice
// in the player page; the favourites page also removes ticked favourites.

#include <string>
#include <vector>

#include "roadkit/RoadPage.h"

class CTM;

// What the two pages share: the list of the page written last and its start field. Like the
// road's other pages, Enter and Esc neither confirm nor close them.
class CReviewListDlg : public roadkit::RoadPage {
public:
    static constexpr int kTemplateId = 122;

    // The questions of the page written last.
    const std::vector<CTM*>& Listed() const { return m_arrTM; }

protected:
    explicit CReviewListDlg(roadkit::DialogRoadHost* road);

    // The list and the start box, for the two pages' own handlers.
    std::vector<CTM*> m_arrTM;
    std::string m_strSeq = "1";

    bool OnInitDialog() override;
    void DoDataExchange(plat::html::DataExchange& dx) override;
    // Writes and shows the page of the catalogue's questions that `admit` lets in.
    void WriteList(bool (*admit)(const CTM&), bool favorites);
};

class CErrorDlg : public CReviewListDlg {
public:
    explicit CErrorDlg(roadkit::DialogRoadHost* road = nullptr);

    void WriteErrorListPage();
    int StartReview();
    int OnBtnHelp();
};

class CFavoriteDlg : public CReviewListDlg {
public:
    explicit CFavoriteDlg(roadkit::DialogRoadHost* road = nullptr);

    void WriteListPage();
    // 1 when the click is ignored because a practice runs already, else 0.
    int OnStart();
    int OnHelp();
    // The ticked favourites stop being favourites (the header's tick: every listed one), then
    // the list is written again.
    int OnDelete();
};
