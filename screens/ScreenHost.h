#pragma once
// What a screen of the main window reaches the window through. The main window owns one module
// per subsystem (practice, exam, review, video, statistics, real tasks, update); a module keeps
// its own state, adds its own page entries (ScreenModule.h) and asks the window for everything
// else here: the current subject, list and question every screen shares, writing and showing
// pages, the data exchange, the window's place, moving through the list, the popups and the
// timers. The host holds no data of its own: what the screens share is the window's, reached
// through these methods.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CQuestionHost.h"
#include "platform/gfx/Geometry.h"
#include "platform/html/VideoElement.h"
#include "platform/ui/Hwnd.h"
#include "platform/ui/Message.h"
#include "platform/ui/Window.h"

class CHtmlPopupDlg;
class CKM;
class CTM;
class CTest;

class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // ---- Shared by every screen: the subject, the current question list and question ----
    // The subject being studied (null before the catalogue is loaded), and its number (the
    // setting's until then).
    virtual CKM* CurrentSubject() const = 0;
    virtual int SubjectId() const = 0;
    // The current question list (the records are the catalogue's, not owned), and the list that
    // replaces it.
    virtual const std::vector<CTM*>& Questions() const = 0;
    virtual void SetQuestions(std::vector<CTM*> list) = 0;
    // The current question: its position in the list (1-based) and its record (null when the
    // position is outside the list). SetCurrent makes position n current with its record.
    virtual int CurrentIndex() const = 0;
    virtual CTM* CurrentQuestion() const = 0;
    virtual void SetCurrent(int n) = 0;
    // What the list is being walked for (VIEW_*, engine/CQuestionHost.h).
    virtual std::int32_t ViewMode() const = 0;
    virtual void SetViewMode(std::int32_t mode) = 0;
    // The window's place before a screen moved it (the practice pages restore it).
    virtual plat::Rect SavedRect() const = 0;
    virtual void SetSavedRect(const plat::Rect& place) = 0;

    // ---- Pages and data exchange ----
    // Shows a page written into the resource folder.
    virtual bool ShowPage(const std::string& path) = 0;
    virtual const std::string& CurrentPage() const = 0;
    // Reads the page's bound fields into the screens' members (true) or shows them (false).
    virtual void ExchangeData(bool save) = 0;
    // Writes `value` into the shown page's element `id` alone (its other fields stay as the
    // learner left them).
    virtual void SetPageValue(std::string_view id, const std::string& value) = 0;
    virtual void Repaint() = 0;
    // The home page, and the home page with the window back at its saved place.
    virtual void ShowHomePage() = 0;
    virtual void ShowHomePageRestored() = 0;
    // The unit-study page with all chapters.
    virtual void ShowUnitStudyAllChapters() = 0;
    // The dialog layout's left page window shows the page `path`, beside its lesson list, which
    // becomes the only page window shown. False when the window has no such layout.
    virtual bool ShowLeftPage(const std::string& path) = 0;

    // ---- The window ----
    // The window questions and the demonstration live in, and message boxes belong to.
    virtual plat::ui::Window& HostWindow() = 0;
    virtual plat::Rect WindowRect() const = 0;
    // Moves and sizes the window to `place` and shows it; sizes it where it is and shows it.
    virtual void PlaceWindow(plat::ui::ZOrder z, const plat::Rect& place) = 0;
    virtual void SizeWindow(plat::ui::ZOrder z, plat::Size size) = 0;

    // ---- The current question list, whichever screen moves through it ----
    virtual void MoveToQuestion(int n) = 0;  // the main window's GotoQuestion
    // Whether an exam is running, its paper, and the time left on its clock as the exam pages
    // show it (brought up to now).
    virtual bool InExam() const = 0;
    virtual CTest* ExamPaper() const = 0;
    virtual std::string& ExamLeftTime() = 0;

    // ---- Popups ----
    // A new popup at `place` (shown), or null.
    virtual CHtmlPopupDlg* OpenPopup(plat::ui::ZOrder z, const plat::Rect& place) = 0;
    // Writes `html` as the popup's page `file` and shows it there with the bound fields filled.
    // False when the page could not be written (the learner has been told).
    virtual bool ShowPopupPage(CHtmlPopupDlg& popup, const char* file, const std::string& html) = 0;
    virtual void ClosePopup(CHtmlPopupDlg& popup) = 0;
    // Shows the popup without taking the focus from the window; hides it.
    virtual void ShowPopup(CHtmlPopupDlg& popup) = 0;
    virtual void HidePopup(CHtmlPopupDlg& popup) = 0;
    // The popup as a window: the owner of the boxes a handler of its page asks, and of its
    // timers.
    virtual plat::ui::Window& PopupWindow(CHtmlPopupDlg& popup) = 0;
    // "Stop the demonstration first", and the list of the current questions, which stays above
    // the popup it is opened from.
    virtual void OpenInSlideNotice() = 0;
    // "The paper must be handed in first" (the window's close during an exam).
    virtual void OpenNeedHandIn() = 0;
    virtual void OpenQuestionList(CHtmlPopupDlg& from) = 0;

    // ---- The list pages ----
    // The unit-study page's mastery filter and search text, which the error book shares.
    virtual int& StudyStatusFilter() = 0;
    virtual std::string& StudySearchText() = 0;
    // The favourites and the error book written for their filters (where practice goes back to).
    virtual void ShowFavoritesPage() = 0;
    virtual void ShowErrorBookPage() = 0;
    // The confirmation of clearing the favourites or (`error_book`) the error book, centred and
    // shown; null when it cannot be made.
    virtual CHtmlPopupDlg* OpenClearConfirmation(bool error_book) = 0;
    // ---- The exam's windows ----
    // The mock-exam hall (where a review of a paper's questions goes back to).
    virtual void ShowMockExamHallPage() = 0;
    // Covers the screen with the window, its place kept as the saved place (SavedRect).
    virtual void FullScreen() = 0;
    // The exam panel, shown beside the stage with the timer of its countdown started (its
    // pages, buttons and ticks are the exam screen's); null when it cannot be made.
    virtual CHtmlPopupDlg* OpenExamPanel() = 0;
    // Stops the panel's countdown and closes it.
    virtual void CloseExamPanel(CHtmlPopupDlg& panel) = 0;
    // The candidate-information and question-select popups of the objective exam pages.
    virtual void OpenCandidateInfo() = 0;
    virtual void OpenMockSelect() = 0;
    // An exam question is opening: an operation question gets the stage page and the panel, any
    // other question a page of its own with the panel hidden.
    virtual void OnExamQuestion(bool operation) = 0;
    // The real-task page's exit during an exam: its boxes, then the hand-in while the exam runs.
    virtual void HandInFromRealTaskPage() = 0;
    // A task's operation-steps video, played in the main window like a lesson (or by the
    // desktop's player when SystemVideo says so); its return button comes back to the page shown.
    virtual void PlayStepsVideo(const std::string& path) = 0;
    // Scores the objective answer on the page shown, as leaving the question would.
    virtual void ScoreShownAnswer() = 0;
    // The practice question list page, with the window at 800 x 600 in the screen's middle.
    virtual void ShowPracticeSelect() = 0;

    // ---- Timers of the window (a screen handles its own ids in OnScreenTimer) ----
    virtual void StartTimer(plat::ui::UINT id, plat::ui::UINT ms) = 0;
    virtual void StopTimer(plat::ui::UINT id) = 0;

    // ---- The video element of the page shown (platform/html/VideoElement.h) ----
    virtual void SetPageVideo(const plat::html::VideoWanted& wanted) = 0;
    // Who hears the element's reports (one listener).
    virtual void SetPageVideoListener(
        std::function<void(const plat::html::VideoReport&)> listener) = 0;
};
