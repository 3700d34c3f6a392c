#pragma once
// The study and practice screen: the unit-study page, the exercise pages around a question being
// practised, the objective question pages and the exercise side panel beside an operation
// question. Its parts live in files by job:
//   PracticeScreen.cpp            its page entries, data exchange and timer
//   PracticeScreenUnitStudy.cpp   the unit-study page and its filters
//   PracticeScreenNavigation.cpp  moving through the current question list
//   PracticeScreenExerPlay.cpp    the exercise pages and the question chooser
//   PracticeScreenExerButtons.cpp the buttons and number strips of the exercise pages
//   PracticeScreenObjective.cpp   the choice and fill-in pages and the real-task page
//   PracticeScreenSidePanel.cpp   the exercise side panel and its buttons
// The main window forwards the system's names of these members (CVestroDlg.h).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "screens/ScreenModule.h"

class CFrameMgr;
class CHtmlPopupDlg;
class CTM;

class PracticeScreen : public ScreenModule {
public:
    explicit PracticeScreen(ScreenHost& host) : ScreenModule(host) {}

    void AddPageEntries(plat::html::EventMap& events, plat::html::ExternalTable& external) override;
    void ExchangePageData(plat::html::DataExchange& dx) override;
    bool OnScreenTimer(plat::ui::UINT id) override;

    // ---- The unit-study page and its handlers ----
    void ShowUnitStudy();
    int OnExerFilter(const plat::html::ElementRef& element);
    int OnBtnExerStart();
    // The chapter menu page .left.htm of the dialog layout's left page window, written and shown
    // there. Nothing calls it.
    void WriteLeftPage();
    // ---- Moving through the current question list ----
    void GotoQuestion(int n);
    void GotoExerQuestion(int n);
    // Practice of an objective question: the side panel beside the main window, which shows the
    // question's page in the place of an operation question's frame.
    void ShowObjectivePractice();
    // Sets up a question just made for the current record (exam or practice settings, start time,
    // owner) and makes it the current question, which Globals::s_pFrameMgr owns from then on.
    CFrameMgr* MakeCurrentQuestion(std::unique_ptr<CFrameMgr> q);
    void ScoreObjective();
    // Reads the page and scores the objective question still open, as leaving it would; in an
    // exam the answer is kept for a return to the question and a result above 0 counts the
    // question done in the exam.
    void ScoreOpenAnswer();
    void JSMoveTo(const std::string& row);
    // Records the visit of the live question, if any, and deletes it.
    void CloseQuestion();
    // ---- The exercise pages and their buttons ----
    void ShowExerPlay();
    void ShowExerPlayLeft();
    void ShowExerSelect(int part);
    int OnExerPlayButton(const plat::html::ElementRef& element);
    // Step-by-step hints of the live question on or off; false when nothing changed.
    bool SwitchStepHints(bool on);
    // Leaves practice for the list page of the view mode: the question is recorded and closed
    // and its side panel goes.
    void LeavePractice();
    // Whether practice is under way in the main window: the side panel stands beside it, or a
    // question lives on its practice page.
    bool Practising() const;
    // Leaves practice for the home page (the window's close button): the question is recorded
    // and closed, the side panel goes and the window gets its saved place back. While the
    // demonstration runs, only the notice shows.
    void LeavePracticeForHome();
    // ---- The objective question pages ----
    void ShowSingleChoice();
    void ShowMultiChoice();
    void ShowFillIn();
    void ShowRealTask();
    // The exam page of a fill-in or real-task question.
    void ShowExamPage();
    // ---- The exercise side panel (a popup beside an operation question) ----
    // Writes the panel's page for the question `tm` into `panel`. False when the page could not
    // be written (the learner has been told).
    bool ShowExerPlayRight(CHtmlPopupDlg& panel, CTM* tm);
    // The panel's buttons, and the numbers and paging buttons of its number strip.
    int OnExerPanelButton(CHtmlPopupDlg& panel, const plat::html::ElementRef& element);
    // The panel's settings boxes were changed on its page (already read back).
    void OnExerPanelSettings();
    // Esc on the fake pointer stopped the demonstration: the practice page of the current
    // question is written again (the side panel's for the subjects that have one).
    void OnDemoEscape();

    // ---- What the main window, its popups and the list pages read ----
    // The unit-study page's chapter filter (0: all); its mastery filter and search text, which
    // the error book shares; ResetListFilters clears the three (the home page does).
    int ChapterFilter() const { return m_nChapterFilter; }
    void SetChapterFilter(int chapter) { m_nChapterFilter = chapter; }
    int& StatusFilter() { return m_nStatusFilter; }
    std::string& SearchText() { return m_strMatch; }
    void ResetListFilters();
    // The unit-study page with all chapters.
    void ShowUnitStudyAllChapters();
    // Whether the answers show at once on the objective pages (the side panel's box).
    bool AutoShowKey() const { return m_bAutoShowKey; }
    void SetAutoShowKey(bool on) { m_bAutoShowKey = on; }
    // The exercise side panel and the question list while they exist (null: none); a popup
    // that goes away is forgotten.
    CHtmlPopupDlg* ExerPanel() const { return m_pExerPanel; }
    CHtmlPopupDlg* QuestionList() const { return m_pSelectPopup; }
    // The question list just opened; the list `popup` closed (nothing when it is another).
    void SetQuestionList(CHtmlPopupDlg* popup) { m_pSelectPopup = popup; }
    void ForgetQuestionList(const CHtmlPopupDlg& popup);
    bool KeepsPopup(const CHtmlPopupDlg& popup) const override {
        return m_pExerPanel == &popup || m_pSelectPopup == &popup;
    }
    void ForgetPopup(const CHtmlPopupDlg& popup) override;
    // The page of the number strip the exercise pages show, which their page writers keep.
    int NumberPage() const { return m_nNumPage; }
    void SetNumberPage(int page) { m_nNumPage = page; }

private:
    // Tests set the side panel without the pages that make it through this seam
    // (tests/support/ScreenSeams.h), not through the screen's own face.
    friend struct PracticeScreenSeam;

    // ---- State ----
    int m_nChapterFilter = 0;
    int m_nStatusFilter = 0;
    std::string m_strMatch;
    // The unit-study row the learner chose (0-based, "-1" or empty: none), read from the page.
    std::string m_strExerRow;
    int m_nNumPage = 1;
    int m_nAnswer = -1;
    std::array<bool, 7> m_bAns{};         // 1..6
    std::array<std::string, 7> m_strKey;  // 1..6
    bool m_bAutoShowKey = false;
    // The objective question entered last still waits to be scored when it is left; it is scored
    // once, by the list it was entered from.
    bool m_bObjectiveOpen = false;
    // What the backdrop page shown last says (window size and unit title); empty when unknown.
    std::string m_strExerPlayLeftSays;
    // The full demonstration's step (IDT_DEMO_STEP).
    int m_nDemoStep = 0;
    // The exercise side panel and the exercise list while they exist; a popup that goes away
    // clears its member. The question the panel was written for.
    CHtmlPopupDlg* m_pExerPanel = nullptr;
    CHtmlPopupDlg* m_pSelectPopup = nullptr;
    int m_nPanelTM = 0;

    // The objective question shown now is read from its page and scored, as leaving it does.
    void ScoreObjectiveLeft();
    // The side panel goes; the main window no longer keeps it.
    void CloseExerPanel();
    // The side panel, made and placed when there is none, written for the current record.
    void ShowExerPanel();
    // The side panel's buttons, one handler each (OnExerPanelButton gives each its press; `id`
    // is the button's). While the demonstration runs most of them only show the notice.
    bool PanelRefusedInDemo();
    void ClosePanel(CHtmlPopupDlg& panel);
    void PanelMoveTo(CHtmlPopupDlg& panel, int n);
    void OnPanelNumber(CHtmlPopupDlg& panel, const std::string& id);
    void OnPanelStripPage(CHtmlPopupDlg& panel, const std::string& id);
    void OnPanelPrevious(CHtmlPopupDlg& panel, const std::string& id);
    void OnPanelNext(CHtmlPopupDlg& panel, const std::string& id);
    void OnPanelChoose(CHtmlPopupDlg& panel, const std::string& id);
    void OnPanelStepHints(CHtmlPopupDlg& panel, const std::string& id);
    void OnPanelSlide(CHtmlPopupDlg& panel, const std::string& id);
    void OnPanelRedo(CHtmlPopupDlg& panel, const std::string& id);
    void OnPanelFavourite(CHtmlPopupDlg& panel, const std::string& id);
    void OnPanelBack(CHtmlPopupDlg& panel, const std::string& id);
    // The exam page of a question that is not an operation question (its answer restored).
    void ShowExamObjective();
    // The page of a single or multiple choice question of type `type`; false for other types.
    bool ShowChoicePage(int type);

    // The answers given in the running exam, by question, so that a question shows its answer
    // again on return; they belong to the exam that started at m_tExamAnswers on m_pExamPaper.
    std::map<const CTM*, std::tuple<int, std::array<bool, 7>, std::array<std::string, 7>>>
        m_examAnswers;
    const void* m_pExamPaper = nullptr;
    std::int64_t m_tExamAnswers = 0;
    void KeepExamAnswersOf(const void* paper, std::int64_t start);
};
