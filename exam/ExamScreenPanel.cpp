// The exam panel's pages and buttons: the control page, the question grid and the exam
// information, moving between the paper's questions, favourite and mark, hints and the
// demonstration in the exam; and the exam's small popups (candidate information and rules,
// question selection). Members of the exam screen; the popup that shows them hands their clicks
// here, and the pages are written by exam/PanelPages.h.

#include <string>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CTestTM.h"
#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "engine/DemoThread.h"
#include "engine/QuestionMessages.h"
#include "exam/ExamClock.h"
#include "exam/ExamScreen.h"
#include "exam/PanelPages.h"
#include "platform/base/Clock.h"
#include "platform/base/IniFile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "roadkit/ClickInterval.h"

namespace ui = plat::ui;

namespace {

// AnswerViewAllowed asks this question first; a No here means kViewWarning2 is not shown at all.
const char* const kViewWarning1 =
    "注意！！！\r\n1.正式考试时不能看答案。\r\n2.如果有不会做的题目，考试结束后，\r\n"
    "可以通过“本次错题复习”或“本次\r\n考题复习”查看答案（手把手提示和\r\n全程演示都可以用）\r\n"
    "您确定要立即看答案吗？";
const char* const kViewWarning2 =
    "注意！！！\r\n立即看答案将不能测试你的实际水平，\r\n如果您坚持现在看答案，成绩将不计\r\n"
    "入本次练习记录！您现在就要看答案吗？";

}  // namespace

// Takes one snapshot for the page writers, so a page and the remaining-time text kept beside it
// come from the same clock reading. The paper pointer is passed on as it stands and may be null.
exam::PanelState ExamScreen::PanelNow() const {
    exam::PanelState state;
    state.paper = m_pCurTest;
    state.cur = m_nPanelTM;
    state.end = m_tPanelEnd;
    state.now = Globals::Clock().WallTime();
    state.subject_name = Globals::GetSubjectName();
    state.subject_key = Globals::GetSubjectKey();
    return state;
}

void ExamScreen::ShowPanelControl(CHtmlPopupDlg& panel) {
    if (m_pCurTest == nullptr || &panel != m_pTestPanel) {
        return;  // only the exam's panel has a control page
    }
    // The snapshot is taken once and its time used twice: m_strPanelLeftTime then holds the text
    // for the very instant the page is written for.
    const exam::PanelState state = PanelNow();
    m_strPanelLeftTime = exam::PanelLeftText(m_tPanelEnd, state.now);
    m_host.ShowPopupPage(panel, ".control.htm", exam::ControlPage(state));
}

void ExamScreen::ShowPanelGrid(CHtmlPopupDlg& panel) {
    const exam::PanelState state = PanelNow();
    m_strPanelLeftTime = exam::PanelLeftText(m_tPanelEnd, state.now);
    m_host.ShowPopupPage(panel, ".select.htm", exam::GridPage(state));
}

void ExamScreen::ShowPanelInfo(CHtmlPopupDlg& panel) {
    const exam::PanelState state = PanelNow();
    m_strPanelLeftTime = exam::PanelLeftText(m_tPanelEnd, state.now);
    m_host.ShowPopupPage(panel, ".ksxx.htm", exam::ExamInfoPage(state, m_strSeat, m_strIdCard));
}

void ExamScreen::ShowCandidateInfo(CHtmlPopupDlg& popup) {
    m_host.ShowPopupPage(popup, ".ksxx.htm", exam::CandidateInfoPage());
}

void ExamScreen::ShowCandidateRules(CHtmlPopupDlg& popup) {
    m_host.ShowPopupPage(popup, ".czts.htm", exam::CandidateRulesPage());
}

// Shares the page name .select.htm with the panel's grid. The paper goes over as a pointer, which
// is null when no paper is current.
void ExamScreen::ShowMockSelect(CHtmlPopupDlg& popup, int part) {
    m_host.ShowPopupPage(popup, ".select.htm", exam::MockSelectPage(m_pCurTest, part));
}

// Turns the panel's 1-based number into a 0-based slot: in a paper of 40, number 1 gives slot 0,
// number 40 gives slot 39, and 0 or 41 gives null. An empty slot gives null too, so callers test
// the result. The paper keeps ownership.
CTestTM* ExamScreen::PanelSlot() const {
    if (m_pCurTest == nullptr || m_nPanelTM < 1 ||
        m_nPanelTM > static_cast<int>(m_pCurTest->m_arrTestTM.size())) {
        return nullptr;
    }
    return m_pCurTest->m_arrTestTM[static_cast<std::size_t>(m_nPanelTM - 1)].get();
}

// The grid, redo, previous, next, the demonstration button and OpenPaperQuestion all change
// question through here. A number outside the paper is dropped before anything is touched, so a
// running demonstration goes on.
void ExamScreen::GotoPanelQuestion(CHtmlPopupDlg& panel, int n) {
    if (m_pCurTest == nullptr || n < 1 || n > static_cast<int>(m_pCurTest->m_arrTestTM.size())) {
        return;
    }
    // A demonstration in progress is stopped, and its worker has returned, before the question
    // it plays goes away.
    if (Globals::s_bDemoRunning != 0) {
        Globals::s_bDemoRunning = 0;
        EndDemoThread();
    }
    // The number moves before the slot is examined. When the slot turns out empty or without a
    // record, the panel still stands on n, and previous and next carry on from there.
    m_nPanelTM = n;
    CTestTM* slot = PanelSlot();
    if (slot == nullptr) {
        return;
    }
    // Set before the record is looked for, so a slot whose question is missing counts as opened
    // too. It replaces the state the slot had.
    slot->m_nState = TESTTM_OPENED;
    if (slot->m_pTM == nullptr) {
        ui::MessageBox(m_host.PopupWindow(panel).GetSafeHwnd(),
                       "题目" + std::to_string(slot->m_nTMID) + "不存在，请与技术支持联系！", "",
                       ui::MB_OK);
        return;
    }
    // The main window's list leaves out slots without a record: its number of this slot.
    const int pos = exam::ListPosition(*m_pCurTest, n);
    // An operation question is played beside the panel, so the panel page is rewritten and the
    // main window told. SendMessage returns only after the window has handled the message, and
    // OnPanelTestSlide reads the frame manager after that. Other question types are shown by the
    // main window itself.
    if (slot->m_pTM->m_nType == TMTYPE_OPERATION) {
        ShowPanelControl(panel);
        m_host.HostWindow().SendMessage(WM_QUESTION_DONE, static_cast<ui::WPARAM>(pos), 0);
    } else {
        m_host.MoveToQuestion(pos);
    }
}

// Looks the question up by its id, not its place in the paper; the place plus one becomes the
// panel number. Slots without a record are passed over, and the result is false when no slot
// matched.
bool ExamScreen::OpenPaperQuestion(int id) {
    bool opened = false;
    for (std::size_t j = 0; m_pCurTest != nullptr && j < m_pCurTest->m_arrTestTM.size(); ++j) {
        const auto& slot = m_pCurTest->m_arrTestTM[j];
        if (!slot || slot->m_nTMID != id || slot->m_pTM == nullptr) {
            continue;
        }
        const int n = static_cast<int>(j) + 1;
        if (slot->m_pTM->m_nType == TMTYPE_OPERATION) {
            // The stage page and the panel have to be up first: GotoPanelQuestion draws the
            // control page, and ShowPanelControl accepts no popup but m_pTestPanel.
            ShowTestPlay();
            ShowTestPanel();
            if (m_pTestPanel != nullptr) {
                m_host.ShowPopup(*m_pTestPanel);
                GotoPanelQuestion(*m_pTestPanel, n);
            }
        } else {
            m_host.MoveToQuestion(exam::ListPosition(*m_pCurTest, n));
        }
        opened = true;
    }
    return opened;
}

// The digits after "tm" are the question number, so a click on "tm12" opens question 12.
// GotoPanelQuestion checks the range.
int ExamScreen::OnPanelGridButton(CHtmlPopupDlg& panel, const plat::html::ElementRef& element) {
    if (element.id.rfind("tm", 0) == 0) {
        GotoPanelQuestion(panel, plat::AtoI(element.id.substr(2)));
    }
    return 0;
}

int ExamScreen::OnPanelRedo(CHtmlPopupDlg& panel) {
    GotoPanelQuestion(panel, m_nPanelTM);
    return 0;
}

// Returns 1 when the click is refused by AcceptNavigationClick. An accepted click on question 1
// returns 0 and moves nowhere.
int ExamScreen::OnPanelPrevTm(CHtmlPopupDlg& panel) {
    if (!roadkit::AcceptNavigationClick()) {
        return 1;
    }
    if (m_nPanelTM > 1) {
        GotoPanelQuestion(panel, m_nPanelTM - 1);
    }
    return 0;
}

int ExamScreen::OnPanelNextTm(CHtmlPopupDlg& panel) {
    if (!roadkit::AcceptNavigationClick()) {
        return 1;
    }
    // In a paper of 40, question 39 moves on to 40, and question 40 stays where it is.
    if (m_pCurTest != nullptr &&
        m_nPanelTM + 1 <= static_cast<int>(m_pCurTest->m_arrTestTM.size())) {
        GotoPanelQuestion(panel, m_nPanelTM + 1);
    }
    return 0;
}

// Flips the favourite flag of the question record. The state becomes TESTTM_MARKED whichever way
// the flag goes, and the control page is redrawn to show it.
int ExamScreen::OnPanelFav(CHtmlPopupDlg& panel) {
    if (CTestTM* slot = PanelSlot()) {
        if (slot->m_pTM != nullptr) {
            slot->m_pTM->m_bFavorite = slot->m_pTM->m_bFavorite == 0 ? 1 : 0;
        }
        slot->m_nState = TESTTM_MARKED;
        ShowPanelControl(panel);
    }
    return 0;
}

// Gate for both ways of seeing the answer. Once the paper is flagged as viewed it asks no more;
// until then two Yes answers are needed each time. It sets no flag itself: the callers do so when
// the answer is really shown.
bool ExamScreen::AnswerViewAllowed(CHtmlPopupDlg& panel) {
    if (m_pCurTest == nullptr) {
        return false;
    }
    if (m_pCurTest->m_bAnswerViewed != 0) {
        return true;
    }
    const ui::Hwnd owner = m_host.PopupWindow(panel).GetSafeHwnd();
    const bool yes =
        ui::MessageBox(owner, kViewWarning1, Globals::s_strProductName, ui::MB_YESNO) ==
            ui::IDYES &&
        ui::MessageBox(owner, kViewWarning2, Globals::s_strProductName, ui::MB_YESNO) == ui::IDYES;
    // A message box keeps dispatching messages, so the exam can end while one is open. Reading
    // m_bInTest after the answers refuses a Yes that comes too late.
    return yes && m_bInTest;
}

int ExamScreen::OnPanelTestSbs(CHtmlPopupDlg& panel) {
    if (!AnswerViewAllowed(panel)) {
        return 0;
    }
    CFrameMgr* q = Globals::s_pFrameMgr;
    CFrame* frame = Globals::s_pCurFrame;
    // Nothing is switched once the current frame has reached the record count, or when no frame is
    // loaded.
    if ((q != nullptr && q->m_nCurFrame >= q->FrameRecordCount()) || frame == nullptr) {
        return 1;
    }
    const bool on = frame->m_bShowHint == 0;
    if (q != nullptr) {
        q->m_bAutoHint = on ? 1 : 0;
    }
    frame->SwitchHints(on);
    // Only switching on sets the flag, and switching off does not take it back. From then on
    // SumHandIn counts no question as done, so the score is 0.
    if (on) {
        m_pCurTest->m_bAnswerViewed = 1;
    }
    return 0;
}

int ExamScreen::OnPanelTestSlide(CHtmlPopupDlg& panel) {
    if (!AnswerViewAllowed(panel) || !roadkit::AcceptNavigationClick()) {
        return 0;
    }
    // While a demonstration runs, the same button only stops it.
    if (Globals::s_bDemoRunning != 0) {
        Globals::s_bDemoRunning = 0;
        return 0;
    }
    m_pCurTest->m_bAnswerViewed = 1;
    CFrameMgr* q = Globals::s_pFrameMgr;
    // Read before GotoPanelQuestion, which opens the question anew and may leave another frame
    // manager behind.
    const int frame = q != nullptr ? q->m_nCurFrame : 1;
    GotoPanelQuestion(panel, m_nPanelTM);
    // The manager is fetched again because the earlier pointer may be stale by now. With
    // s_bSlideFromStart at 1 and frame 5 saved, the question returns to frame 5; frame 1 needs no
    // jump.
    if (CFrameMgr* fresh = Globals::s_pFrameMgr;
        fresh != nullptr && frame > 1 && Globals::s_bSlideFromStart == 1) {
        fresh->GotoFrame(frame);
    }
    StartDemoThread(&m_host.HostWindow(), Globals::s_bSlideFromStart);
    return 0;
}
