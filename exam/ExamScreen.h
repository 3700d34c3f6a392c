#pragma once
// The mock exam screen: the hall of the catalogue's papers, the random papers and their history,
// the simulated login and loading pages, the timed exam with its panel and the buttons of the
// objective exam pages, every road that hands a paper in, and the score pages. Its parts live in
// files by job:
//   ExamScreen.cpp          page entries, data exchange, timers, the exam's start
//   ExamScreenHall.cpp      the hall, the start of a paper, the reviews, the mock-exam buttons
//   ExamScreenRandom.cpp    the random-paper page, the draw, the history page, the deletion
//   ExamScreenLogin.cpp     login, loading, the second entry road and btn_ok by page
//   ExamScreenHandIn.cpp    the panel, the exam pages' buttons, the countdowns, the hand-in roads
//   ExamScreenPanel.cpp     the exam panel's pages and buttons, the exam's small popups
//   ExamScreenCountdown.cpp the exam panel's countdown and its field
//   ExamScreenScore.cpp     the stage page and the score of an operation or real-task paper
//   ExamScreenObjective.cpp the score of an objective paper
// The exam panel is a popup of the main window (CHtmlPopupDlg) that keeps only its window, its
// page writing and its event dispatch: its pages, buttons, countdown and state are this screen's,
// and the popup hands its clicks and ticks here with itself as `panel` (reached back through the
// host). The pages of the exam panel are written by exam/PanelPages.h; the draw, the sums and the
// rows are free functions (RandomDraw.h, HandInSums.h, RealTaskRows.h, ObjectiveRows.h,
// PaperRows.h); every hand-in records its attempt through AttemptRecorder.h. The main window
// forwards the system's names of these members (CVestroDlg.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "graders/PaperScore.h"
#include "screens/ScreenModule.h"

class CHtmlPopupDlg;
class CTest;
class CTestTM;
namespace exam {
struct PanelState;
}

class ExamScreen : public ScreenModule {
public:
    explicit ExamScreen(ScreenHost& host) : ScreenModule(host) {}

    void AddPageEntries(plat::html::EventMap& events, plat::html::ExternalTable& external) override;
    void ExchangePageData(plat::html::DataExchange& dx) override;
    // The loading page's ticks (the paper starts at the eleventh) and the exam's clock.
    bool OnScreenTimer(plat::ui::UINT id) override;

    // ---- The hall and the random papers ----
    void ShowMockExamHall();
    int OnMockExamButton(const plat::html::ElementRef& element);
    void ShowRandomTestPage();
    void ShowTestHistory();
    void MakeRandomTest();
    int OnDeleteTest(const plat::html::ElementRef& element);

    // ---- Login, loading, start ----
    void ShowExamLogin();
    void ShowLoading();
    void ShowAdmissionPage();
    void ShowCandidatePage();
    void ShowExamRulesPage();
    // btn_ok and btn_return of the main window's pages, by the page shown: true when the page is
    // one of the exam's (btn_return's other pages are the window's).
    int OnBtnOk();
    bool OnExamReturn();
    // Starts the paper m_pCurTest: its questions become the current list, the first one opens.
    void StartExam();
    // The time left of the running exam, as the exam pages show it, brought up to now.
    std::string& RefreshLeftTime();

    // ---- In the exam ----
    // The stage page behind an operation question, and the panel beside it (made once).
    void ShowTestPlay();
    void ShowTestPanel();
    // A question of the paper is opening: an operation question gets the stage page and the
    // panel with its control page; any other question hides the panel.
    void PrepareExamQuestion(bool operation);
    int OnBtnIdentify();
    int OnBtnSelect();
    int OnBtnCompute();
    int OnBtnKsxx();
    int OnBtnJiaojuan();
    int OnBtnExerSelect();
    // The panel's hand-in button and its countdown's end (the popup's handlers call these).
    void OnPanelFinish();
    void OnPanelTimeUp();

    // ---- The exam panel and the exam's small popups (ExamScreenPanel.cpp) ----
    // The panel's pages for slot m_nPanelTM of m_pCurTest: the control page, the question grid,
    // the exam information.
    void ShowPanelControl(CHtmlPopupDlg& panel);
    void ShowPanelGrid(CHtmlPopupDlg& panel);
    void ShowPanelInfo(CHtmlPopupDlg& panel);
    // The candidate information and rules, and the paper's question selection, in `popup`.
    void ShowCandidateInfo(CHtmlPopupDlg& popup);
    void ShowCandidateRules(CHtmlPopupDlg& popup);
    void ShowMockSelect(CHtmlPopupDlg& popup, int part);
    // Opens slot n of the paper from the panel: an operation question beside it, any other on
    // the main window's page of its own.
    void GotoPanelQuestion(CHtmlPopupDlg& panel, int n);
    // The question list's choice of question `id` during the exam: each slot of the paper that
    // holds it opens as from the panel. False when no slot holds it.
    bool OpenPaperQuestion(int id);
    // The panel's buttons: previous, next, again, favourite and mark, a number of the grid, the
    // step hints and the demonstration (each asks once per exam before the answer is looked at).
    int OnPanelPrevTm(CHtmlPopupDlg& panel);
    int OnPanelNextTm(CHtmlPopupDlg& panel);
    int OnPanelRedo(CHtmlPopupDlg& panel);
    int OnPanelFav(CHtmlPopupDlg& panel);
    int OnPanelGridButton(CHtmlPopupDlg& panel, const plat::html::ElementRef& element);
    int OnPanelTestSbs(CHtmlPopupDlg& panel);
    int OnPanelTestSlide(CHtmlPopupDlg& panel);
    // ---- Its countdown (ExamScreenCountdown.cpp) ----
    // A tick of the countdown timer of `popup`: true with the minutes left brought up to now
    // (the popup shows them); false when the time is up, the timer stopped and the paper handed
    // in, or when `popup` is no exam's panel (then it is closed).
    bool OnPanelTick(CHtmlPopupDlg& popup);
    // The panel's field of the minutes left, on the exam's panel alone.
    void ExchangePanelData(CHtmlPopupDlg& popup, plat::html::DataExchange& dx);
    // The close button during an exam on a real-task paper, and the real-task page's exit.
    void OnCloseRealTaskExam();
    void OnExitRealTaskExam();

    // ---- Score pages ----
    void ShowScore();
    // The score page of a real-task paper graded as `score`; the attempt and its rows.
    void ShowRealTaskScore(const graders::PaperScore& score);
    // The score page of a paper of objective questions, by the results their scoring gave.
    void ShowObjectiveScore();

    // The ways an exam ends.
    enum class HandInRoad {
        JiaoJuan,
        PanelFinish,
        PanelTimeUp,
        CloseRealTask,
        ExitRealTask,
        MainTimeUp
    };
    // Ends the running exam once (nothing when none runs): the answer on screen is scored and
    // the live question recorded and closed, both countdowns stop, the panel goes, the exam lock
    // is freed, and the paper goes to its scorer. A real-task paper is graded first, off the UI
    // thread under the busy box; its 取消 leaves the exam running and the paper unsubmitted.
    void EndExam(HandInRoad road);
    // The main window's close button: during an exam a real-task paper asks and hands in, any
    // other paper says it must be handed in first. False when no exam runs (the window goes on).
    bool OnWindowClose();
    // The hand-in notices' buttons: 确定交卷 hands the paper in; the forced hand-in (the time is
    // up) brings the home page back at the saved place and hands in, while an exam runs.
    void OnHandInConfirmed();
    void OnForcedHandIn();

    // ---- What the main window and its popups read ----
    bool InExam() const { return m_bInTest; }
    CTest* Paper() const { return m_pCurTest; }
    // The exam panel while it exists (a popup that goes away is forgotten).
    CHtmlPopupDlg* Panel() const { return m_pTestPanel; }
    bool KeepsPopup(const CHtmlPopupDlg& popup) const override { return m_pTestPanel == &popup; }
    void ForgetPopup(const CHtmlPopupDlg& popup) override;
    // The exam pages' time left, the panel's minutes left and the end of its countdown.
    const std::string& LeftTime() const { return m_strLeftTime; }
    const std::string& PanelLeftTime() const { return m_strPanelLeftTime; }
    std::int64_t PanelEnd() const { return m_tPanelEnd; }

private:
    // Tests set a state without the pages that lead to it through this seam
    // (tests/support/ScreenSeams.h), not through the screen's own face.
    friend struct ExamScreenSeam;

    CTest* m_pCurTest = nullptr;
    std::string m_strSeat = "01";
    std::string m_strIdCard = "110000200001010019";
    std::string m_strLeftTime;
    int m_nLoadTicks = 0;
    bool m_bInTest = false;
    // The exam panel while it exists; a popup that goes away clears its member.
    CHtmlPopupDlg* m_pTestPanel = nullptr;
    // The panel's slot of the paper (1-based, the paper's numbering, which counts slots without
    // a question record too), the end of its countdown and the minutes left it shows.
    int m_nPanelTM = 0;
    std::int64_t m_tPanelEnd = 0;
    std::string m_strPanelLeftTime;
    // Tests of what a crash leaves: runs between a hand-in's error rows and its result rows.
    std::function<void()> m_pfnBetweenRows;

    // Sets the paper, presets the login fields and shows the login page full screen.
    void EnterLogin(CTest* paper);
    // The exam on m_pCurTest starts now: its one clock, which the panel and the exam pages show
    // and whose end hands the paper in, runs from this second.
    void StartClock();
    // Reviews `list` from question 1 in the review view mode.
    void ReviewPaperQuestions(bool only_not_done);
    // A Yes/No box of the main window: true for Yes.
    bool AskYes(const char* text);
    // Grades every task of the real-task paper m_pCurTest under the busy box, the countdown
    // stopped meanwhile; nothing when the learner cancelled (said in a box; the countdown runs
    // again).
    std::optional<graders::PaperScore> GradeRealTaskPaper();

    // The panel's state as its pages show it, now; the slot it is on, or null.
    exam::PanelState PanelNow() const;
    CTestTM* PanelSlot() const;
    // Asks before the answer is looked at in an exam (once per exam); true to go on.
    bool AnswerViewAllowed(CHtmlPopupDlg& panel);

    bool m_bHandingIn = false;  // a real-task paper is being graded for its hand-in
};
