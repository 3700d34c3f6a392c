#pragma once
// The real-task screen: the real-task page (resource/zhenti.htm, reached by the main menu's
// "真题练习") with its task buttons, and the buttons of a real-task practice question that work
// on the question's own folders. Each handler is a thin call of the graders' free functions
// (graders/TaskFolders.h, graders/Judge.h); what is opened goes to the desktop's own programs
// through the shell. The main window forwards the system's names of these handlers
// (CVestroDlg.h).
//
// The real-task page has one row per task folder; each row's buttons carry the classes `dkbt`
// (id: the task folder), `judge` (id: a grader code), `bzda` (id: the standard answer's file
// name) and `czbz` (id: the steps' base name); an element `exit` leaves the page.

#include <string>

#include "screens/ScreenModule.h"

class RealTaskScreen : public ScreenModule {
public:
    explicit RealTaskScreen(ScreenHost& host) : ScreenModule(host) {}

    void AddPageEntries(plat::html::EventMap& events, plat::html::ExternalTable& external) override;

    // ---- The real-task page ----
    // "真题练习": shows the real-task page of the resource folder.
    int OnBtnZhenti();
    // `dkbt`: the task folder, made from its sources the first time, opened with the shell (an
    // Internet task's index.htm too).
    int OnOpenTask(const plat::html::ElementRef& element);
    // `judge`: grades the task of the element's code (only on the real-task page) and shows
    // every item and the total in one box. The grading runs off the UI thread under a busy box
    // whose 取消 ends it (and the office) with no items; an office that did not start gives no
    // verdict either, so the learner grades again; one grading at a time: a click while one
    // runs or its box shows does nothing.
    int OnJudge(const plat::html::ElementRef& element);
    // `bzda`: opens the task's standard answer, or tells that there is none.
    int OnStandardAnswer(const plat::html::ElementRef& element);
    // `czbz`: the task's operation steps: a video opens in the desktop's player, a page in a
    // popup of its own beside the window; else tells that there are none.
    int OnOperationSteps(const plat::html::ElementRef& element);
    // `exit`: leaves for unit study with all chapters.
    int OnExit();

    // ---- A real-task practice question (its exercise pages and side panel) ----
    // "打开本题": a fresh copy of the question's sources in {exam root}/{id}, opened.
    int OnBtnOpen();
    // "查看答案" / "显示答案": the question's answer folder, opened.
    int OnBtnShowAnswer();
    // "显示样张" / "样 张": the question's sample pictures (db/{id}/SMP) in the sample dialog.
    int OnBtnSample();
    // "显示样张" of a task's steps popup (class `btn_sample`, id: the steps' name): the task's
    // sample pictures (db/SMP/{name}).
    int OnTaskSample(const plat::html::ElementRef& element);

private:
    void Open(const std::string& target);
    // Opens `target` and waits a moment for the desktop's answer: false when it did not open.
    bool OpenAndWait(const std::string& target);
    // Grades `code` under the busy box; false when the learner cancelled or the office did not
    // start (the list is then empty: no verdict; the grader told why the office did not).
    bool GradeUnderBusyBox(int code, bool& office_not_started);
    void Tell(const std::string& text);

    bool m_grading = false;  // a judge click is being served (its grading or its box)
};
