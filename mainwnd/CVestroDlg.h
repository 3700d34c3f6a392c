#pragma once
// The main window: a frameless HTML dialog that shows one generated page at a time and is run
// modally for the whole life of the program. Its parts live in files by job:
//   CVestroDlgLife.cpp      construction, settings, start-up, close, size and frame, window buttons
//   CVestroDlgPages.cpp     the home page and the question-offset dump
//   CVestroDlgEvents.cpp    page clicks, window.external methods, data exchange, keys
//   CVestroDlgMessages.cpp  the program's window messages, timers and the F11 hot key
//   CVestroDlgLater.cpp     handlers whose screens belong to the practice and exam pages

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/CQuestionHost.h"
#include "engine/DemoOverlayHandlers.h"
#include "platform/gfx/Color.h"
#include "platform/html/EventMap.h"
#include "platform/html/ExternalTable.h"
#include "platform/html/HtmlDialog.h"

class CFrameMgr;
class CHtmlPopupDlg;
class CKM;
class CTM;
class CTest;

class CVestroDlg : public plat::html::HtmlDialog, public CQuestionHost {
public:
    static constexpr int kWidth = 1002;
    static constexpr int kHeight = 682;
    static constexpr int kLowHeight = 550;  // on screens of at most 600 lines
    static constexpr plat::Color kFrameColor = plat::RGB(64, 86, 122);
    static constexpr int kDragBand = 100;  // the page header drags the window
    static constexpr int HTCLIENT = 1;     // hit-test answers
    static constexpr int HTCAPTION = 2;
    static constexpr plat::ui::UINT SC_MINIMIZE = 0xF020;
    static constexpr plat::ui::UINT WM_PROGRESS_READY = 0x8000 + 0x31;  // a download waits

    CVestroDlg();
    ~CVestroDlg() override;

    // ---- Screens ----
    void Refresh();  // the home page
    void DumpQuestionOffsets();
    void FullScreen();
    void RestoreHomePage();
    // ---- Study and practice (practice/) ----
    // The unit-study page and its handlers (CVestroDlgUnitStudy.cpp).
    void ShowUnitStudy();
    int OnExerFilter(const plat::html::ElementRef& element);
    int OnBtnExerStart();
    // Moving through the current question list (CVestroDlgNavigation.cpp).
    void GotoQuestion(int n);
    void GotoExerQuestion(int n);
    // Practice of an objective question: the side panel beside the main window, which shows the
    // question's page in the place of an operation question's frame.
    void ShowObjectivePractice();
    // Sets up a question just made for the current record (exam or practice settings, start time,
    // owner) and makes it the current question, which Globals::s_pFrameMgr owns from then on.
    CFrameMgr* MakeCurrentQuestion(std::unique_ptr<CFrameMgr> q);
    void ScoreObjective();
    void JSMoveTo(const std::string& row);
    // Records the visit of the live question, if any, and deletes it.
    void CloseQuestion();
    // The exercise pages (CVestroDlgExerPlay.cpp) and their buttons (CVestroDlgExerButtons.cpp).
    void ShowExerPlay();
    void ShowExerSelect(int part);
    int OnExerPlayButton(const plat::html::ElementRef& element);
    // Step-by-step hints of the live question on or off; false when nothing changed.
    bool SwitchStepHints(bool on);
    // Leaves practice for the list page of the view mode.
    void LeavePractice();
    // The objective question pages (CVestroDlgObjective.cpp).
    void ShowSingleChoice();
    void ShowMultiChoice();
    void ShowFillIn();
    void ShowRealTask();
    // The confirmations' work: every question of the current list loses its favourite flag, or
    // its place in the error book (with the attempts' wrong questions).
    void ClearFavorites();
    void ClearErrorBook();

    // ---- CQuestionHost ----
    std::int32_t GetViewMode() const override { return m_nViewMode; }
    void ShowExerPlayLeft() override;

    // ---- Page handlers of the window itself ----
    int OnBtnMin();
    int OnBtnClose();
    int OnBtnReturn();
    int OnProblem();
    void onmousedown();
    void updatedata();
    void showpart(const std::string& part);

    // ---- Window messages (public so that tests and the engine's hooks can reach them) ----
    plat::ui::LRESULT OnQuestionDone(plat::ui::WPARAM n, plat::ui::LPARAM flag);
    // The demonstration's messages (frame changes, focus text, pointer and ripple) go to
    // m_demoOverlays.
    // Esc on the fake pointer stopped the demonstration: outside an exam the practice page of the
    // current question is written again (the side panel's for the subjects that have one).
    void OnDemoEscape();
    // The hit test of a screen point: the top 100 pixels of the client area drag the window.
    int OnNcHitTest(plat::Point screen) const;
    // The screen changed size (on the web display: a browser reported its window). While the
    // window still lies where start-up placed it, it is sized and centred again for the new
    // screen; once moved, sized for a question or dragged, it stays.
    void OnDisplayChange();

    bool PreTranslateMessage(plat::ui::Message& msg) override;
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;

    // The demonstration's fake pointer and click ripple, kept by handle: an overlay destroyed
    // with its frame window is simply gone. Esc on the pointer writes the practice page again.
    DemoOverlayHandlers m_demoOverlays;
    // What a minimise does where the display has no task bar to minimise to (null: nothing).
    std::function<void()> m_pfnMinimize;

    // ---- State shared by the learner's screens ----
    int m_nKMId = 1;
    std::string m_strKMId = "1";
    CKM* m_pCurKM = nullptr;
    std::vector<CTM*> m_arrTM;  // not owned
    int m_nChapterFilter = 0;
    int m_nStatusFilter = 0;
    int m_nFavFilter = 0;
    std::string m_strMatch;
    int m_nCurTM = 1;
    int m_nNumPage = 1;
    CTM* m_pCurTM = nullptr;
    std::int32_t m_nViewMode = VIEW_NONE;
    bool m_bKnown1 = false;
    int m_nAnswer = -1;
    std::array<bool, 7> m_bAns{};         // 1..6
    std::array<std::string, 7> m_strKey;  // 1..6
    CTest* m_pCurTest = nullptr;
    std::string m_strSeat = "01";
    std::string m_strIdCard = "110101199001011234";
    std::string m_strLeftTime;
    int m_nLoadTicks = 0;
    plat::Rect m_rcSaved;
    plat::Rect m_rcPlaced;  // where PlaceForScreen put the window
    bool m_bInTest = false;
    int m_nDemoStep = 0;
    bool m_bVideoFromTask = false;
    std::string m_strVideoReturnPage;
    bool m_bUpdating = false;
    bool m_bAutoShowKey = false;
    // The objective question entered last still waits to be scored when it is left; it is scored
    // once, by the list it was entered from.
    bool m_bObjectiveOpen = false;
    // The long-lived popups: the exercise side panel, the exam panel, the exercise list. Null
    // while there is none; a popup that goes away clears its member.
    CHtmlPopupDlg* m_pExerPanel = nullptr;
    CHtmlPopupDlg* m_pTestPanel = nullptr;
    CHtmlPopupDlg* m_pSelectPopup = nullptr;

protected:
    bool OnInitDialog() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnOK() override {}  // Enter and Esc never end the main window
    void OnCancel() override {}
    void OnTimer(plat::ui::UINT id) override;
    void OnHotKey(int id, plat::ui::UINT mods, plat::ui::UINT vk) override;
    void OnMove(int x, int y) override;
    void OnLButtonDown(plat::ui::UINT flags, plat::Point pt) override;
    void OnPaint(plat::gfx::Canvas& canvas) override;

    const plat::html::EventMap* GetDHtmlEventMap() override { return &m_events; }
    const plat::html::ExternalTable* GetExternal() override { return &m_external; }
    void DoDataExchange(plat::html::DataExchange& dx) override;

private:
    // Sizes the window for the screen and centres it, on top of the z-order when `raise`.
    void PlaceForScreen(bool raise);
    void ReadSettings();
    void WriteSettings();
    void OnSysCommand(plat::ui::UINT id);
    void QuestionKey(plat::ui::UINT vk);
    void StartNotifyThread();
    void OnProgressReady();
    void StartExam();
    static plat::html::EventMap MakeEventMap(CVestroDlg* dlg);
    static plat::html::ExternalTable MakeExternal(CVestroDlg* dlg);

    bool m_bClosing = false;
    plat::html::EventMap m_events;
    plat::html::ExternalTable m_external;
};
