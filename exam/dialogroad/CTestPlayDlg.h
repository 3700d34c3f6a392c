#pragma once
// The exam stage of the dialog road: an 800 x 600 page beside the main window that holds the
// paper question being worked on, in test mode. It records the visit of every question it closes
// and opens the one the exam panel asks for (WM_LOAD_QUESTION).

#include <functional>
#include <utility>

#include "engine/DemoOverlayHandlers.h"
#include "platform/html/EventMap.h"
#include "platform/html/HtmlDialog.h"

class CTest;

class CTestPlayDlg : public plat::html::HtmlDialog {
public:
    static constexpr int kTemplateId = 165;

    CTestPlayDlg();

    // Records and closes the question on the stage, then opens paper question `n`; a number
    // outside the paper, or a slot without question record, opens nothing.
    void LoadQuestion(int n);

    // The paper on the stage and the number of its question shown (1-based).
    void SetPaper(CTest* paper) { m_pTest = paper; }
    CTest* Paper() const { return m_pTest; }
    int CurrentNumber() const { return m_nCurTM; }
    // Shows the exam panel again (after a demonstration); none: nothing.
    void SetShowPanel(std::function<void()> show) { m_pfnShowPanel = std::move(show); }

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(plat::ui::Message& msg) override;
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;
    const plat::html::EventMap* GetDHtmlEventMap() override { return &m_events; }

private:
    CTest* m_pTest = nullptr;
    int m_nCurTM = 1;
    std::function<void()> m_pfnShowPanel;
    plat::html::EventMap m_events;
    DemoOverlayHandlers m_overlays;
};
