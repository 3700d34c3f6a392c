#pragma once
// The result page of the dialog road's exam (.testresult.htm): made when the panel hands a paper
// in, it scores the paper, records the attempt and shows the result, with the way out to the
// hall and the practice of the questions not done.

#include "exam/HandInSums.h"
#include "platform/html/EventMap.h"
#include "platform/html/HtmlDialog.h"
#include "roadkit/DialogRoadHost.h"

class CTest;

class CTest5Dlg : public plat::html::HtmlDialog {
public:
    static constexpr int kTemplateId = 159;

    // `road` may be null: its buttons then only close the page.
    explicit CTest5Dlg(roadkit::DialogRoadHost* road = nullptr);

    // A result page for `paper` made over `owner`, that frees itself when its window goes; null
    // when the window cannot be made: the paper is then scored and its attempt recorded all the
    // same, and the caller tells the learner.
    static CTest5Dlg* Open(roadkit::DialogRoadHost* road, CTest* paper, plat::ui::Window* owner);

    int OnButtonReview();
    int OnButtonExit();

    // The paper handed in; its end time is set.
    void SetPaper(CTest* paper) { m_pTest = paper; }

protected:
    bool OnInitDialog() override;
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;
    void PostNcDestroy() override;
    const plat::html::EventMap* GetDHtmlEventMap() override { return &m_events; }

private:
    // Scores m_pTest and records its attempt, once for the page; a missing question is told over
    // `parent`.
    exam::HandInSums Record(plat::ui::Hwnd parent);
    // Its window goes; one that frees itself goes from the message loop, after the handler.
    void Close();

    CTest* m_pTest = nullptr;
    roadkit::DialogRoadHost* m_pRoad;
    bool m_bFreeWithWindow = false;
    bool m_bRecorded = false;
    plat::html::EventMap m_events;
};
