#pragma once
// The main window: a frameless HTML dialog that shows one generated page at a time and is run
// modally for the whole life of the program. It is made of its screens: each screen module
// (practice/, exam/, review/, video/, stats/, realtask/, update/) is a part of it that keeps its
// own state and page entries and reaches the window only through ScreenHost, which the window
// implements. The system's names of the screens' members are forwarded below, so each name finds
// its code in one step. Its own parts live in files by job:
//   CVestroDlgLife.cpp      construction, settings, start-up, close, size and frame, window buttons
//   CVestroDlgPages.cpp     the home page and the question-offset dump
//   CVestroDlgEvents.cpp    page clicks, window.external methods, data exchange, keys
//   CVestroDlgMessages.cpp  the program's window messages, timers and the F11 hot key
//   CVestroDlgHost.cpp      what the screens ask of the window (ScreenHost)

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/CQuestionHost.h"
#include "engine/DemoOverlayHandlers.h"
#include "exam/ExamScreen.h"
#include "platform/gfx/Color.h"
#include "platform/html/EventMap.h"
#include "platform/html/ExternalTable.h"
#include "platform/html/HtmlDialog.h"
#include "practice/PracticeScreen.h"
#include "realtask/RealTaskScreen.h"
#include "review/ReviewScreen.h"
#include "screens/ScreenHost.h"
#include "stats/StatsScreen.h"
#include "update/UpdateScreen.h"
#include "video/VideoScreen.h"

class CFrameMgr;
class CHtmlPopupDlg;
class DialogRoad;

class CVestroDlg : public plat::html::HtmlDialog,
                   public CQuestionHost,
                   public ScreenHost,
                   public PracticeScreen,
                   public ExamScreen,
                   public ReviewScreen,
                   public VideoScreen,
                   public StatsScreen,
                   public RealTaskScreen,
                   public UpdateScreen {
public:
    static constexpr int kWidth = 1002;
    static constexpr int kHeight = 682;
    static constexpr int kLowHeight = 550;  // on screens of at most 600 lines
    static constexpr plat::Color kFrameColor = plat::RGB(64, 86, 122);
    static constexpr int kDragBand = 100;  // the page header drags the window
    static constexpr int HTCLIENT = 1;     // hit-test answers
    static constexpr int HTCAPTION = 2;
    static constexpr plat::ui::UINT WM_PROGRESS_READY = 0x8000 + 0x31;  // a download waits

    CVestroDlg();
    ~CVestroDlg() override;

    // ---- The window's own screens ----
    void Refresh();  // the home page
    void DumpQuestionOffsets();
    void FullScreen() override;
    void RestoreHomePage();

    // The developer entry `--dialog-flow`: set before the window starts, it makes the page
    // windows of the dialog road (mainwnd/DialogRoad.h) and shows them in place of the home page.
    bool m_bDialogFlow = false;
    std::unique_ptr<DialogRoad> m_pDialogRoad;

    // ---- The screens' members, by the system's names ----
    // Study and practice (practice/PracticeScreen.h).
    using PracticeScreen::CloseQuestion;
    using PracticeScreen::GotoExerQuestion;
    using PracticeScreen::GotoQuestion;
    using PracticeScreen::JSMoveTo;
    using PracticeScreen::LeavePractice;
    using PracticeScreen::MakeCurrentQuestion;
    using PracticeScreen::OnBtnExerStart;
    using PracticeScreen::OnDemoEscape;
    using PracticeScreen::OnExerFilter;
    using PracticeScreen::OnExerPlayButton;
    using PracticeScreen::ScoreObjective;
    using PracticeScreen::ShowExerPlay;
    using PracticeScreen::ShowExerSelect;
    using PracticeScreen::ShowFillIn;
    using PracticeScreen::ShowMultiChoice;
    using PracticeScreen::ShowObjectivePractice;
    using PracticeScreen::ShowRealTask;
    using PracticeScreen::ShowSingleChoice;
    using PracticeScreen::ShowUnitStudy;
    using PracticeScreen::SwitchStepHints;
    // The mock exam (exam/ExamScreen.h).
    using ExamScreen::MakeRandomTest;
    using ExamScreen::OnBtnCompute;
    using ExamScreen::OnBtnExerSelect;
    using ExamScreen::OnBtnIdentify;
    using ExamScreen::OnBtnJiaojuan;
    using ExamScreen::OnBtnKsxx;
    using ExamScreen::OnBtnOk;
    using ExamScreen::OnBtnSelect;
    using ExamScreen::OnDeleteTest;
    using ExamScreen::OnMockExamButton;
    using ExamScreen::ShowAdmissionPage;
    using ExamScreen::ShowCandidatePage;
    using ExamScreen::ShowExamLogin;
    using ExamScreen::ShowExamRulesPage;
    using ExamScreen::ShowLoading;
    using ExamScreen::ShowMockExamHall;
    using ExamScreen::ShowObjectiveScore;
    using ExamScreen::ShowRandomTestPage;
    using ExamScreen::ShowRealTaskScore;
    using ExamScreen::ShowScore;
    using ExamScreen::ShowTestHistory;
    using ExamScreen::ShowTestPanel;
    using ExamScreen::ShowTestPlay;
    using ExamScreen::StartExam;
    // Favourites and the error book (review/ReviewScreen.h).
    using ReviewScreen::ClearErrorBook;
    using ReviewScreen::ClearFavorites;
    using ReviewScreen::OnBtnMyError;
    using ReviewScreen::OnErrorBookButton;
    using ReviewScreen::OnFavoriteButton;
    using ReviewScreen::ShowErrorBook;
    using ReviewScreen::ShowFavorites;
    // Statistics and information pages (stats/StatsScreen.h).
    using StatsScreen::OnBtnHelp;
    using StatsScreen::OnInfoButton;
    using StatsScreen::ShowExamIntro;
    using StatsScreen::ShowFaq;
    using StatsScreen::ShowSoftIntro;
    using StatsScreen::ShowStatistics;
    using StatsScreen::ShowSyllabus;
    // The real tasks (realtask/RealTaskScreen.h).
    using RealTaskScreen::OnBtnOpen;
    using RealTaskScreen::OnBtnSample;
    using RealTaskScreen::OnBtnShowAnswer;
    using RealTaskScreen::OnExit;
    using RealTaskScreen::OnJudge;
    using RealTaskScreen::OnOpenTask;
    using RealTaskScreen::OnOperationSteps;
    using RealTaskScreen::OnStandardAnswer;
    using RealTaskScreen::OnTaskSample;
    // Videos (video/VideoScreen.h).
    using VideoScreen::OnBtnVideo;
    using VideoScreen::OnBtnVideoPause;
    using VideoScreen::OnBtnVideoPlay;
    using VideoScreen::OnBtnVideoStop;
    using VideoScreen::PauseVideo;
    using VideoScreen::PlayVideoFile;
    using VideoScreen::RunVideo;
    using VideoScreen::ShowVideoPage;
    using VideoScreen::StopVideo;
    // Online update, notices and banners (update/UpdateScreen.h).
    using UpdateScreen::CloseInternet;
    using UpdateScreen::CreateBanners;
    using UpdateScreen::m_bUpdating;
    using UpdateScreen::m_pAdBottom;
    using UpdateScreen::m_pAdLeft;
    using UpdateScreen::m_pAdRight;
    using UpdateScreen::OnBtnUpdate;
    using UpdateScreen::OnUpdateChecked;
    using UpdateScreen::OnUpdateFailed;
    using UpdateScreen::OpenInternet;

    // ---- CQuestionHost ----
    std::int32_t GetViewMode() const override { return m_nViewMode; }
    void ShowExerPlayLeft() override { PracticeScreen::ShowExerPlayLeft(); }

    // ---- ScreenHost (CVestroDlgHost.cpp) ----
    bool ShowPage(const std::string& path) override;
    const std::string& CurrentPage() const override;
    void ExchangeData(bool save) override;
    void Repaint() override;
    void ShowHomePage() override;
    void ShowHomePageRestored() override;
    void ShowUnitStudyAllChapters() override;
    plat::ui::Window& HostWindow() override;
    plat::Rect WindowRect() const override;
    void PlaceWindow(plat::ui::ZOrder z, const plat::Rect& place) override;
    void SizeWindow(plat::ui::ZOrder z, plat::Size size) override;
    void MoveToQuestion(int n) override;
    bool InExam() const override;
    CTest* ExamPaper() const override;
    std::string& ExamLeftTime() override;
    CHtmlPopupDlg* OpenPopup(plat::ui::ZOrder z, const plat::Rect& place) override;
    bool ShowPopupPage(CHtmlPopupDlg& popup, const char* file, const std::string& html) override;
    void ClosePopup(CHtmlPopupDlg& popup) override;
    void OpenInSlideNotice() override;
    void OpenQuestionList(CHtmlPopupDlg& from) override;
    int& StudyStatusFilter() override { return m_nStatusFilter; }
    std::string& StudySearchText() override { return m_strMatch; }
    void ShowFavoritesPage() override { ShowFavorites(); }
    void ShowErrorBookPage() override { ShowErrorBook(); }
    CHtmlPopupDlg* OpenClearConfirmation(bool error_book) override;
    void ShowMockExamHallPage() override { ShowMockExamHall(); }
    CHtmlPopupDlg* OpenExamPanel(CTest* paper) override;
    void ShowExamControl(CHtmlPopupDlg& panel, int n) override;
    void HidePopup(CHtmlPopupDlg& popup) override;
    void CloseExamPanel(CHtmlPopupDlg& panel) override;
    void OpenCandidateInfo() override;
    void OpenMockSelect() override;
    void OnExamQuestion(bool operation) override;
    void HandInFromRealTaskPage() override;
    void PlayStepsVideo(const std::string& path) override { VideoScreen::PlayStepsVideo(path); }
    void ScoreShownAnswer() override;
    void ShowPracticeSelect() override;
    void StartTimer(plat::ui::UINT id, plat::ui::UINT ms) override;
    void StopTimer(plat::ui::UINT id) override;
    void SetPageVideo(const plat::html::VideoWanted& wanted) override { SetVideo(wanted); }
    void SetPageVideoListener(
        std::function<void(const plat::html::VideoReport&)> listener) override {
        SetVideoListener(std::move(listener));
    }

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
    // Leaving the video page by any road ends its playback.
    void OnDocumentComplete(const std::string& url) override;

private:
    // Sizes the window for the screen and centres it, on top of the z-order when `raise`.
    void PlaceForScreen(bool raise);
    void ReadSettings();
    void WriteSettings();
    void OnSysCommand(plat::ui::UINT id);
    void QuestionKey(plat::ui::UINT vk);
    void OnProgressReady();
    // The screens, in the order their page entries, data and timers are served.
    std::vector<ScreenModule*> Screens();
    static plat::html::EventMap MakeEventMap(CVestroDlg* dlg);
    static plat::html::ExternalTable MakeExternal(CVestroDlg* dlg);

    bool m_bKnown1 = false;
    bool m_bClosing = false;
    plat::Rect m_rcPlaced;  // where PlaceForScreen put the window
    plat::html::EventMap m_events;
    plat::html::ExternalTable m_external;
};
