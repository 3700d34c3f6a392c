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
//   ExamScreenScore.cpp     the stage page and the score of an operation or real-task paper
//   ExamScreenObjective.cpp the score of an objective paper
// The pages of the exam panel are written by exam/PanelPages.h; the draw, the sums and the rows
// are free functions (RandomDraw.h, HandInSums.h, RealTaskRows.h, ObjectiveRows.h, PaperRows.h);
// every hand-in records its attempt through AttemptRecorder.h.
// The main window forwards the system's names of these members (CVestroDlg.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "graders/PaperScore.h"
#include "screens/ScreenModule.h"

class CHtmlPopupDlg;
class CTest;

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

    // ---- State ----
    CTest* m_pCurTest = nullptr;
    std::string m_strSeat = "01";
    std::string m_strIdCard = "110000200001010019";
    std::string m_strLeftTime;
    int m_nLoadTicks = 0;
    bool m_bInTest = false;
    // The exam panel while it exists; a popup that goes away clears its member.
    CHtmlPopupDlg* m_pTestPanel = nullptr;
    // Tests of what a crash leaves: runs between a hand-in's error rows and its result rows.
    std::function<void()> m_pfnBetweenRows;

private:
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

    bool m_bHandingIn = false;  // a real-task paper is being graded for its hand-in
};
