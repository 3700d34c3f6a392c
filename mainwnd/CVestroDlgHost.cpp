// What the screens ask of the main window (ScreenHost), and the screens it is made of.

#include <algorithm>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/MainWindowIds.h"
#include "engine/CFrameMgr.h"
#include "exam/ExamClock.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "mainwnd/dialogroad/DialogRoad.h"
#include "platform/ui/Desktop.h"

namespace ui = plat::ui;

// The pointers are to member objects of this window: callers don't own them, and they hold only as
// long as the window does.
std::vector<ScreenModule*> CVestroDlg::Screens() {
    return {&m_practice, &m_exam, &m_review, &m_video, &m_stats, &m_realTask, &m_update};
}

bool CVestroDlg::KeepsPopup(const CHtmlPopupDlg& popup) {
    const std::vector<ScreenModule*> screens = Screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const ScreenModule* screen) { return screen->KeepsPopup(popup); });
}

// KeepsPopup may stop at the first screen that says yes; this loop must reach them all, or a
// screen could go on using a dead pointer.
void CVestroDlg::ForgetPopup(const CHtmlPopupDlg& popup) {
    for (ScreenModule* screen : Screens()) {
        screen->ForgetPopup(popup);
    }
}

CFrameMgr* CVestroDlg::MakeCurrentQuestion(std::unique_ptr<CFrameMgr> q) {
    return m_practice.MakeCurrentQuestion(std::move(q));
}

// Question numbers start at 1: with three questions, 3 picks m_arrTM[2], while 0 or 4 gives a null
// m_pCurTM though m_nCurTM still takes the number. SetQuestions replaces only the list, so call
// this after it; until then m_pCurTM still points to the earlier question.
void CVestroDlg::SetCurrent(int n) {
    m_nCurTM = n;
    m_pCurTM = n >= 1 && n <= static_cast<int>(m_arrTM.size())
                   ? m_arrTM[static_cast<std::size_t>(n - 1)]
                   : nullptr;
}

bool CVestroDlg::ShowPage(const std::string& path) {
    return Navigate(path);
}

const std::string& CVestroDlg::CurrentPage() const {
    return GetCurrentUrl();
}

void CVestroDlg::ExchangeData(bool save) {
    UpdateData(save);
}

void CVestroDlg::SetPageValue(std::string_view id, const std::string& value) {
    SetElementValue(id, value);
}

void CVestroDlg::Repaint() {
    Invalidate();
}

void CVestroDlg::ShowHomePage() {
    Refresh();
}

void CVestroDlg::ShowHomePageRestored() {
    RestoreHomePage();
}

bool CVestroDlg::ShowLeftPage(const std::string& path) {
    // Without a dialog road the answer is false and nothing is shown.
    return m_pDialogRoad != nullptr && m_pDialogRoad->ShowLeftMenu(path);
}

void CVestroDlg::ShowUnitStudyAllChapters() {
    m_practice.ShowUnitStudyAllChapters();
}

ui::Window& CVestroDlg::HostWindow() {
    return *this;
}

plat::Rect CVestroDlg::WindowRect() const {
    return GetWindowRect();
}

void CVestroDlg::PlaceWindow(ui::ZOrder z, const plat::Rect& place) {
    SetWindowPos(z, place.left, place.top, place.Width(), place.Height(), ui::SWP_SHOWWINDOW);
}

void CVestroDlg::SizeWindow(ui::ZOrder z, plat::Size size) {
    // SWP_NOMOVE makes the two zeros count for nothing: the window keeps its top left corner.
    SetWindowPos(z, 0, 0, size.cx, size.cy, ui::SWP_NOMOVE | ui::SWP_SHOWWINDOW);
}

void CVestroDlg::MoveToQuestion(int n) {
    GotoQuestion(n);
}

bool CVestroDlg::InExam() const {
    return m_exam.InExam();
}

CTest* CVestroDlg::ExamPaper() const {
    return m_exam.Paper();
}

std::string& CVestroDlg::ExamLeftTime() {
    return m_exam.RefreshLeftTime();
}

// The popup is already visible when it is returned, before a page is written into it. Null means
// it could not be made, so callers must check.
CHtmlPopupDlg* CVestroDlg::OpenPopup(ui::ZOrder z, const plat::Rect& place) {
    CHtmlPopupDlg* popup = CHtmlPopupDlg::Create();
    if (popup != nullptr) {
        popup->SetWindowPos(z, place.left, place.top, place.Width(), place.Height(),
                            ui::SWP_SHOWWINDOW);
    }
    return popup;
}

bool CVestroDlg::ShowPopupPage(CHtmlPopupDlg& popup, const char* file, const std::string& html) {
    if (!popup.WritePage(file, html)) {
        return false;
    }
    // Runs only after the page was written, because the values go into that page's elements.
    popup.UpdateData(false);  // the boxes show the settings
    return true;
}

void CVestroDlg::ClosePopup(CHtmlPopupDlg& popup) {
    popup.Close();
}

void CVestroDlg::OpenNeedHandIn() {
    CHtmlPopupDlg::OpenNeedHandIn();
}

void CVestroDlg::OpenInSlideNotice() {
    CHtmlPopupDlg::OpenInSlide();
}

void CVestroDlg::OpenQuestionList(CHtmlPopupDlg& from) {
    CHtmlPopupDlg::OpenExerSelect(&from);
}

CHtmlPopupDlg* CVestroDlg::OpenClearConfirmation(bool error_book) {
    return error_book ? CHtmlPopupDlg::OpenClearError() : CHtmlPopupDlg::OpenClearFav();
}

CHtmlPopupDlg* CVestroDlg::OpenExamPanel() {
    CHtmlPopupDlg* panel = CHtmlPopupDlg::Create();
    if (panel == nullptr) {
        return nullptr;
    }
    // Sized before it is placed, since the width read back below decides the horizontal position.
    panel->SizeTo(CHtmlPopupDlg::kPanelWidth, CHtmlPopupDlg::kPanelHeight);
    // The countdown timer is set on the panel, not on the main window, so CloseExamPanel has to
    // stop it there.
    panel->SetTimer(IDT_TEST_COUNTDOWN, exam::kPanelTickMs);
    const plat::Size screen = ui::Desktop::Get().GetScreenSize();
    const plat::Rect r = panel->GetWindowRect();
    // The panel's top edge lies at half the screen height, not its middle: at 768 lines it starts
    // at 384. SWP_NOSIZE keeps the size set above despite the zeros.
    panel->SetWindowPos(ui::ZOrder::TopMost, CHtmlPopupDlg::PanelX(screen.cx, r.Width()),
                        screen.cy / 2, 0, 0, ui::SWP_SHOWWINDOW | ui::SWP_NOSIZE);
    return panel;
}

void CVestroDlg::ShowPopup(CHtmlPopupDlg& popup) {
    popup.ShowWindow(ui::SW_SHOWNOACTIVATE);
}

void CVestroDlg::HidePopup(CHtmlPopupDlg& popup) {
    popup.ShowWindow(ui::SW_HIDE);
}

ui::Window& CVestroDlg::PopupWindow(CHtmlPopupDlg& popup) {
    return popup;
}

// The timer is stopped while the panel surely exists; Close comes last because a popup frees
// itself with its window.
void CVestroDlg::CloseExamPanel(CHtmlPopupDlg& panel) {
    panel.KillTimer(IDT_TEST_COUNTDOWN);
    panel.Close();
}

void CVestroDlg::OpenCandidateInfo() {
    if (CHtmlPopupDlg* popup = CHtmlPopupDlg::Create()) {
        popup->SizeTo(546, 378);
        m_exam.ShowCandidateInfo(*popup);
        // Centring comes after sizing, as it depends on the final size. If no popup could be made,
        // nothing happens.
        popup->PlaceCentred(ui::ZOrder::Top);
    }
}

void CVestroDlg::OpenMockSelect() {
    if (CHtmlPopupDlg* popup = CHtmlPopupDlg::Create()) {
        popup->SizeTo(800, 600);
        m_exam.ShowMockSelect(*popup, 1);
        popup->PlaceCentred(ui::ZOrder::Top);
    }
}

void CVestroDlg::OnExamQuestion(bool operation) {
    m_exam.PrepareExamQuestion(operation);
}

void CVestroDlg::HandInFromRealTaskPage() {
    m_exam.OnExitRealTaskExam();
}

void CVestroDlg::ScoreShownAnswer() {
    // m_pCurTM is null when the current number lies outside the list. Operation questions are left
    // out here and get no score from this call.
    if (m_pCurTM != nullptr && m_pCurTM->m_nType != TMTYPE_OPERATION) {
        m_practice.ScoreOpenAnswer();
    }
}

void CVestroDlg::ShowPracticeSelect() {
    ShowExerSelect(1);
    const plat::Size screen = ui::Desktop::Get().GetScreenSize();
    // Centres an 800 by 600 window: on a 1024 by 768 screen, left is 112 and top 84, so right is
    // 912 and bottom 684. PlaceWindow turns these edges back into width and height. On a screen
    // narrower than 800 the left edge becomes negative.
    PlaceWindow(ui::ZOrder::Top,
                plat::Rect{(screen.cx - 800) / 2, (screen.cy - 600) / 2,
                           (screen.cx - 800) / 2 + 800, (screen.cy - 600) / 2 + 600});
}

void CVestroDlg::StartTimer(ui::UINT id, ui::UINT ms) {
    SetTimer(id, ms);
}

void CVestroDlg::StopTimer(ui::UINT id) {
    KillTimer(id);
}
