#pragma once
// The practice player page beside the main window: it shows exerplay.htm of the resource folder
// over the frames of the question being practised, goes through the list a list page copied
// into it, records every question it leaves, plays the demonstration, switches the step-by-step
// hints and returns to the list page the practice came from. Its control panel drives it by
// WM_QUESTION_DONE (n, 0).

#include <string>
#include <vector>

#include "engine/DemoOverlayHandlers.h"
#include "platform/html/EventMap.h"
#include "platform/html/HtmlDialog.h"
#include "roadkit/DialogRoadHost.h"

class CTM;

class CExerPlayDlg : public plat::html::HtmlDialog {
public:
    static constexpr int kTemplateId = 105;

    // `road` may be null: the steps that reach the main window are skipped.
    explicit CExerPlayDlg(roadkit::DialogRoadHost* road = nullptr);

    void AddQuestion(CTM* tm) { m_arrTM.push_back(tm); }
    void ClearList() { m_arrTM.clear(); }
    // Leaves the live question and starts question n (1-based) of the list; nothing when n lies
    // outside the list.
    void GotoQuestion(int n);
    void GotoNextQuestion();

    int OnButtonPrev();
    int OnButtonNext();
    int OnButtonRedo();
    int OnButtonBack();
    int OnButtonStop();
    int OnButtonHelp();
    int OnButtonGoto();
    int OnButtonSlide();
    int OnButtonFav();
    int OnAutoNext();
    int OnAutoHelp();

    // ---- Bound to the page ----
    std::string m_strTmNo;
    std::string m_strTmTotal;
    std::string m_strTmGoto;
    bool m_bAutoNext = false;
    bool m_bAutoHelp = false;
    std::string m_strTmDesc;

    int m_nOrigin = roadkit::ORIGIN_EXAMHALL;
    int m_nCurTM = 0;
    CTM* m_pCurTM = nullptr;
    std::vector<CTM*> m_arrTM;
    int m_nSlideInterval = 5;

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(plat::ui::Message& msg) override;
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;
    void DoDataExchange(plat::html::DataExchange& dx) override;
    const plat::html::EventMap* GetDHtmlEventMap() override { return &m_events; }

private:
    plat::ui::LRESULT OnQuestionDone(plat::ui::WPARAM n, plat::ui::LPARAM flag);
    bool HasList() const { return m_nCurTM >= 1 && m_nCurTM <= Size(); }
    int Size() const { return static_cast<int>(m_arrTM.size()); }
    void Tell(const char* text, const char* caption = "重要提示");
    std::string PagePath() const;

    roadkit::DialogRoadHost* m_pRoad;
    plat::html::EventMap m_events;
    DemoOverlayHandlers m_overlays;
};
