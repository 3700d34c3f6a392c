// The exam panel's pages and buttons: the control page, the question grid and the exam
// information, moving between the paper's questions, favourite and mark, hints and the
// demonstration in the exam, the hand-in button; and the exam's small popups (candidate
// information and rules, question selection). The pages are written by exam/PanelPages.h.

#include <string>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CTestTM.h"
#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "engine/DemoThread.h"
#include "engine/QuestionMessages.h"
#include "exam/PanelPages.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/Clock.h"
#include "platform/base/IniFile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "practice/ClickInterval.h"

namespace ui = plat::ui;

namespace {

const char* const kViewWarning1 =
    "注意！！！\r\n1.正式考试时不能看答案。\r\n2.如果有不会做的题目，考试结束后，\r\n"
    "可以通过“本次错题复习”或“本次\r\n考题复习”查看答案（手把手提示和\r\n全程演示都可以用）\r\n"
    "您确定要立即看答案吗？";
const char* const kViewWarning2 =
    "注意！！！\r\n立即看答案将不能测试你的实际水平，\r\n如果您坚持现在看答案，成绩将不计\r\n"
    "入本次练习记录！您现在就要看答案吗？";

}  // namespace

exam::PanelState CHtmlPopupDlg::PanelState() const {
    exam::PanelState state;
    state.paper = m_pTest;
    state.cur = m_nCurTM;
    state.end = m_tEnd;
    state.now = Globals::Clock().WallTime();
    state.subject_name = Globals::GetSubjectName();
    state.subject_key = Globals::GetSubjectKey();
    return state;
}

void CHtmlPopupDlg::ShowControl() {
    if (m_pTest == nullptr) {
        return;
    }
    const exam::PanelState state = PanelState();
    m_strLeftTime = LeftTimeText(m_tEnd - state.now);
    WritePage(".control.htm", exam::ControlPage(state));
}

void CHtmlPopupDlg::ShowExamGrid() {
    const exam::PanelState state = PanelState();
    m_strLeftTime = LeftTimeText(m_tEnd - state.now);
    WritePage(".select.htm", exam::GridPage(state));
}

void CHtmlPopupDlg::ShowExamInfo() {
    CVestroDlg* main = Main();
    const exam::PanelState state = PanelState();
    m_strLeftTime = LeftTimeText(m_tEnd - state.now);
    WritePage(".ksxx.htm", exam::ExamInfoPage(state, main != nullptr ? main->Exam().m_strSeat : "",
                                              main != nullptr ? main->Exam().m_strIdCard : ""));
}

void CHtmlPopupDlg::ShowCandidateInfo() {
    WritePage(".ksxx.htm", exam::CandidateInfoPage());
}

void CHtmlPopupDlg::ShowExamRules() {
    WritePage(".czts.htm", exam::CandidateRulesPage());
}

void CHtmlPopupDlg::ShowMockSelect(int part) {
    if (CVestroDlg* main = Main()) {
        m_pTest = main->Exam().m_pCurTest;
    }
    WritePage(".select.htm", exam::MockSelectPage(m_pTest, part));
}

void CHtmlPopupDlg::showpart(const std::string& part) {
    ShowMockSelect(plat::AtoI(part));
}

CTestTM* CHtmlPopupDlg::CurrentSlot() const {
    if (m_pTest == nullptr || m_nCurTM < 1 ||
        m_nCurTM > static_cast<int>(m_pTest->m_arrTestTM.size())) {
        return nullptr;
    }
    return m_pTest->m_arrTestTM[static_cast<std::size_t>(m_nCurTM - 1)].get();
}

void CHtmlPopupDlg::GotoQuestion(int n) {
    CVestroDlg* main = Main();
    if (main == nullptr || m_pTest == nullptr || n < 1 ||
        n > static_cast<int>(m_pTest->m_arrTestTM.size())) {
        return;
    }
    // A demonstration in progress is stopped, and its worker has returned, before the question
    // it plays goes away.
    if (Globals::s_bDemoRunning != 0) {
        Globals::s_bDemoRunning = 0;
        EndDemoThread();
    }
    m_nCurTM = n;
    CTestTM* slot = CurrentSlot();
    if (slot == nullptr) {
        return;
    }
    slot->m_nState = TESTTM_OPENED;
    if (slot->m_pTM == nullptr) {
        ui::MessageBox(GetSafeHwnd(),
                       "题目" + std::to_string(slot->m_nTMID) + "不存在，请与技术支持联系！", "",
                       ui::MB_OK);
        return;
    }
    // The main window's list leaves out slots without a record: its number of this slot.
    const int pos = exam::ListPosition(*m_pTest, n);
    if (slot->m_pTM->m_nType == TMTYPE_OPERATION) {
        ShowControl();
        main->SendMessage(WM_QUESTION_DONE, static_cast<ui::WPARAM>(pos), 0);
    } else {
        main->GotoQuestion(pos);
    }
}

int CHtmlPopupDlg::OnGridButton(const plat::html::ElementRef& element) {
    if (element.id.rfind("tm", 0) == 0) {
        GotoQuestion(plat::AtoI(element.id.substr(2)));
    }
    return 0;
}

int CHtmlPopupDlg::OnBtnRedo() {
    GotoQuestion(m_nCurTM);
    return 0;
}

int CHtmlPopupDlg::OnBtnPrevTm() {
    if (!practice::AcceptNavigationClick()) {
        return 1;
    }
    if (m_nCurTM > 1) {
        GotoQuestion(m_nCurTM - 1);
    }
    return 0;
}

int CHtmlPopupDlg::OnBtnNextTm() {
    if (!practice::AcceptNavigationClick()) {
        return 1;
    }
    if (m_pTest != nullptr && m_nCurTM + 1 <= static_cast<int>(m_pTest->m_arrTestTM.size())) {
        GotoQuestion(m_nCurTM + 1);
    }
    return 0;
}

int CHtmlPopupDlg::OnBtnFav() {
    if (CTestTM* slot = CurrentSlot()) {
        if (slot->m_pTM != nullptr) {
            slot->m_pTM->m_bFavorite = slot->m_pTM->m_bFavorite == 0 ? 1 : 0;
        }
        slot->m_nState = TESTTM_MARKED;
        ShowControl();
    }
    return 0;
}

int CHtmlPopupDlg::OnBtnSelect() {
    ShowExamGrid();
    return 0;
}

int CHtmlPopupDlg::OnBtnKsxx() {
    ShowExamInfo();
    return 0;
}

int CHtmlPopupDlg::OnBtnJsKsxx() {
    ShowCandidateInfo();
    return 0;
}

int CHtmlPopupDlg::OnBtnJsKsxz() {
    ShowExamRules();
    return 0;
}

int CHtmlPopupDlg::OnBtnFinish() {
    CVestroDlg* main = Main();
    if (main == nullptr) {
        return 0;
    }
    // The panel stays alive while its boxes wait, whatever ends the exam meanwhile.
    ++m_nInHandler;
    main->Exam().OnPanelFinish();
    LeaveHandler();
    return 0;
}

int CHtmlPopupDlg::OnBtnJj() {
    if (UrlHas("jjts.htm")) {
        ShowConfirmHandIn();
    } else if (UrlHas("qdjj.htm")) {
        ShowWindow(ui::SW_HIDE);
        if (CVestroDlg* main = Main()) {
            main->Exam().EndExam(ExamScreen::HandInRoad::PanelFinish);
        }
        Close();
    }
    return 0;
}

bool CHtmlPopupDlg::AnswerViewAllowed() {
    if (m_pTest == nullptr) {
        return false;
    }
    if (m_pTest->m_bAnswerViewed != 0) {
        return true;
    }
    ++m_nInHandler;
    const bool yes = ui::MessageBox(GetSafeHwnd(), kViewWarning1, Globals::s_strProductName,
                                    ui::MB_YESNO) == ui::IDYES &&
                     ui::MessageBox(GetSafeHwnd(), kViewWarning2, Globals::s_strProductName,
                                    ui::MB_YESNO) == ui::IDYES;
    LeaveHandler();
    CVestroDlg* main = Main();
    return yes && main != nullptr && main->Exam().m_bInTest;
}

int CHtmlPopupDlg::OnBtnTestSbs() {
    if (!AnswerViewAllowed()) {
        return 0;
    }
    CFrameMgr* q = Globals::s_pFrameMgr;
    CFrame* frame = Globals::s_pCurFrame;
    if ((q != nullptr && q->m_nCurFrame >= q->FrameRecordCount()) || frame == nullptr) {
        return 1;
    }
    const bool on = frame->m_bShowHint == 0;
    if (q != nullptr) {
        q->m_bAutoHint = on ? 1 : 0;
    }
    frame->SwitchHints(on);
    if (on) {
        m_pTest->m_bAnswerViewed = 1;
    }
    return 0;
}

int CHtmlPopupDlg::OnBtnTestSlide() {
    if (!AnswerViewAllowed() || !practice::AcceptNavigationClick()) {
        return 0;
    }
    if (Globals::s_bDemoRunning != 0) {
        Globals::s_bDemoRunning = 0;
        return 0;
    }
    CVestroDlg* main = Main();
    if (main == nullptr) {
        return 0;
    }
    m_pTest->m_bAnswerViewed = 1;
    CFrameMgr* q = Globals::s_pFrameMgr;
    const int frame = q != nullptr ? q->m_nCurFrame : 1;
    GotoQuestion(m_nCurTM);
    if (CFrameMgr* fresh = Globals::s_pFrameMgr;
        fresh != nullptr && frame > 1 && Globals::s_bSlideFromStart == 1) {
        fresh->GotoFrame(frame);
    }
    StartDemoThread(main, Globals::s_bSlideFromStart);
    return 0;
}

void CHtmlPopupDlg::LeaveHandler() {
    if (--m_nInHandler == 0 && m_bDestroyPending) {
        m_bDestroyPending = false;
        PostMessage(kDestroyLater);
    }
}
