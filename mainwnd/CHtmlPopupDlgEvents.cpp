// The click table that serves every popup page, the popup's window.external methods, and the
// entries of the exam panel and of the exam's small popups, which hand their clicks and the
// countdown's ticks to the exam screen (exam/ExamScreenPanel.cpp, exam/ExamScreenCountdown.cpp).

#include "mainwnd/CHtmlPopupDlg.h"

#include "app/MainWindowIds.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/IniFile.h"

namespace html = plat::html;

// Clicks and script calls from a page come in through two tables, one keyed by element id or class
// and one by method name, and end in a method of the popup or go straight to the main window.
// Clicks first pass a guard that swallows the one left over from a window drag; script calls have
// no such guard. Exam clicks then run through ForExam, which keeps the popup alive while the exam
// screen works on it. Countdown ticks go to the exam screen directly and refresh the page only
// while it answers true. Both tables hold the bare popup pointer, so they may be used only while
// the popup lives.
html::EventMap CHtmlPopupDlg::MakeEventMap(CHtmlPopupDlg* dlg) {
    // The click that ends a drag of the window is no click on the page.
    auto guard = [dlg](html::EventMap::Handler h) -> html::EventMap::Handler {
        // The stored handler owns copies of the popup pointer and of h, because it runs long after
        // this function has returned.
        return [dlg, h = std::move(h)](const html::ElementRef& e) {
            // Asking clears the drag mark, so at most one click is dropped per drag. With a drag
            // that moved the window and ended at tick 5000, a click at 5600 returns 1 without
            // reaching h, and another at 5700 goes through. A first click at 6200 also goes
            // through, being more than kDragClickMs late.
            return dlg->ClickEndsDrag() ? 1 : h(e);
        };
    };
    // Adapts a handler that needs no element to the table's signature. The guard may be captured
    // by reference because it is called only here, while the table is built; what gets stored
    // holds the popup and the method pointer by value.
    auto bind = [&guard, dlg](int (CHtmlPopupDlg::*handler)()) {
        return guard([dlg, handler](const html::ElementRef&) { return (dlg->*handler)(); });
    };
    // Same adapter for handlers that must know which element was clicked, such as the numbered
    // buttons of a grid.
    auto element = [&guard, dlg](int (CHtmlPopupDlg::*handler)(const html::ElementRef&)) {
        return guard([dlg, handler](const html::ElementRef& e) { return (dlg->*handler)(e); });
    };

    html::EventMap map;
    map.OnId("btn_prevtm", bind(&CHtmlPopupDlg::OnBtnPrevTm))
        .OnId("btn_nexttm", bind(&CHtmlPopupDlg::OnBtnNextTm))
        .OnId("btn_redo", bind(&CHtmlPopupDlg::OnBtnRedo))
        .OnId("btn_open", guard([](const html::ElementRef&) {
                  // The main window is looked up at each click instead of being captured, so the
                  // table never holds a stale pointer to it; without one the click does nothing
                  // and yields 0.
                  CVestroDlg* main = Main();
                  return main != nullptr ? main->OnBtnOpen() : 0;
              }))
        .OnId("btn_showanswer", guard([](const html::ElementRef&) {
                  CVestroDlg* main = Main();
                  return main != nullptr ? main->OnBtnShowAnswer() : 0;
              }))
        .OnId("btn_showsmp", guard([](const html::ElementRef&) {
                  CVestroDlg* main = Main();
                  return main != nullptr ? main->OnBtnSample() : 0;
              }))
        .OnId("btn_video", bind(&CHtmlPopupDlg::OnBtnVideo))
        .OnId("btn_videoplay", bind(&CHtmlPopupDlg::OnUnitVideoPlay))
        .OnId("btn_videopause", bind(&CHtmlPopupDlg::OnUnitVideoPause))
        .OnId("btn_videostop", bind(&CHtmlPopupDlg::OnUnitVideoStop))
        .OnId("btn_fav", bind(&CHtmlPopupDlg::OnBtnFav))
        .OnId("btn_select", bind(&CHtmlPopupDlg::OnBtnSelect))
        .OnId("btn_finish", bind(&CHtmlPopupDlg::OnBtnFinish))
        .OnId("btn_ksxx", bind(&CHtmlPopupDlg::OnBtnKsxx))
        .OnId("btn_kstip", bind(&CHtmlPopupDlg::OnBtnKsTip))
        .OnId("btn_testsbs", bind(&CHtmlPopupDlg::OnBtnTestSbs))
        .OnId("btn_testslide", bind(&CHtmlPopupDlg::OnBtnTestSlide))
        .OnId("imesel", bind(&CHtmlPopupDlg::OnImeSel))
        .OnId("btn_min", bind(&CHtmlPopupDlg::OnBtnMin))
        .OnId("btn_close", bind(&CHtmlPopupDlg::OnBtnClose))
        .OnId("btn_restore", bind(&CHtmlPopupDlg::OnBtnRestore))
        .OnId("btn_return", bind(&CHtmlPopupDlg::OnBtnReturn))
        .OnId("btn_jj", bind(&CHtmlPopupDlg::OnBtnJj))
        .OnId("btn_submit", bind(&CHtmlPopupDlg::OnBtnSubmit))
        .OnId("btn_ok", bind(&CHtmlPopupDlg::OnBtnOk))
        .OnId("btn_jsksxx", bind(&CHtmlPopupDlg::OnBtnJsKsxx))
        .OnId("btn_jsksxz", bind(&CHtmlPopupDlg::OnBtnJsKsxz))
        .OnClass("btn_white_bg", element(&CHtmlPopupDlg::OnGridButton))
        .OnClass("btn_green_bg", element(&CHtmlPopupDlg::OnGridButton))
        .OnClass("btn_red_bg", element(&CHtmlPopupDlg::OnGridButton))
        .OnClass("btn_sample", guard([](const html::ElementRef& e) {
                     CVestroDlg* main = Main();
                     return main != nullptr ? main->OnTaskSample(e) : 0;
                 }));
    // The exercise side panel's buttons and the numbers of a number strip.
    auto panel = guard([dlg](const html::ElementRef& e) { return dlg->OnExerPanelButton(e); });
    // These ids share one handler, which receives the clicked element and so can tell the buttons
    // apart. A new panel button needs its id here and its case in OnExerPanelButton.
    for (const char* id :
         {"btn_prevpage", "btn_nextpage", "btn_exerprevtm", "btn_exernexttm", "btn_exerselecttm",
          "btn_sbs", "btn_slide", "btn_exerredo", "btn_exerplay_fav", "btn_exerplay_back"}) {
        map.OnId(id, panel);
    }
    map.OnClass("hbseltm", guard([dlg](const html::ElementRef& e) { return dlg->OnHbSelTm(e); }));
    for (const char* cls : {"curseltm", "masteredtm", "notmastertm", "num_li"}) {
        map.OnClass(cls, panel);
    }
    return map;
}

html::ExternalTable CHtmlPopupDlg::MakeExternal(CHtmlPopupDlg* dlg) {
    // A script may pass fewer arguments than a method takes; each missing one becomes an empty
    // string instead of a read past the end. For example, showtip called with one argument gets an
    // empty text.
    auto arg = [](const html::ExternalTable::Args& a, std::size_t i) {
        return i < a.size() ? a[i] : std::string();
    };
    html::ExternalTable table;
    // The lambdas copy arg, since they outlive this function. The press that starts a drag arrives
    // through onmousedown here, not through the click table.
    table.AddVoid("onmousedown", [dlg](const html::ExternalTable::Args&) { dlg->onmousedown(); })
        .AddVoid("ondblclick", [dlg](const html::ExternalTable::Args&) { dlg->ondblclick(); })
        .AddVoid(
            "showtip",
            [dlg, arg](const html::ExternalTable::Args& a) { dlg->showtip(arg(a, 0), arg(a, 1)); })
        .AddVoid("showpart",
                 [dlg, arg](const html::ExternalTable::Args& a) { dlg->showpart(arg(a, 0)); })
        .AddVoid("opentm",
                 [dlg, arg](const html::ExternalTable::Args& a) { dlg->opentm(arg(a, 0)); })
        .AddVoid("updatedata", [dlg](const html::ExternalTable::Args&) { dlg->updatedata(); })
        .AddVoid("sendproblem",
                 [dlg, arg](const html::ExternalTable::Args& a) {
                     dlg->sendproblem(arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3));
                 })
        .AddVoid("reloadcaptcha",
                 [dlg](const html::ExternalTable::Args&) { dlg->reloadcaptcha(); });
    return table;
}

// ---- The exam panel's entries and the exam's small popups': the exam screen's handlers ----

int CHtmlPopupDlg::ForExam(const std::function<int(ExamScreen&)>& handler) {
    CVestroDlg* main = Main();
    if (main == nullptr) {
        return 0;
    }
    // The popup stays alive while a box of the handler waits, whatever closes it meanwhile.
    ++m_nInHandler;
    const int result = handler(main->Exam());
    // This may carry out a close that was put off during the handler, so the result is already in
    // a local and no member is touched afterwards.
    LeaveHandler();
    return result;
}

// The 0 only satisfies ForExam's signature. Without a main window nothing is written and the
// current page stays.
void CHtmlPopupDlg::ShowControl() {
    ForExam([this](ExamScreen& exam) {
        exam.ShowPanelControl(*this);
        return 0;
    });
}

// The popup passes itself, so the exam screen acts on the window that was clicked.
int CHtmlPopupDlg::OnBtnPrevTm() {
    return ForExam([this](ExamScreen& exam) { return exam.OnPanelPrevTm(*this); });
}

int CHtmlPopupDlg::OnBtnNextTm() {
    return ForExam([this](ExamScreen& exam) { return exam.OnPanelNextTm(*this); });
}

int CHtmlPopupDlg::OnBtnRedo() {
    return ForExam([this](ExamScreen& exam) { return exam.OnPanelRedo(*this); });
}

int CHtmlPopupDlg::OnBtnFav() {
    return ForExam([this](ExamScreen& exam) { return exam.OnPanelFav(*this); });
}

int CHtmlPopupDlg::OnGridButton(const html::ElementRef& element) {
    // Capturing the element by reference is sound because ForExam calls the lambda before it
    // returns and does not keep it.
    return ForExam(
        [this, &element](ExamScreen& exam) { return exam.OnPanelGridButton(*this, element); });
}

int CHtmlPopupDlg::OnBtnSelect() {
    return ForExam([this](ExamScreen& exam) {
        exam.ShowPanelGrid(*this);
        return 0;
    });
}

int CHtmlPopupDlg::OnBtnKsxx() {
    return ForExam([this](ExamScreen& exam) {
        exam.ShowPanelInfo(*this);
        return 0;
    });
}

int CHtmlPopupDlg::OnBtnJsKsxx() {
    return ForExam([this](ExamScreen& exam) {
        exam.ShowCandidateInfo(*this);
        return 0;
    });
}

int CHtmlPopupDlg::OnBtnJsKsxz() {
    return ForExam([this](ExamScreen& exam) {
        exam.ShowCandidateRules(*this);
        return 0;
    });
}

void CHtmlPopupDlg::showpart(const std::string& part) {
    ForExam([this, &part](ExamScreen& exam) {
        // The script hands the part over as text, so "2" becomes the number 2 for the exam screen.
        exam.ShowMockSelect(*this, plat::AtoI(part));
        return 0;
    });
}

int CHtmlPopupDlg::OnBtnFinish() {
    return ForExam([](ExamScreen& exam) {
        exam.OnPanelFinish();
        return 0;
    });
}

int CHtmlPopupDlg::OnBtnTestSbs() {
    return ForExam([this](ExamScreen& exam) { return exam.OnPanelTestSbs(*this); });
}

int CHtmlPopupDlg::OnBtnTestSlide() {
    return ForExam([this](ExamScreen& exam) { return exam.OnPanelTestSlide(*this); });
}

void CHtmlPopupDlg::OnTimer(plat::ui::UINT id) {
    if (id != IDT_TEST_COUNTDOWN) {
        HtmlDialog::OnTimer(id);
        return;
    }
    CVestroDlg* main = Main();
    if (main == nullptr) {
        // Close hides the popup and leaves its destruction for later, so the timer is stopped
        // first; otherwise ticks could still arrive in between.
        KillTimer(IDT_TEST_COUNTDOWN);
        Close();
        return;
    }
    if (!main->Exam().OnPanelTick(*this)) {
        return;  // the time is up (the panel is gone with the exam), or no exam counts here
    }
    // False sends the data from the members to the page; true would read the page back into them.
    UpdateData(false);
    HtmlDialog::OnTimer(id);
}
