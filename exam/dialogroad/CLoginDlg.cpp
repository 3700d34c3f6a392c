/*
 * Leads from the login window to a running paper. CLoginDlg checks the lengths of seat and card
 * number and starts the countdown CTest2Dlg, which fills a progress bar for about ten seconds and
 * then asks the ExamStarter to start the paper. Both work under the exam lock that the login's
 * start took: a successful start leaves it with the exam, while leaving the login or a failed
 * StartPaper releases it.
 */
#include "exam/dialogroad/CLoginDlg.h"

#include "app/Globals.h"
#include "exam/ExamLock.h"
#include "exam/LoginLengths.h"
#include "platform/ui/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Styles.h"

namespace ui = plat::ui;

namespace {

// Sizes are in dialog units, not pixels. WS_POPUP alone gives a window without caption or border.
ui::DialogTemplate Template(int id, int width_du, int height_du) {
    return {.id = id, .width_du = width_du, .height_du = height_du, .style = ui::WS_POPUP};
}

}  // namespace

CTest2Dlg::CTest2Dlg(exam::ExamStarter* starter)
    : NativePanel(Template(kTemplateId, 501, 322)), m_pStarter(starter) {}

CTest2Dlg::~CTest2Dlg() = default;

// Creates a window that runs beside its caller and destroys itself after the last tick, so the
// caller must not delete it. If the window cannot be created, the object is deleted here and null
// is returned.
CTest2Dlg* CTest2Dlg::Start(exam::ExamStarter* starter, CTest* paper) {
    auto* countdown = new CTest2Dlg(starter);
    countdown->m_pTest = paper;
    if (!countdown->CreateDialog(nullptr)) {
        delete countdown;
        return nullptr;
    }
    countdown->ShowWindow(ui::SW_SHOW);
    // SWP_NOMOVE makes the call ignore the 0, 0 position; the window only grows to the screen's
    // size.
    countdown->SetWindowPos(ui::ZOrder::Top, 0, 0, ui::GetSystemMetrics(ui::SM_CXSCREEN),
                            ui::GetSystemMetrics(ui::SM_CYSCREEN),
                            ui::SWP_NOMOVE | ui::SWP_NOZORDER);
    countdown->SetTimer(kProgressTimer, 1000);
    return countdown;
}

bool CTest2Dlg::OnInitDialog() {
    m_progress = std::make_unique<ui::ProgressBar>();
    m_progress->Create(this, ui::WS_CHILD | ui::WS_VISIBLE,
                       ui::DialogTemplate::MapDialogRect({1, 299, 243, 313}), "", 1094);
    // Range 0 to 10 with step 1 makes one timer tick one step, so OnTimer can compare the position
    // with 10 to detect the tenth second.
    m_progress->SetRange(0, 10);
    m_progress->SetStep(1);
    return true;
}

int CTest2Dlg::Position() const {
    return m_progress ? m_progress->GetPos() : 0;
}

void CTest2Dlg::OnTimer(ui::UINT id) {
    // Other timers go to the base class. The m_progress test also covers a tick that comes before
    // the bar exists.
    if (id != kProgressTimer || !m_progress) {
        NativePanel::OnTimer(id);
        return;
    }
    m_progress->StepIt();
    if (m_progress->GetPos() != 10) {
        return;
    }
    // The tenth tick: the paper starts on the stage (the lock the login's start took stays
    // with the exam); a start that cannot be made gives it back.
    KillTimer(kProgressTimer);
    // The tests short-circuit, so StartPaper is called only with both pointers set. The two flags
    // ask for direct entry, since the login is already done, and for full screen.
    if (m_pStarter == nullptr || m_pTest == nullptr ||
        !m_pStarter->StartPaper(*m_pTest, true, true)) {
        exam::ReleaseExamLock();
    }
    // Not a plain delete, because this object's own timer handler is still running.
    DestroyLater();
}

CLoginDlg::CLoginDlg(roadkit::DialogRoadHost* road, CExamDlg* list, exam::ExamStarter* starter)
    : Dialog(Template(kTemplateId, 501, 322)), m_pRoad(road), m_pList(list), m_pStarter(starter) {}

CLoginDlg::~CLoginDlg() = default;

// The edits start with the stored strings, so values set before the dialog opens appear in them.
// The limits, 2 and 18 characters, stop longer input while typing; OnLogin still has to refuse
// shorter input.
bool CLoginDlg::OnInitDialog() {
    m_seat = std::make_unique<ui::Edit>();
    m_seat->Create(this, ui::WS_CHILD | ui::WS_VISIBLE | ui::ES_AUTOHSCROLL,
                   ui::DialogTemplate::MapDialogRect({222, 181, 323, 195}), m_strSeat, IDC_SEAT);
    m_seat->SetLimitText(2);
    m_idCard = std::make_unique<ui::Edit>();
    m_idCard->Create(this, ui::WS_CHILD | ui::WS_VISIBLE | ui::ES_AUTOHSCROLL,
                     ui::DialogTemplate::MapDialogRect({222, 203, 324, 217}), m_strIdCard,
                     IDC_IDCARD);
    m_idCard->SetLimitText(18);
    // Each entry carries a control id, a caption and a rectangle in dialog units. The ids are what
    // OnCommand compares to tell the buttons apart, and m_buttons keeps the button objects alive
    // after the loop.
    for (const auto& [id, text, du] :
         {std::tuple{IDC_LOGIN, "登录", plat::Rect{223, 231, 264, 245}},
          std::tuple{IDC_EXIT, "退出", plat::Rect{281, 231, 324, 245}}}) {
        auto button = std::make_unique<ui::Button>();
        button->Create(this, ui::WS_CHILD | ui::WS_VISIBLE | ui::BS_PUSHBUTTON,
                       ui::DialogTemplate::MapDialogRect(du), text, id);
        m_buttons.push_back(std::move(button));
    }
    return true;
}

// The edits are read only if they exist; otherwise the stored strings are checked as they are. The
// seat is tested before the card number, so one message appears at a time, and a refused value
// leaves the dialog open for correction.
void CLoginDlg::OnLogin() {
    if (m_seat) {
        m_strSeat = m_seat->GetWindowText();
    }
    if (m_idCard) {
        m_strIdCard = m_idCard->GetWindowText();
    }
    if (!exam::SeatLengthOk(m_strSeat)) {
        ui::MessageBox(GetSafeHwnd(), "请输入两位座位号", "提示",
                       ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    if (!exam::IdCardLengthOk(m_strIdCard)) {
        ui::MessageBox(GetSafeHwnd(), "请输入18位或15位身份证号", "提示",
                       ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    // The countdown is created before this dialog ends and has no parent window, so it goes on
    // after the login closes.
    m_pCountdown = CTest2Dlg::Start(m_pStarter, m_pTest);
    EndDialog(ui::IDOK);
}

// EndDialog only ends the dialog, and the rest of the method still runs. The lock is released only
// when a paper was set, because without one no start took it for this login.
void CLoginDlg::OnExit() {
    EndDialog(ui::IDCANCEL);
    if (m_pTest != nullptr) {
        exam::ReleaseExamLock();  // the paper list's start took it
    }
    // Without a paper list there is nothing to go back to.
    if (m_pRoad != nullptr && m_pList != nullptr && m_pList->IsWindow()) {
        m_pRoad->ShowOnly(m_pList);
    }
}

// For a click the high word of wParam is the notification code and the low word the control id.
// Returning true marks the command as handled; everything else goes to the base class.
bool CLoginDlg::OnCommand(ui::WPARAM wParam, ui::LPARAM lParam) {
    if (ui::HIWORD(wParam) == ui::BN_CLICKED) {
        if (ui::LOWORD(wParam) == IDC_LOGIN) {
            OnLogin();
            return true;
        }
        if (ui::LOWORD(wParam) == IDC_EXIT) {
            OnExit();
            return true;
        }
    }
    return Dialog::OnCommand(wParam, lParam);
}
