#pragma once
// The main window: a frameless HTML dialog that shows one generated page at a time and is run
// modally for the whole life of the program. It owns its screens: each screen module
// (practice/, exam/, review/, video/, stats/, realtask/, update/) is a member object, reached as
// Practice(), Exam(), Review(), Video(), Stats(), RealTask() and Update(), that keeps its own
// state and page entries and reaches the window only through ScreenHost, which the window
// implements. The system's names of the screens' handlers stay on the window as one-line
// forwarders, so each name finds its code in one step. Its own parts live in files by job:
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
class CKM;
class CTM;
class DialogRoad;

class CVestroDlg : public plat::html::HtmlDialog, public CQuestionHost, public ScreenHost {
    // What the screens share (ScreenHost): the subject, the current question list and question,
    // the view mode and the saved place. Made before the screens and gone after them.
    int m_nKMId = 1;
    std::string m_strKMId = "1";
    CKM* m_pCurKM = nullptr;
    std::vector<CTM*> m_arrTM;  // not owned
    int m_nCurTM = 1;
    CTM* m_pCurTM = nullptr;
    std::int32_t m_nViewMode = VIEW_NONE;
    plat::Rect m_rcSaved;

    // The screens, each made with this window as its host. They come before every other member,
    // so they are made first and go last: what the window keeps (the dialog road, the overlays,
    // the event tables) may reach them to its end.
    PracticeScreen m_practice{*this};
    ExamScreen m_exam{*this};
    ReviewScreen m_review{*this};
    VideoScreen m_video{*this};
    StatsScreen m_stats{*this};
    RealTaskScreen m_realTask{*this};
    UpdateScreen m_update{*this};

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
    // windows of the dialog road (mainwnd/dialogroad/DialogRoad.h) and shows them in place of the
    // home page.
    bool m_bDialogFlow = false;
    std::unique_ptr<DialogRoad> m_pDialogRoad;

    // ---- The screens ----
    PracticeScreen& Practice() { return m_practice; }
    ExamScreen& Exam() { return m_exam; }
    ReviewScreen& Review() { return m_review; }
    VideoScreen& Video() { return m_video; }
    StatsScreen& Stats() { return m_stats; }
    RealTaskScreen& RealTask() { return m_realTask; }
    UpdateScreen& Update() { return m_update; }
    // Whether a screen keeps `popup` (a panel or list that outlives a hiding); `popup` goes
    // away, and every screen forgets it.
    bool KeepsPopup(const CHtmlPopupDlg& popup);
    void ForgetPopup(const CHtmlPopupDlg& popup);

    // ---- The screens' members, by the system's names ----
    // Study and practice (practice/PracticeScreen.h).
    void CloseQuestion() { m_practice.CloseQuestion(); }
    void GotoExerQuestion(int n) { m_practice.GotoExerQuestion(n); }
    void GotoQuestion(int n) { m_practice.GotoQuestion(n); }
    void JSMoveTo(const std::string& row) { m_practice.JSMoveTo(row); }
    void LeavePractice() { m_practice.LeavePractice(); }
    CFrameMgr* MakeCurrentQuestion(std::unique_ptr<CFrameMgr> q);  // CVestroDlgHost.cpp
    int OnBtnExerStart() { return m_practice.OnBtnExerStart(); }
    void OnDemoEscape() { m_practice.OnDemoEscape(); }
    int OnExerFilter(const plat::html::ElementRef& e) { return m_practice.OnExerFilter(e); }
    int OnExerPlayButton(const plat::html::ElementRef& e) { return m_practice.OnExerPlayButton(e); }
    void ScoreObjective() { m_practice.ScoreObjective(); }
    void ShowExerPlay() { m_practice.ShowExerPlay(); }
    void ShowExerSelect(int part) { m_practice.ShowExerSelect(part); }
    void ShowFillIn() { m_practice.ShowFillIn(); }
    void ShowMultiChoice() { m_practice.ShowMultiChoice(); }
    void ShowObjectivePractice() { m_practice.ShowObjectivePractice(); }
    void ShowRealTask() { m_practice.ShowRealTask(); }
    void ShowSingleChoice() { m_practice.ShowSingleChoice(); }
    void ShowUnitStudy() { m_practice.ShowUnitStudy(); }
    void WriteLeftPage() { m_practice.WriteLeftPage(); }
    bool SwitchStepHints(bool on) { return m_practice.SwitchStepHints(on); }
    // The mock exam (exam/ExamScreen.h).
    void MakeRandomTest() { m_exam.MakeRandomTest(); }
    int OnBtnCompute() { return m_exam.OnBtnCompute(); }
    int OnBtnExerSelect() { return m_exam.OnBtnExerSelect(); }
    int OnBtnIdentify() { return m_exam.OnBtnIdentify(); }
    int OnBtnJiaojuan() { return m_exam.OnBtnJiaojuan(); }
    int OnBtnKsxx() { return m_exam.OnBtnKsxx(); }
    int OnBtnOk() { return m_exam.OnBtnOk(); }
    int OnBtnSelect() { return m_exam.OnBtnSelect(); }
    int OnDeleteTest(const plat::html::ElementRef& e) { return m_exam.OnDeleteTest(e); }
    int OnMockExamButton(const plat::html::ElementRef& e) { return m_exam.OnMockExamButton(e); }
    void ShowAdmissionPage() { m_exam.ShowAdmissionPage(); }
    void ShowCandidatePage() { m_exam.ShowCandidatePage(); }
    void ShowExamLogin() { m_exam.ShowExamLogin(); }
    void ShowExamRulesPage() { m_exam.ShowExamRulesPage(); }
    void ShowLoading() { m_exam.ShowLoading(); }
    void ShowMockExamHall() { m_exam.ShowMockExamHall(); }
    void ShowObjectiveScore() { m_exam.ShowObjectiveScore(); }
    void ShowRandomTestPage() { m_exam.ShowRandomTestPage(); }
    void ShowScore() { m_exam.ShowScore(); }
    void ShowTestHistory() { m_exam.ShowTestHistory(); }
    void ShowTestPanel() { m_exam.ShowTestPanel(); }
    void ShowTestPlay() { m_exam.ShowTestPlay(); }
    void StartExam() { m_exam.StartExam(); }
    // Favourites and the error book (review/ReviewScreen.h).
    void ClearErrorBook() { m_review.ClearErrorBook(); }
    void ClearFavorites() { m_review.ClearFavorites(); }
    int OnBtnMyError() { return m_review.OnBtnMyError(); }
    int OnErrorBookButton(const plat::html::ElementRef& e) { return m_review.OnErrorBookButton(e); }
    int OnFavoriteButton(const plat::html::ElementRef& e) { return m_review.OnFavoriteButton(e); }
    void ShowErrorBook() { m_review.ShowErrorBook(); }
    void ShowFavorites() { m_review.ShowFavorites(); }
    // Statistics and information pages (stats/StatsScreen.h).
    int OnBtnHelp() { return m_stats.OnBtnHelp(); }
    int OnInfoButton(const plat::html::ElementRef& e) { return m_stats.OnInfoButton(e); }
    void ShowExamIntro() { m_stats.ShowExamIntro(); }
    void ShowFaq() { m_stats.ShowFaq(); }
    void ShowSoftIntro() { m_stats.ShowSoftIntro(); }
    int ShowStatistics() { return m_stats.ShowStatistics(); }
    void ShowSyllabus() { m_stats.ShowSyllabus(); }
    // The real tasks (realtask/RealTaskScreen.h).
    int OnBtnOpen() { return m_realTask.OnBtnOpen(); }
    int OnBtnSample() { return m_realTask.OnBtnSample(); }
    int OnBtnShowAnswer() { return m_realTask.OnBtnShowAnswer(); }
    int OnExit() { return m_realTask.OnExit(); }
    int OnJudge(const plat::html::ElementRef& e) { return m_realTask.OnJudge(e); }
    int OnOpenTask(const plat::html::ElementRef& e) { return m_realTask.OnOpenTask(e); }
    int OnOperationSteps(const plat::html::ElementRef& e) { return m_realTask.OnOperationSteps(e); }
    int OnStandardAnswer(const plat::html::ElementRef& e) { return m_realTask.OnStandardAnswer(e); }
    int OnTaskSample(const plat::html::ElementRef& e) { return m_realTask.OnTaskSample(e); }
    // Videos (video/VideoScreen.h).
    int OnBtnVideo() { return m_video.OnBtnVideo(); }
    int OnBtnVideoPause() { return m_video.OnBtnVideoPause(); }
    int OnBtnVideoPlay() { return m_video.OnBtnVideoPlay(); }
    int OnBtnVideoStop() { return m_video.OnBtnVideoStop(); }
    int PauseVideo() { return m_video.PauseVideo(); }
    int PlayVideoFile(const std::string& path) { return m_video.PlayVideoFile(path); }
    int RunVideo() { return m_video.RunVideo(); }
    void ShowVideoPage() { m_video.ShowVideoPage(); }
    int StopVideo() { return m_video.StopVideo(); }
    // Online update, notices and banners (update/UpdateScreen.h).
    int CloseInternet() { return m_update.CloseInternet(); }
    void CreateBanners(BannerCreator creator) { m_update.CreateBanners(std::move(creator)); }
    int OnBtnUpdate() { return m_update.OnBtnUpdate(); }
    plat::ui::LRESULT OnUpdateChecked(plat::ui::WPARAM w, plat::ui::LPARAM l) {
        return m_update.OnUpdateChecked(w, l);
    }
    plat::ui::LRESULT OnUpdateFailed(plat::ui::WPARAM w, plat::ui::LPARAM l) {
        return m_update.OnUpdateFailed(w, l);
    }
    int OpenInternet() { return m_update.OpenInternet(); }

    // ---- CQuestionHost ----
    std::int32_t GetViewMode() const override { return m_nViewMode; }
    void ShowExerPlayLeft() override { m_practice.ShowExerPlayLeft(); }

    // ---- ScreenHost (CVestroDlgHost.cpp) ----
    CKM* CurrentSubject() const override { return m_pCurKM; }
    int SubjectId() const override { return m_nKMId; }
    const std::vector<CTM*>& Questions() const override { return m_arrTM; }
    void SetQuestions(std::vector<CTM*> list) override { m_arrTM = std::move(list); }
    int CurrentIndex() const override { return m_nCurTM; }
    CTM* CurrentQuestion() const override { return m_pCurTM; }
    void SetCurrent(int n) override;
    std::int32_t ViewMode() const override { return m_nViewMode; }
    void SetViewMode(std::int32_t mode) override { m_nViewMode = mode; }
    plat::Rect SavedRect() const override { return m_rcSaved; }
    void SetSavedRect(const plat::Rect& place) override { m_rcSaved = place; }
    bool ShowPage(const std::string& path) override;
    const std::string& CurrentPage() const override;
    void ExchangeData(bool save) override;
    void SetPageValue(std::string_view id, const std::string& value) override;
    void Repaint() override;
    void ShowHomePage() override;
    void ShowHomePageRestored() override;
    bool ShowLeftPage(const std::string& path) override;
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
    void OpenNeedHandIn() override;
    void OpenQuestionList(CHtmlPopupDlg& from) override;
    int& StudyStatusFilter() override { return m_practice.StatusFilter(); }
    std::string& StudySearchText() override { return m_practice.SearchText(); }
    void ShowFavoritesPage() override { ShowFavorites(); }
    void ShowErrorBookPage() override { ShowErrorBook(); }
    CHtmlPopupDlg* OpenClearConfirmation(bool error_book) override;
    void ShowMockExamHallPage() override { ShowMockExamHall(); }
    CHtmlPopupDlg* OpenExamPanel() override;
    void ShowPopup(CHtmlPopupDlg& popup) override;
    void HidePopup(CHtmlPopupDlg& popup) override;
    plat::ui::Window& PopupWindow(CHtmlPopupDlg& popup) override;
    void CloseExamPanel(CHtmlPopupDlg& panel) override;
    void OpenCandidateInfo() override;
    void OpenMockSelect() override;
    void OnExamQuestion(bool operation) override;
    void HandInFromRealTaskPage() override;
    void PlayStepsVideo(const std::string& path) override { m_video.PlayStepsVideo(path); }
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
