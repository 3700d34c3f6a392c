/*
 * Stands in for the main window behind the ScreenHost interface, so a screen can run alone. A test
 * sets the public members, hands the object to a screen, drives the screen and then reads the
 * lists and counters that the calls filled. Requests are only noted: a page, move or placement
 * asked for does not change what the getters answer later. The setters for the questions, the
 * current question, the view mode and the saved rectangle do store their value for the matching
 * getter. Calls that would open a popup return null, so the screen under test goes on without one.
 */
#pragma once
// A host for a screen tested without the main window: it records what the screen asked of it
// (pages shown, questions moved to, timers) and answers from its members.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/ScreenHost.h"

namespace test_support {

class FakeScreenHost : public ScreenHost {
public:
    CKM* CurrentSubject() const override { return m_pCurKM; }
    int SubjectId() const override { return m_nKMId; }
    const std::vector<CTM*>& Questions() const override { return m_arrTM; }
    // Only the list is replaced. The current index and question stay as they were, so m_pCurTM may
    // still point to a question of the old list until SetCurrent is called.
    void SetQuestions(std::vector<CTM*> list) override { m_arrTM = std::move(list); }
    int CurrentIndex() const override { return m_nCurTM; }
    CTM* CurrentQuestion() const override { return m_pCurTM; }
    // Questions are numbered from 1: with three in the list, 3 gives the element at 2, while 0 and
    // 4 give a null question. The number is stored even when it is out of range.
    void SetCurrent(int n) override {
        m_nCurTM = n;
        m_pCurTM = n >= 1 && n <= static_cast<int>(m_arrTM.size())
                       ? m_arrTM[static_cast<std::size_t>(n - 1)]
                       : nullptr;
    }
    std::int32_t ViewMode() const override { return m_nViewMode; }
    void SetViewMode(std::int32_t mode) override { m_nViewMode = mode; }
    plat::Rect SavedRect() const override { return m_rcSaved; }
    void SetSavedRect(const plat::Rect& place) override { m_rcSaved = place; }
    // Always reports success and leaves current_page alone. A test that needs CurrentPage to
    // follow has to set it.
    bool ShowPage(const std::string& path) override {
        shown.push_back(path);
        return true;
    }
    const std::string& CurrentPage() const override { return current_page; }
    void ExchangeData(bool save) override {}
    void SetPageValue(std::string_view id, const std::string& value) override {
        // Makes a string of its own from the id, since the view may refer to text that does not
        // outlast the call.
        page_values.emplace_back(id, value);
    }
    void Repaint() override {}
    void ShowHomePage() override { ++home_pages; }
    // Shares its counter with ShowHomePage, so a test cannot tell the two apart.
    void ShowHomePageRestored() override { ++home_pages; }
    void ShowUnitStudyAllChapters() override { ++unit_study_pages; }
    bool ShowLeftPage(const std::string& path) override {
        left_pages.push_back(path);
        return true;
    }
    plat::ui::Window& HostWindow() override { return window; }
    // Answers with the saved rectangle, not the last one given to PlaceWindow.
    plat::Rect WindowRect() const override { return m_rcSaved; }
    void PlaceWindow(plat::ui::ZOrder, const plat::Rect& place) override {
        placed.push_back(place);
    }
    void SizeWindow(plat::ui::ZOrder, plat::Size) override {}
    // Only notes the number; the current question changes through SetCurrent alone.
    void MoveToQuestion(int n) override { moved_to.push_back(n); }
    bool InExam() const override { return in_exam; }
    CTest* ExamPaper() const override { return paper; }
    // Hands out the member itself, so what the screen writes is what the test reads in left_time.
    // The status filter and search text work the same way.
    std::string& ExamLeftTime() override { return left_time; }
    CHtmlPopupDlg* OpenPopup(plat::ui::ZOrder, const plat::Rect& place) override {
        popup_places.push_back(place);
        return nullptr;
    }
    bool ShowPopupPage(CHtmlPopupDlg&, const char*, const std::string&) override { return false; }
    void ClosePopup(CHtmlPopupDlg&) override {}
    void OpenInSlideNotice() override {}
    void OpenNeedHandIn() override {}
    void OpenQuestionList(CHtmlPopupDlg&) override {}
    int& StudyStatusFilter() override { return status_filter; }
    std::string& StudySearchText() override { return search_text; }
    void ShowFavoritesPage() override { ++favorites_pages; }
    void ShowErrorBookPage() override { ++error_book_pages; }
    CHtmlPopupDlg* OpenClearConfirmation(bool error_book) override {
        confirmations.push_back(error_book);
        return nullptr;
    }
    void ShowMockExamHallPage() override { ++hall_pages; }
    void FullScreen() override { ++full_screens; }
    CHtmlPopupDlg* OpenExamPanel() override {
        ++panels_opened;
        return nullptr;
    }
    void ShowPopup(CHtmlPopupDlg&) override {}
    void HidePopup(CHtmlPopupDlg&) override {}
    // The same window object as HostWindow returns, whichever popup is asked about.
    plat::ui::Window& PopupWindow(CHtmlPopupDlg&) override { return window; }
    void CloseExamPanel(CHtmlPopupDlg&) override {}
    void OpenCandidateInfo() override {}
    void OpenMockSelect() override {}
    void OnExamQuestion(bool operation) override { exam_questions.push_back(operation); }
    void HandInFromRealTaskPage() override { ++real_task_hand_ins; }
    void PlayStepsVideo(const std::string& path) override { steps_videos.push_back(path); }
    void ScoreShownAnswer() override {}
    void ShowPracticeSelect() override {}
    // The interval is dropped and nothing ever fires. A test that wants a tick has to deliver it
    // to the screen itself.
    void StartTimer(plat::ui::UINT id, plat::ui::UINT) override { timers.push_back(id); }
    // Stopping does not take the id out of timers, so both lists keep the full history in order.
    void StopTimer(plat::ui::UINT id) override { stopped_timers.push_back(id); }
    void SetPageVideo(const plat::html::VideoWanted& wanted) override { videos.push_back(wanted); }
    void SetPageVideoListener(
        std::function<void(const plat::html::VideoReport&)> listener) override {
        // Kept so that a test can play the page's video and report to the screen. It is empty
        // until a screen has set it, and calling an empty std::function throws.
        video_listener = std::move(listener);
    }

    // What a screen shares through the host, set by the tests as they need it.
    int m_nKMId = 1;
    CKM* m_pCurKM = nullptr;
    std::vector<CTM*> m_arrTM;
    int m_nCurTM = 1;
    // Null although the index starts at 1: the two agree only after SetCurrent, or once a test
    // sets both.
    CTM* m_pCurTM = nullptr;
    std::int32_t m_nViewMode = VIEW_NONE;
    plat::Rect m_rcSaved;

    std::string current_page;
    std::vector<std::string> shown;
    std::vector<std::string> left_pages;  // pages shown in the dialog layout's left page
    std::vector<int> moved_to;
    std::vector<plat::ui::UINT> timers;
    std::vector<plat::ui::UINT> stopped_timers;
    int home_pages = 0;
    int full_screens = 0;
    int hall_pages = 0;
    int real_task_hand_ins = 0;
    std::vector<std::string> steps_videos;                         // what PlayStepsVideo was given
    std::vector<std::pair<std::string, std::string>> page_values;  // what SetPageValue wrote
    std::vector<plat::Rect> placed;  // where PlaceWindow put the window
    int panels_opened = 0;
    std::vector<bool> exam_questions;
    int unit_study_pages = 0;
    std::vector<plat::Rect> popup_places;  // the popups asked for (none is made)
    int status_filter = 0;
    std::string search_text;
    int favorites_pages = 0;
    int error_book_pages = 0;
    std::vector<bool> confirmations;  // asked for: true the error book's (none is made)
    bool in_exam = false;
    CTest* paper = nullptr;
    std::string left_time;
    plat::ui::Window window;
    std::vector<plat::html::VideoWanted> videos;  // what the page's video element was told
    std::function<void(const plat::html::VideoReport&)> video_listener;
};

}  // namespace test_support
