/*
 * Runs a list of questions inside the page exerplay.htm. GotoQuestion is the centre: the buttons,
 * the number box, the control panel's message and the end of a demonstration all lead to it, and
 * it closes the live question, creates the next, reloads the page and fills its fields.
 * UpdateData(true) brings the page's fields into the members and UpdateData(false) writes them
 * back. WindowProc receives the posted requests and passes the demonstration's messages to the
 * overlays. The review lock is held around the pointer's moves and the clearing of the running
 * flag.
 */
#include "roadkit/CExerPlayDlg.h"

#include <memory>
#include <mutex>

#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "engine/CreateQuestion.h"
#include "engine/DemoThread.h"
#include "engine/QuestionMessages.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Api.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "roadkit/LiveQuestion.h"

namespace ui = plat::ui;
namespace html = plat::html;

namespace {

ui::DialogTemplate PlayerTemplate() {
    // An empty child page; its starter places it
    return {
        .id = CExerPlayDlg::kTemplateId, .width_du = 320, .height_du = 200, .style = ui::WS_CHILD};
}

int Setting(const char* key, const char* def) {
    return plat::AtoI(plat::ReadIniString(Globals::PathOf("cfg.ini"), "ExerPlay", key, def, 64));
}

std::string WithLineBreaks(std::string text) {
    for (const char* br : {"<BR>", "<br>"}) {
        // The tag is 4 characters and its replacement 2, so the search goes on right behind the
        // replacement. In "a", br tag, "b" the tag is found at 1 and the next search starts at 3,
        // on the "b". Only the two spellings listed are replaced.
        for (std::size_t at = text.find(br); at != std::string::npos; at = text.find(br, at + 2)) {
            text.replace(at, 4, "\r\n");
        }
    }
    return text;
}

bool DemoRunning() {
    return Globals::s_bDemoRunning != 0;
}

}  // namespace

CExerPlayDlg::CExerPlayDlg(roadkit::DialogRoadHost* road)
    : HtmlDialog(PlayerTemplate()), m_pRoad(road) {
    m_bAutoNext = Setting("AutoNext", "0") != 0;
    m_bAutoHelp = Setting("AutoHelp", "0") != 0;
    m_nSlideInterval = Setting("SlideInterval", "5");
    // The handlers need no element, so this adapter drops the argument and lets one member
    // function pointer serve for each id.
    const auto on = [this](const char* id, int (CExerPlayDlg::*handler)()) {
        m_events.OnId(id, [this, handler](const html::ElementRef&) { return (this->*handler)(); });
    };
    on("ButtonPrev", &CExerPlayDlg::OnButtonPrev);
    on("ButtonNext", &CExerPlayDlg::OnButtonNext);
    on("ButtonRedo", &CExerPlayDlg::OnButtonRedo);
    on("ButtonBack", &CExerPlayDlg::OnButtonBack);
    on("ButtonStop", &CExerPlayDlg::OnButtonStop);
    on("ButtonHelp", &CExerPlayDlg::OnButtonHelp);
    on("ButtonGoto", &CExerPlayDlg::OnButtonGoto);
    on("ButtonSlide", &CExerPlayDlg::OnButtonSlide);
    on("ButtonFav", &CExerPlayDlg::OnButtonFav);
    on("autonext", &CExerPlayDlg::OnAutoNext);
    on("autohelp", &CExerPlayDlg::OnAutoHelp);
}

std::string CExerPlayDlg::PagePath() const {
    return (Globals::PathOf(Globals::s_strResDir) / "exerplay.htm").string();
}

bool CExerPlayDlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    Navigate(PagePath());
    return true;
}

// One list serves both directions. A read therefore refreshes all the members below, not just the
// one whose control was clicked.
void CExerPlayDlg::DoDataExchange(html::DataExchange& dx) {
    dx.Text("tmno", m_strTmNo);
    dx.Text("tmtotal", m_strTmTotal);
    dx.Text("tmgoto", m_strTmGoto);
    dx.Check("autonext", m_bAutoNext);
    dx.Check("autohelp", m_bAutoHelp);
    dx.Text("tmdesc", m_strTmDesc);
}

void CExerPlayDlg::Tell(const char* text, const char* caption) {
    ui::MessageBox(GetSafeHwnd(), text, caption, ui::MB_OK | ui::MB_ICONINFORMATION);
}

void CExerPlayDlg::GotoQuestion(int n) {
    if (n < 1 || n > Size()) {
        return;
    }
    m_nCurTM = n;
    // The list counts from 0 and the question numbers from 1, so question 1 is entry 0.
    m_pCurTM = m_arrTM[static_cast<std::size_t>(n - 1)];
    // The old question is closed and its status row written before the next one is created, as the
    // globals hold one live question at a time.
    roadkit::CloseLiveQuestion(roadkit::StatusRow::Write);
    // For a null entry the old question is already closed and the number has moved on, but the
    // page keeps its previous contents.
    if (m_pCurTM == nullptr) {
        return;
    }
    // If no question can be created, the page still loads and shows the number and the text.
    if (std::unique_ptr<CFrameMgr> q = CreateQuestion(this, 0, 2, 1, m_pCurTM->m_nID)) {
        // The frame stays at the page's top left-hand corner and the page keeps its size: its
        // controls stand beside the frame.
        q->m_bSizeOwner = false;
        roadkit::MakeLiveQuestion(std::move(q), {this, nullptr, m_bAutoHelp})->FirstFrame();
    }
    // The page is loaded before the fields are filled, because a fresh load would discard values
    // written earlier.
    Navigate(PagePath());
    m_strTmDesc = m_pCurTM->m_strNumber + "." + WithLineBreaks(m_pCurTM->m_strDesc);
    m_strTmNo = std::to_string(n);
    m_strTmTotal = std::to_string(Size());
    m_strTmGoto.clear();
    UpdateData(false);
}

void CExerPlayDlg::GotoNextQuestion() {
    // Before the first question the number is 0, so a filled list moves to question 1, while an
    // empty one gives 0 < 0 and shows the notice.
    if (m_nCurTM < Size()) {
        GotoQuestion(m_nCurTM + 1);
    } else {
        Tell("已到最后一题!");
    }
}

int CExerPlayDlg::OnButtonPrev() {
    // HasList also refuses a number left over from a longer list, for example 8 after the list was
    // refilled with 3 questions.
    if (m_nCurTM > 1 && HasList()) {
        GotoQuestion(m_nCurTM - 1);
    } else {
        Tell("已到第一题!");
    }
    return 0;
}

int CExerPlayDlg::OnButtonNext() {
    GotoNextQuestion();
    return 0;
}

int CExerPlayDlg::OnButtonRedo() {
    GotoQuestion(m_nCurTM);
    return 0;
}

int CExerPlayDlg::OnButtonBack() {
    CFrameMgr* q = Globals::s_pFrameMgr;
    if (q == nullptr) {
        return 0;  // nothing to step back in
    }
    // Frames count from 1, so frame 2 is the first that can be stepped back from.
    if (q->m_nCurFrame > 1) {
        q->GotoFrame(q->m_nCurFrame - 1);
    } else {
        ui::MessageBox(GetSafeHwnd(), "当前是第一步，不能后退!");
    }
    return 0;
}

int CExerPlayDlg::OnButtonStop() {
    roadkit::CloseLiveQuestion();
    if (m_pRoad != nullptr) {
        if (m_pRoad->SavedRect().Height() < 688) {
            m_pRoad->RestoreHomePage();
        }
        m_pRoad->RemoveBanners();
        m_pRoad->ReturnToOrigin(m_nOrigin);
    }
    // Taken only after the calls to the main window, so none of them runs while the lock is held.
    std::lock_guard lock(Globals::s_csReview);
    Globals::s_bReviewRunning = 0;
    return 0;
}

int CExerPlayDlg::OnButtonHelp() {
    roadkit::ToggleStepHints();
    return 0;
}

int CExerPlayDlg::OnButtonGoto() {
    // The member holds the typed number only after this read; GotoQuestion cleared it when the
    // current question started.
    UpdateData(true);
    const int a = plat::AtoI(m_strTmGoto);
    // With 20 questions, 20 is accepted, while 0 and 21 bring the notice and leave the current
    // question running.
    if (a < 1 || a > Size()) {
        Tell("您要跳转到的题目超出范围!");
    } else {
        GotoQuestion(a);
    }
    return 0;
}

int CExerPlayDlg::OnButtonSlide() {
    if (DemoRunning() || !HasList()) {
        return 0;
    }
    GotoQuestion(m_nCurTM);  // the demonstration begins at frame 1
    // The restart may have produced no frame, so the pointer is tested. The help dialog has to
    // exist before its bubble can be shown.
    if (CFrame* frame = Globals::s_pCurFrame) {
        if (frame->EnsureHelpDlg() != nullptr) {
            frame->ShowHintBubble(true);
        }
    }
    StartDemoThread(this, 0);
    return 0;
}

int CExerPlayDlg::OnButtonFav() {
    if (CFrameMgr* q = Globals::s_pFrameMgr; q != nullptr && q->m_pTM != nullptr) {
        // The mark is set and not toggled, so a second click changes nothing.
        q->m_pTM->m_bFavorite = 1;
    }
    return 0;
}

int CExerPlayDlg::OnAutoNext() {
    // Nothing else happens now; OnQuestionDone looks at the member when it decides whether to move
    // on.
    UpdateData(true);
    return 0;
}

int CExerPlayDlg::OnAutoHelp() {
    UpdateData(true);
    if (CFrameMgr* q = Globals::s_pFrameMgr) {
        // The live question has its own copy of the setting; later questions get theirs from the
        // member when they are created.
        q->m_bAutoHint = m_bAutoHelp ? 1 : 0;
    }
    return 0;
}

// Message (0, 1) restarts the current question and shows the panel, (4, 0) goes to question 4, and
// (0, 0) moves to the next question if automatic advance is on. The flag is tested first, so n is
// ignored when the flag is positive.
ui::LRESULT CExerPlayDlg::OnQuestionDone(ui::WPARAM n, ui::LPARAM flag) {
    if (flag > 0) {
        // The demonstration ended: the question starts once more, and the panel its start hid
        // comes back.
        if (HasList()) {
            GotoQuestion(m_nCurTM);
        }
        if (m_pRoad != nullptr) {
            m_pRoad->ShowExerCtrl();
        }
    } else if (n != 0) {
        GotoQuestion(static_cast<int>(n));
    } else if (m_bAutoNext && HasList()) {
        GotoNextQuestion();
    }
    return 0;
}

ui::LRESULT CExerPlayDlg::WindowProc(ui::Message& msg) {
    if (msg.message == WM_QUESTION_DONE) {
        return OnQuestionDone(msg.wParam, msg.lParam);
    }
    if (msg.message == WM_MOVE_FAKE_CURSOR) {
        // The demonstration reads the pointer's place under the same lock.
        std::lock_guard lock(Globals::s_csReview);
        return m_overlays.OnMoveFakeCursor(msg.wParam, msg.lParam);
    }
    // The overlays get the remaining messages first, and only those they do not handle reach the
    // base class.
    if (ui::LRESULT r = 0; m_overlays.Handle(msg, &r)) {
        return r;
    }
    return HtmlDialog::WindowProc(msg);
}

bool CExerPlayDlg::PreTranslateMessage(ui::Message& msg) {
    // A key that the first call keeps never reaches the base class, as the second call is then
    // skipped.
    return roadkit::KeepKeyFromPlayerPage(msg) || HtmlDialog::PreTranslateMessage(msg);
}
