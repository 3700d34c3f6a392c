// The mock-exam hall .mnkc.htm, the start of a paper, the reviews of an attempt's questions and
// the one handler of the mock-exam elements. Members of the exam screen.

#include <string>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "exam/AttemptLookups.h"
#include "exam/ExamScreen.h"
#include "exam/LoginLengths.h"
#include "exam/PaperRows.h"
#include "pages/PageFrame.h"
#include "pages/PageScripts.h"
#include "pages/PageWriter.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace ui = plat::ui;

namespace {

// The number after `prefix` when `id` begins with it, read like atoi.
bool Number(const std::string& id, const std::string& prefix, int& n) {
    // A search from position 0 can match nowhere but at the start, so "btn_testerror_rv" does not
    // count as a "test" id although it contains the word. "test12" with the prefix "test" gives
    // 12; n is left as it was when the prefix is missing.
    if (id.rfind(prefix, 0) != 0) {
        return false;
    }
    n = plat::AtoI(id.substr(prefix.size()));
    return true;
}

}  // namespace

// Writes the hall page to its file and then sends the window to it. When the file cannot be opened
// the method returns first, and no page change is asked for.
void ExamScreen::ShowMockExamHall() {
    PageWriter page(".mnkc.htm");
    if (!pages::OpenPage(page)) {
        return;
    }
    pages::PageHead head;
    head.title = "lomarin";
    head.styles = {"style.css", "lomarin.css"};
    head.menu = true;
    head.script = std::string(pages::scripts::kRowHighlightById) + pages::scripts::kTileKeys;
    head.preload = pages::FramePreload(
        {"images/starttostudy_in.png", "images/btn_mnkc_out.png", "images/btn_random_out.png",
         "images/left_error_out.png", "images/clearexercise_in.png", "images/starttest_red_in.png",
         "images/starttest_blue_in.png"});
    pages::WritePageHead(page, head);
    pages::WriteTopBar(page, "模拟考场");
    page.Line("<div class=\"dyxx_main\">\r\n<div class=\"m_left exam_nav\"><ul>\r\n");
    page.Line(
        "<li><a href=\"#\"><img src=\"images/left_mnkc_click.png\" width=\"220\" height=\"59\" "
        "border=\"0\" /></a></li>\r\n");
    // The random papers are reached from the hall; their pages lead back to it.
    page.Line("<li>" + pages::HoverPicture("btn_random", "images/btn_random", 220, 60) +
              "</li>\r\n");
    page.Line("<li>" + pages::HoverPicture("left_error", "images/left_error", 220, 60) +
              "</li>\r\n");
    page.Line("</ul><div class=\"nav_space\"></div></div>\r\n");
    page.Line("<div class=\"m_right exam_body\">\r\n<div class=\"mnkc_list\"><ul>\r\n");
    // Without a subject the list stays empty, but the page is still completed, so its menu and
    // back element can be used.
    if (m_host.CurrentSubject() != nullptr) {
        for (const auto& test : m_host.CurrentSubject()->m_arrTest) {
            // Papers of other kinds in m_arrTest get no row; the rest keep their order in the
            // array.
            if (test->m_nKind == TESTKIND_SIMULATED || test->m_nKind == TESTKIND_REFINED ||
                test->m_nKind == TESTKIND_REALTASK) {
                page.Line(exam::HallRow(*test));
            }
        }
    }
    page.Line("</ul>\r\n          <div class=\"holdHeight\"></div></div>\r\n</div>\r\n</div>\r\n");
    // The back element follows the footer; the style sheet keeps both below the list.
    pages::WritePageFoot(page,
                         "<div class=\"relativeDiv\"><div class=\"mnkctoback\"  "
                         "id=\"btn_return\">返&nbsp;&nbsp;回</div></div>\r\n");
    page.Close();
    m_host.ShowPage(page.path().string());
}

// Both fields are refilled at each entry, so nothing typed for an earlier paper carries over. They
// must be set before ShowExamLogin, which writes them into the page as the values of its inputs.
// The defaults have the lengths that the two btn_login messages ask for: 2 and 18 characters.
void ExamScreen::EnterLogin(CTest* paper) {
    m_pCurTest = paper;
    m_strSeat = "01";
    m_strIdCard = "110000200001010019";
    ShowExamLogin();
    m_host.ExchangeData(false);
    m_host.FullScreen();
}

void ExamScreen::ReviewPaperQuestions(bool only_not_done) {
    std::vector<CTM*> list;
    if (m_pCurTest != nullptr) {
        // The limit of 40 counts slots, not questions: an empty slot uses up a place and adds
        // nothing to the list. So positions can shift: with slot 2 empty, the question of slot 3
        // is second in the list.
        for (std::size_t i = 0; i < m_pCurTest->m_arrTestTM.size() && i < 40; ++i) {
            CTM* tm = m_pCurTest->m_arrTestTM[i] ? m_pCurTest->m_arrTestTM[i]->m_pTM : nullptr;
            if (tm != nullptr && (!only_not_done || tm->m_bDoneInTest <= 0)) {
                list.push_back(tm);
            }
        }
    }
    m_host.SetQuestions(std::move(list));
    m_host.SetViewMode(VIEW_TESTREVIEW);
    m_host.ShowHomePageRestored();
    // Taken after ShowHomePageRestored, so the rectangle kept is that of the window as that call
    // leaves it.
    m_host.SetSavedRect(m_host.WindowRect());
    m_host.MoveToQuestion(1);
}

// Picks the action by the element's id: first the two forms that carry a paper's number, then the
// fixed names. An unknown id does nothing, and the result is 0 on all paths.
int ExamScreen::OnMockExamButton(const plat::html::ElementRef& element) {
    const std::string& id = element.id;
    if (id.empty()) {
        return 0;
    }
    int n = 0;
    if (Number(id, "test", n)) {
        // An id that matches no paper of the current subject is ignored, and m_pCurTest stays as
        // it was.
        if (CTest* paper = exam::FindPaperById(m_host.CurrentSubject(), n)) {
            paper->m_bAnswerViewed = 0;
            EnterLogin(paper);
        }
    } else if (Number(id, "review", n)) {
        m_pCurTest = exam::FindPaperById(m_host.CurrentSubject(), n);
        // The wrong questions come from the last record in m_arrRecord alone. A paper not found, a
        // paper without records and a last record that yields no questions all give an empty list
        // and end in the same message box.
        m_host.SetQuestions(m_pCurTest != nullptr && !m_pCurTest->m_arrRecord.empty()
                                ? exam::WrongQuestions(*m_pCurTest->m_arrRecord.back())
                                : std::vector<CTM*>());
        if (m_host.Questions().empty()) {
            ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), "没有错题！", "", ui::MB_OK);
            return 0;
        }
        m_host.SetSavedRect(m_host.WindowRect());
        m_host.SetViewMode(VIEW_TESTREVIEW);
        m_host.MoveToQuestion(1);
    } else if (id == "btn_randomstart") {
        MakeRandomTest();
    } else if (id == "left_mnkc") {
        ShowMockExamHall();
    } else if (id == "left_random") {
        ShowRandomTestPage();
    } else if (id == "left_hist") {
        ShowTestHistory();
    } else if (id == "btn_login") {
        // Brings the typed text into m_strSeat and m_strIdCard; without it the checks below would
        // judge the values from before the typing.
        m_host.ExchangeData(true);
        if (!exam::SeatLengthOk(m_strSeat)) {
            ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), "请输入两位座位号", "提示",
                           ui::MB_OK | ui::MB_ICONINFORMATION);
            return 0;
        }
        if (!exam::IdCardLengthOk(m_strIdCard)) {
            ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), "请输入18位或15位身份证号", "提示",
                           ui::MB_OK | ui::MB_ICONINFORMATION);
            return 0;
        }
        m_nLoadTicks = 0;
        ShowLoading();
        m_host.StartTimer(IDT_TEST_LOADING, 200);
    } else if (id == "btn_loginexit") {
        // EnterLogin put the window in full screen, so the home page is restored before the hall
        // takes its place.
        m_host.ShowHomePageRestored();
        ShowMockExamHall();
    } else if (id == "btn_testerror_rv") {
        ReviewPaperQuestions(true);
    } else if (id == "btn_testtm_rv") {
        ReviewPaperQuestions(false);
    }
    return 0;
}
