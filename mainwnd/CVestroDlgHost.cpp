// What the screens ask of the main window (ScreenHost), and the screens it is made of.

#include "app/Globals.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"

namespace ui = plat::ui;

std::vector<ScreenModule*> CVestroDlg::Screens() {
    return {static_cast<PracticeScreen*>(this), static_cast<ExamScreen*>(this),
            static_cast<ReviewScreen*>(this),   static_cast<VideoScreen*>(this),
            static_cast<StatsScreen*>(this),    static_cast<RealTaskScreen*>(this),
            static_cast<UpdateScreen*>(this)};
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

void CVestroDlg::Repaint() {
    Invalidate();
}

void CVestroDlg::ShowHomePage() {
    Refresh();
}

void CVestroDlg::ShowHomePageRestored() {
    RestoreHomePage();
}

void CVestroDlg::ShowUnitStudyAllChapters() {
    m_nChapterFilter = 0;
    ShowUnitStudy();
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
    SetWindowPos(z, 0, 0, size.cx, size.cy, ui::SWP_NOMOVE | ui::SWP_SHOWWINDOW);
}

void CVestroDlg::MoveToQuestion(int n) {
    GotoQuestion(n);
}

bool CVestroDlg::InExam() const {
    return m_bInTest;
}

CTest* CVestroDlg::ExamPaper() const {
    return m_pCurTest;
}

std::string& CVestroDlg::ExamLeftTime() {
    return m_strLeftTime;
}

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
    popup.UpdateData(false);  // the boxes show the settings
    return true;
}

void CVestroDlg::ClosePopup(CHtmlPopupDlg& popup) {
    popup.Close();
}

void CVestroDlg::OpenInSlideNotice() {
    CHtmlPopupDlg::OpenInSlide();
}

void CVestroDlg::OpenQuestionList() {
    CHtmlPopupDlg::OpenExerSelect();
}

CHtmlPopupDlg* CVestroDlg::OpenClearConfirmation(bool error_book) {
    return error_book ? CHtmlPopupDlg::OpenClearError() : CHtmlPopupDlg::OpenClearFav();
}

void CVestroDlg::StartTimer(ui::UINT id, ui::UINT ms) {
    SetTimer(id, ms);
}

void CVestroDlg::StopTimer(ui::UINT id) {
    KillTimer(id);
}
