#include "exam/ExamScreen.h"

#include <mutex>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CTestTM.h"
#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "exam/ExamClock.h"
#include "platform/base/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"

namespace html = plat::html;
namespace ui = plat::ui;

void ExamScreen::AddPageEntries(html::EventMap& events, html::ExternalTable&) {
    auto bind = [this](int (ExamScreen::*handler)()) {
        return [this, handler](const html::ElementRef&) { return (this->*handler)(); };
    };
    auto element = [this](int (ExamScreen::*handler)(const html::ElementRef&)) {
        return [this, handler](const html::ElementRef& e) { return (this->*handler)(e); };
    };
    events
        .OnId("btn_mnkc",
              [this](const html::ElementRef&) {
                  ShowMockExamHall();
                  return 0;
              })
        .OnId("btn_random",
              [this](const html::ElementRef&) {
                  ShowRandomTestPage();
                  return 0;
              })
        .OnId("btn_ok", bind(&ExamScreen::OnBtnOk))
        .OnId("btn_identify", bind(&ExamScreen::OnBtnIdentify))
        .OnId("btn_select", bind(&ExamScreen::OnBtnSelect))
        .OnId("btn_compute", bind(&ExamScreen::OnBtnCompute))
        .OnId("btn_ksxx", bind(&ExamScreen::OnBtnKsxx))
        .OnId("btn_jiaojuan", bind(&ExamScreen::OnBtnJiaojuan))
        .OnId("btn_exerselect", bind(&ExamScreen::OnBtnExerSelect));
    // The delete link and the start picture of a history row share their id: the class decides.
    events.OnClass("del_test", element(&ExamScreen::OnDeleteTest));
    for (const char* id : {"btn_randomstart", "left_mnkc", "left_random", "left_hist", "btn_login",
                           "btn_loginexit", "btn_testerror_rv", "btn_testtm_rv"}) {
        events.OnId(id, element(&ExamScreen::OnMockExamButton));
    }
    events.OnClass("btn_starttest", element(&ExamScreen::OnMockExamButton))
        .OnClass("reviewclick", element(&ExamScreen::OnMockExamButton));
}

void ExamScreen::ExchangePageData(html::DataExchange& dx) {
    dx.Text("edit_zuowei", m_strSeat);
    dx.Text("edit_sfz", m_strIdCard);
    dx.Text("lefttime", m_strLeftTime);
}

bool ExamScreen::OnScreenTimer(ui::UINT id) {
    if (id == IDT_TEST_LOADING) {
        if (++m_nLoadTicks == 11) {
            StartExam();
        }
        return true;
    }
    if (id != IDT_TEST_COUNTDOWN) {
        return false;
    }
    // The exam's clock: every second the exam pages show the time left, and past the end the
    // paper is handed in. Only the clock is written: the page's answers stay as the learner left
    // them (written back with what was read a moment before, a click on its way to the program
    // could be undone in the page).
    const std::int64_t now = Globals::Clock().WallTime();
    if (m_bInTest && m_pCurTest != nullptr && exam::PanelTimeUp(exam::ExamEnd(*m_pCurTest), now)) {
        m_host.StopTimer(IDT_TEST_COUNTDOWN);  // before the box, so that it shows once
        ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), "考试结束时间已到，您不能再答题!",
                       "重要提示", ui::MB_OK | ui::MB_ICONINFORMATION);
        EndExam(HandInRoad::MainTimeUp);
        return true;
    }
    m_host.SetPageValue("lefttime", RefreshLeftTime());
    return true;
}

std::string& ExamScreen::RefreshLeftTime() {
    if (m_bInTest && m_pCurTest != nullptr) {
        m_strLeftTime = exam::ExamLeftTime(exam::ExamEnd(*m_pCurTest), Globals::Clock().WallTime());
    }
    return m_strLeftTime;
}

void ExamScreen::StartClock() {
    m_pCurTest->m_tStart = Globals::Clock().WallTime();
    m_host.StartTimer(IDT_TEST_COUNTDOWN, 1000);
    RefreshLeftTime();
}

void ExamScreen::StartExam() {
    m_host.StopTimer(IDT_TEST_LOADING);
    std::vector<CTM*> list;
    if (m_pCurTest != nullptr) {
        for (const auto& slot : m_pCurTest->m_arrTestTM) {
            if (CTM* tm = slot ? slot->m_pTM : nullptr) {
                tm->m_bDoneInTest = 0;
                list.push_back(tm);
            }
        }
    }
    m_host.SetQuestions(std::move(list));
    if (m_pCurTest != nullptr && m_pCurTest->m_nKind == TESTKIND_REALTASK &&
        !m_pCurTest->m_arrTestTM.empty()) {
        // A real-task paper is worked on the real-task page, in the office applications, for
        // 90 minutes; its exit, the close button or the clock hands it in.
        m_bInTest = true;
        StartClock();
        m_host.SetViewMode(VIEW_NONE);
        m_host.ShowPage((Globals::ResPath() / "zhenti.htm").string());
        return;
    }
    if (m_host.Questions().empty()) {
        // Nothing to answer: back to the hall rather than a loading page that never ends.
        ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), "本试卷没有可作答的题目！", "重要提示",
                       ui::MB_OK | ui::MB_ICONINFORMATION);
        m_host.ShowHomePageRestored();
        ShowMockExamHall();
        return;
    }
    m_bInTest = true;
    StartClock();
    // Answers in the exam set no practice flag of a list.
    m_host.SetViewMode(VIEW_NONE);
    m_host.MoveToQuestion(1);
}

bool ExamScreen::AskYes(const char* text) {
    return ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), text, Globals::s_strProductName,
                          ui::MB_YESNO) == ui::IDYES;
}
