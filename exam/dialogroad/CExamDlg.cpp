/*
 * Runs the paper list of the dialog road: it writes a page, shows it, and answers clicks on it by
 * starting a paper, showing attempts or practising wrong questions. The constructor ties page
 * elements to handlers, and a handler learns from the element's id which paper or attempt was
 * clicked. The list and history pages both go through ShowPage and the same file, so one replaces
 * the other. The review handlers end in ReviewAttempt, which hands over to the player page. m_nSel
 * is shared: it holds a paper position or an attempt's number, depending on the last click.
 */
#include "exam/dialogroad/CExamDlg.h"

#include <cstdlib>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "engine/QuestionMessages.h"
#include "exam/AttemptLookups.h"
#include "exam/AttemptRecords.h"
#include "exam/ExamListPages.h"
#include "exam/ExamLock.h"
#include "exam/TestOptions.h"
#include "pages/PageWriter.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Api.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"
#include "roadkit/CExerPlayDlg.h"
#include "roadkit/DialogHelp.h"
#include "roadkit/DialogLayout.h"

namespace ui = plat::ui;
namespace html = plat::html;

CExamDlg::CExamDlg(roadkit::DialogRoadHost* road, exam::ExamStarter* starter)
    : RoadPage(kTemplateId, 320, 200, road),
      m_bDirectEntry(exam::TestOption("NeedLogin", false)),
      m_bShowHelp(exam::TestOption("ShowHelp", true)),
      m_bFullScreen(exam::TestOption("FullScreen", true)),
      m_pStarter(starter) {
    // Wraps a member function as an event handler bound to this dialog. The handlers capture
    // `this`, so they must not be called once the dialog is gone.
    const auto on = [this](auto handler) {
        return
            [this, handler](const html::ElementRef& element) { return (this->*handler)(element); };
    };
    m_events.OnClass("start", on(&CExamDlg::StartExam))
        .OnClass("curreview", on(&CExamDlg::OnCurReview))
        .OnClass("review", on(&CExamDlg::OnReview))
        .OnClass("hist", on(&CExamDlg::OnHist))
        .OnId("btnHist", [this](const html::ElementRef&) { return OnBtnHist(); })
        .OnId("btnReturn", [this](const html::ElementRef&) { return OnBtnReturn(); })
        .OnId("btnHelp", [this](const html::ElementRef&) { return OnBtnHelp(); });
    // btnRandom has no entry: its click does nothing on this page.
}

CExamDlg::~CExamDlg() = default;

bool CExamDlg::OnInitDialog() {
    // The base initialises first, because writing the list page navigates right away.
    HtmlDialog::OnInitDialog();
    WriteExamListPage();
    return true;
}

// Ties the three options to the page's check boxes. Handlers that depend on them call
// UpdateData(true) first to fetch what the user ticked, and ShowPage calls UpdateData(false) to
// put the current values into a new page.
void CExamDlg::DoDataExchange(html::DataExchange& dx) {
    dx.Check("login", m_bDirectEntry);
    dx.Check("showhelp", m_bShowHelp);
    dx.Check("fullscreen", m_bFullScreen);
}

void CExamDlg::Tell(const char* text) {
    ui::MessageBox(GetSafeHwnd(), text, "", ui::MB_OK);
}

void CExamDlg::ShowPage(const std::string& html) {
    PageWriter page(".test.htm");
    if (!page.Open()) {
        Tell("文件创建失败!");
        return;
    }
    page.Line(html);
    // The file is closed before the navigation, so that the browser reads the complete text; if
    // opening or closing fails, the page shown before stays.
    if (!page.Close()) {
        Tell("文件创建失败!");
        return;
    }
    Navigate(page.path().string());
    UpdateData(false);
}

void CExamDlg::WriteExamListPage() {
    // Without a road the height counts as 0.
    const int saved = m_pRoad != nullptr ? m_pRoad->SavedRect().Height() : 0;
    ShowPage(exam::ExamListPage(m_pCurKM, saved));
}

void CExamDlg::LoadTestRecords() {
    std::string error;
    // The old records are freed here, so pointers taken from Records() before this call are no
    // longer valid. The list is replaced even when an error is reported.
    m_arrRecords = exam::LoadAllAttempts(error);
    if (!error.empty()) {
        Tell(error.c_str());
    }
}

// Shows what m_arrRecords holds now; LoadTestRecords has to run first for a current history. The
// raw pointers are borrowed for the duration of the call.
void CExamDlg::WriteHistoryPage() {
    std::vector<const CTestRecord*> records;
    for (const auto& record : m_arrRecords) {
        records.push_back(record.get());
    }
    const int saved = m_pRoad != nullptr ? m_pRoad->SavedRect().Height() : 0;
    ShowPage(exam::ExamHistoryPage(records, saved));
}

// Checks run from cheap to binding: the lock, the position, the starter, and then the start
// itself. The lock scope gives the lock back on each early return, and only a successful start
// reaches Keep. An element without an id leaves m_nSel as it was, so the last selection is
// started.
int CExamDlg::StartExam(const html::ElementRef& element) {
    UpdateData(true);
    if (!element.id.empty()) {
        m_nSel = plat::AtoI(element.id);
    }
    exam::ExamLockScope lock;
    if (!lock.taken()) {
        return 0;  // an exam runs: ignored
    }
    // No subject counts as no papers, so the range test also guards the m_pCurKM access below.
    // With 5 papers, positions 1 to 5 are accepted and map to indexes 0 to 4.
    const int papers = m_pCurKM != nullptr ? static_cast<int>(m_pCurKM->m_arrTest.size()) : 0;
    if (m_nSel < 1 || m_nSel > papers) {
        Tell("错误！您输入的试卷不存在！");
        return 0;
    }
    CTest& paper = *m_pCurKM->m_arrTest[static_cast<std::size_t>(m_nSel - 1)];
    if (m_pStarter == nullptr) {
        return 0;  // no stage or login window: nothing starts, the lock goes back
    }
    // The list is hidden before the start, so a failed start has to show it again or the user
    // would be left without a page.
    ShowWindow(ui::SW_HIDE);
    if (!m_pStarter->StartPaper(paper, m_bDirectEntry, m_bFullScreen)) {
        ShowWindow(ui::SW_SHOW);
        return 0;
    }
    lock.Keep();  // the exam runs; the panel's hand-in gives the lock back
    return 0;
}

// A returned paper has at least one attempt, which OnCurReview relies on when it takes back().
// m_nSel changes even when null is returned.
CTest* CExamDlg::PaperWithAttempts(const html::ElementRef& element) {
    m_nSel = plat::AtoI(element.id);
    const int papers = m_pCurKM != nullptr ? static_cast<int>(m_pCurKM->m_arrTest.size()) : 0;
    if (m_nSel < 1 || m_nSel > papers) {
        Tell("考试不存在！");
        return nullptr;
    }
    CTest* paper = m_pCurKM->m_arrTest[static_cast<std::size_t>(m_nSel - 1)].get();
    if (paper->m_arrRecord.empty()) {
        Tell("考试记录不存在！");
        return nullptr;
    }
    return paper;
}

int CExamDlg::OnHist(const html::ElementRef& element) {
    UpdateData(true);
    // The lock is taken here only to make sure no exam is running; without Keep it goes back when
    // the handler returns.
    exam::ExamLockScope lock;
    if (!lock.taken() || element.id.empty()) {
        return 0;
    }
    if (CTest* paper = PaperWithAttempts(element)) {
        // The paper's own attempts, in the history page's rows.
        std::vector<const CTestRecord*> records;
        for (const auto& record : paper->m_arrRecord) {
            records.push_back(record.get());
        }
        const int saved = m_pRoad != nullptr ? m_pRoad->SavedRect().Height() : 0;
        ShowPage(exam::ExamHistoryPage(records, saved));
    }
    return 0;
}

int CExamDlg::OnCurReview(const html::ElementRef& element) {
    UpdateData(true);
    exam::ExamLockScope lock;
    if (!lock.taken() || element.id.empty()) {
        return 0;
    }
    if (CTest* paper = PaperWithAttempts(element)) {
        // The last entry of the paper's own list is reviewed.
        ReviewAttempt(paper->m_arrRecord.back().get());
    }
    return 0;
}

int CExamDlg::OnReview(const html::ElementRef& element) {
    UpdateData(true);
    exam::ExamLockScope lock;
    if (!lock.taken() || element.id.empty()) {
        return 0;
    }
    m_nSel = static_cast<int>(std::strtol(element.id.c_str(), nullptr, 10));
    // The id is an attempt's number for FindAttempt to look up, not a position in a list, so no
    // range test is possible here.
    const CTestRecord* attempt = exam::FindAttempt(m_pCurKM, m_nSel);
    if (attempt == nullptr) {
        Tell("错误！您输入的考试记录不存在！");
        return 0;
    }
    ReviewAttempt(attempt);
    return 0;
}

// Here m_nSel is a 1-based position in m_arrRecords. Before LoadTestRecords has filled that list
// it is empty, and any selection is refused.
int CExamDlg::OnBtnReview() {
    UpdateData(true);
    if (m_nSel < 1 || m_nSel > static_cast<int>(m_arrRecords.size())) {
        Tell("错误！您输入的考试记录不存在！");
        return 0;
    }
    ReviewAttempt(m_arrRecords[static_cast<std::size_t>(m_nSel - 1)].get());
    return 0;
}

// `attempt` must not be null. The empty test comes first, so an attempt without mistakes leaves
// the player and the windows untouched. Getting past the player test also proves m_pRoad is set,
// which the later calls rely on.
void CExamDlg::ReviewAttempt(const CTestRecord* attempt) {
    if (attempt->m_arrWrongTMID.empty()) {
        Tell("该次考试没有错题，不需要复习！");
        return;
    }
    CExerPlayDlg* player = m_pRoad != nullptr ? m_pRoad->ExerPlayPage() : nullptr;
    if (player == nullptr) {
        return;
    }
    // The player keeps its list between uses, so the old questions go before the new ones are
    // added.
    player->ClearList();
    for (CTM* tm : exam::WrongQuestions(*attempt)) {
        player->AddQuestion(tm);
    }
    // A main window lower than the player's page takes the screen; the player's stop gives
    // it its rectangle back by the same test.
    if (m_pRoad->SavedRect().Height() < 688) {
        m_pRoad->FullScreen();
    }
    // The player at its own size, as every practice start places it: the question's frame
    // with its controls beside it.
    const plat::Size screen{ui::GetSystemMetrics(ui::SM_CXSCREEN),
                            ui::GetSystemMetrics(ui::SM_CYSCREEN)};
    const plat::Rect place = roadkit::PlacePlayer(screen, {}).player;
    // SWP_NOZORDER makes the call ignore the ZOrder::Top argument; only position, size and
    // visibility change.
    player->SetWindowPos(ui::ZOrder::Top, place.left, place.top, place.Width(), place.Height(),
                         ui::SWP_SHOWWINDOW | ui::SWP_NOZORDER);
    // Nothing of the road lies over the question being worked: the left page goes, as every
    // practice start hides it, and the player's stop brings it back with the history.
    m_pRoad->ShowLeftPage(false);
    m_pRoad->ShowOnly(player);
    player->m_nOrigin = roadkit::ORIGIN_EXAMHISTORY;
    // Posted rather than sent, so the message waits in the queue; the list, the window's place and
    // the origin are set by then.
    player->PostMessage(WM_QUESTION_DONE, 1, 0);
}

// Loading comes first, because the page is built from m_arrRecords.
int CExamDlg::OnBtnHist() {
    LoadTestRecords();
    WriteHistoryPage();
    return 0;
}

int CExamDlg::OnBtnReturn() {
    WriteExamListPage();
    return 0;
}

int CExamDlg::OnBtnHelp() {
    roadkit::ShowDialogHelp(nullptr, "help_exam.htm");
    return 0;
}
