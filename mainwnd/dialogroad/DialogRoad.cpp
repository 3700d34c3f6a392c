#include "mainwnd/dialogroad/DialogRoad.h"

#include "app/Globals.h"
#include "exam/TestOptions.h"
#include "exam/dialogroad/CTest4Dlg.h"
#include "mainwnd/CVestroDlg.h"
#include "mainwnd/dialogroad/CHtmlDlg.h"
#include "pages/PageWriter.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "roadkit/DialogLayout.h"
#include "update/BannerLayout.h"
#include "update/CAdHtmlDlg.h"

namespace ui = plat::ui;

DialogRoad::DialogRoad(CVestroDlg& main) : m_main(main) {}

DialogRoad::~DialogRoad() {
    // A panel still there goes (and frees itself); one that went with the main window is gone.
    if (ui::Window* panel = ui::Window::FromHandle(m_hExerCtrl)) {
        panel->DestroyWindow();
    }
}

bool DialogRoad::Open() {
    m_pLeftPage = std::make_unique<CHtmlDlg>(this);
    m_pContentPage = std::make_unique<CHtmlDlg>(this);
    m_pExerPage = std::make_unique<CExerDlg>(this);
    m_pExerPlayPage = std::make_unique<CExerPlayDlg>(this);
    m_pErrorPage = std::make_unique<CErrorDlg>(this);
    m_pFavoritePage = std::make_unique<CFavoriteDlg>(this);
    m_pVideoPlayDlg = std::make_unique<CVideoPlayDlg>(this);
    m_pVideoPage = std::make_unique<CVideoDlg>(this, m_pVideoPlayDlg.get());
    m_pExamPage = std::make_unique<CExamDlg>(this, this);
    m_pExamPage->SetSubject(Globals::s_pCurKM);
    m_pTestPlayPage = std::make_unique<CTestPlayDlg>();
    bool ok = true;
    for (plat::html::HtmlDialog* page : std::initializer_list<plat::html::HtmlDialog*>{
             m_pLeftPage.get(), m_pContentPage.get(), m_pExerPage.get(), m_pExerPlayPage.get(),
             m_pErrorPage.get(), m_pFavoritePage.get(), m_pVideoPlayDlg.get(), m_pVideoPage.get(),
             m_pExamPage.get(), m_pTestPlayPage.get()}) {
        ok = page->CreateDialog(&m_main) && ok;
        if (page->IsWindow() && page != m_pLeftPage.get()) {
            PlaceContent(*page);
        }
    }
    if (m_pVideoPlayDlg->IsWindow()) {
        // The lesson player takes the main window's page whole: the left page goes while it plays.
        m_pVideoPlayDlg->SetWindowPos(ui::ZOrder::Top, 1, 1, 1013, 602, 0);
    }
    for (CHtmlDlg* page : {m_pLeftPage.get(), m_pContentPage.get()}) {
        page->SetContentPage(m_pContentPage.get());
        page->SetSubject(Globals::s_pCurKM);
    }
    if (m_pLeftPage->IsWindow()) {
        const plat::Rect client = m_main.GetClientRect();
        m_pLeftPage->SetWindowPos(ui::ZOrder::Top, 0, 0, kLeftWidth, client.Height(), 0);
        m_pLeftPage->Navigate((Globals::PathOf(Globals::s_strResDir) / "dialogleft.htm").string());
    }
    if (m_pContentPage->IsWindow()) {
        m_pContentPage->Navigate(
            (Globals::PathOf(Globals::s_strResDir) / "help_exerlist.htm").string());
    }
    ShowHome();
    return ok;
}

void DialogRoad::PlaceContent(ui::Window& page) {
    const plat::Rect client = m_main.GetClientRect();
    page.SetWindowPos(ui::ZOrder::Top, kLeftWidth, 0, client.Width() - kLeftWidth, client.Height(),
                      0);
}

void DialogRoad::ShowHome() {
    ShowOnly(m_pContentPage.get());
    ShowLeftPage(true);
}

plat::Rect DialogRoad::SavedRect() const {
    return m_main.SavedRect();
}

void DialogRoad::RestoreHomePage() {
    GiveScreenBack();
    ShowHome();
}

void DialogRoad::TakeScreen(const plat::Rect& place) {
    if (!m_bScreenTaken) {
        m_rcBefore = m_main.GetWindowRect();
        m_bScreenTaken = true;
    }
    // The rectangle the learner had, however many starts took the screen since.
    m_main.SetSavedRect(m_rcBefore);
    m_main.SetWindowPos(ui::ZOrder::NoTopMost, place.left, place.top, place.Width(), place.Height(),
                        ui::SWP_SHOWWINDOW);
}

void DialogRoad::GiveScreenBack() {
    if (!m_bScreenTaken && !m_bStagePage) {
        return;
    }
    // The exam's stage page, or the page a practised question left, goes: the home page under
    // the road's pages again.
    m_bStagePage = false;
    m_main.Refresh();
    if (!m_bScreenTaken) {
        return;
    }
    m_bScreenTaken = false;
    m_main.SetSavedRect(m_rcBefore);
    m_main.SetWindowPos(ui::ZOrder::NoTopMost, m_rcBefore.left, m_rcBefore.top, m_rcBefore.Width(),
                        m_rcBefore.Height(), ui::SWP_SHOWWINDOW);
}

void DialogRoad::PlaceBanners() {
    m_main.CreateBanners(BannerCreator::PracticeStart);
}

void DialogRoad::RemoveBanners() {
    m_main.Update().RemoveBanners();
}

void DialogRoad::ReturnToOrigin(int origin) {
    // Every way back leaves the learner on the road's left page and a list page beside it, in
    // the window they had before the practice or the exam took the screen.
    GiveScreenBack();
    switch (origin) {
        case roadkit::ORIGIN_UNITSTUDY:
            // The road's own list of questions, written anew with its chapter and filters.
            if (m_pExerPage && m_pExerPage->IsWindow()) {
                ShowOnly(m_pExerPage.get());
                ShowLeftPage(true);
                m_pExerPage->WriteExerListPage(m_pExerPage->Chapter());
                break;
            }
            ShowHome();
            break;
        case roadkit::ORIGIN_ERRORBOOK:
            // The list beside the left page, which the start hid.
            ShowOnly(m_pErrorPage.get());
            ShowLeftPage(true);
            if (m_pErrorPage) {
                m_pErrorPage->WriteErrorListPage();
            }
            break;
        case roadkit::ORIGIN_FAVORITES:
            ShowOnly(m_pFavoritePage.get());
            ShowLeftPage(true);
            if (m_pFavoritePage) {
                m_pFavoritePage->WriteListPage();
            }
            break;
        case roadkit::ORIGIN_EXAMHISTORY:
            if (m_pExamPage && m_pExamPage->IsWindow()) {
                ShowOnly(m_pExamPage.get());
                ShowLeftPage(true);
                m_pExamPage->OnBtnHist();
                break;
            }
            ShowExamHall();
            break;
        default:
            ShowExamHall();
            break;
    }
}

void DialogRoad::ShowExamHall() {
    // The road's paper list beside its left page.
    if (m_pExamPage && m_pExamPage->IsWindow()) {
        ShowOnly(m_pExamPage.get());
        ShowLeftPage(true);
        m_pExamPage->WriteExamListPage();
        return;
    }
    ShowHome();
}

bool DialogRoad::ShowLeftMenu(const std::string& path) {
    if (!m_pLeftPage || !m_pLeftPage->IsWindow()) {
        return false;
    }
    ShowOnly(m_pVideoPage.get());
    ShowLeftPage(true);
    m_pLeftPage->Navigate(path);
    m_pLeftPage->Invalidate();
    return true;
}

void DialogRoad::LeaveLesson() {
    if (m_pVideoPlayDlg) {
        m_pVideoPlayDlg->LeaveLesson();
    }
}

void DialogRoad::ShowExerCtrl() {
    if (ui::Window* panel = ui::Window::FromHandle(m_hExerCtrl)) {
        panel->ShowWindow(ui::SW_SHOW);
    }
}

void DialogRoad::ExerCtrlGone(CExerCtrlDlg* panel) {
    if (panel == m_pExerCtrl) {
        m_pExerCtrl = nullptr;
        m_hExerCtrl = ui::kNoWindow;
    }
}

ui::Window& DialogRoad::MainWindow() {
    return m_main;
}

void DialogRoad::ResizeTo800x600() {
    // The system hides the main window here and shows its page windows; being their parent, it
    // stays in view instead, over the whole screen, so that they stand where they are placed.
    const plat::Size screen = ui::Desktop::Get().GetScreenSize();
    TakeScreen(plat::Rect{0, 0, screen.cx, screen.cy});
}

void DialogRoad::FullScreen() {
    const plat::Size screen = ui::Desktop::Get().GetScreenSize();
    TakeScreen(plat::Rect{0, 0, screen.cx, screen.cy});
}

void DialogRoad::ShowOnly(ui::Window* page) {
    for (ui::Window* each : std::initializer_list<ui::Window*>{
             m_pContentPage.get(), m_pExerPage.get(), m_pExerPlayPage.get(), m_pErrorPage.get(),
             m_pFavoritePage.get(), m_pVideoPlayDlg.get(), m_pVideoPage.get(), m_pExamPage.get(),
             m_pTestPlayPage.get()}) {
        if (each != nullptr && each != page && each->IsWindow()) {
            each->ShowWindow(ui::SW_HIDE);
        }
    }
    if (page != nullptr && page->IsWindow()) {
        page->ShowWindow(ui::SW_SHOW);
        page->Invalidate();
        return;
    }
    // No other page window: the road's left and content pages come back.
    if (m_pContentPage && m_pContentPage->IsWindow()) {
        m_pContentPage->ShowWindow(ui::SW_SHOW);
    }
    ShowLeftPage(true);
}

void DialogRoad::ShowLeftPage(bool show) {
    if (m_pLeftPage && m_pLeftPage->IsWindow()) {
        m_pLeftPage->ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
    }
}

void DialogRoad::SetExerCtrl(CExerCtrlDlg* panel) {
    // A panel left by an earlier practice (its player stopped, its 返回 never pressed) goes.
    if (ui::Window* old = ui::Window::FromHandle(m_hExerCtrl); old != nullptr && old != panel) {
        old->DestroyWindow();
    }
    m_pExerCtrl = panel;
    m_hExerCtrl = panel != nullptr ? panel->GetSafeHwnd() : ui::kNoWindow;
}

void DialogRoad::ShowQuestionChooser(ui::Window& panel) {
    CHtmlDlg* chooser = CHtmlDlg::OpenPopup(this, &panel);
    if (chooser == nullptr) {
        return;
    }
    PageWriter page(".SelectTM.htm");
    bool written = page.Open();
    if (written) {
        page.Line(
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta http-equiv=\"Content-Type\" "
            "content=\"text/html; charset=gb2312\" /></head>\r\n");
        page.Line(
            "<style type=\"text/css\">.fixedtd{color:red;position:relative;z-index:1;}</style>"
            "<body style=\"background:url(img/bg_bottom.jpg) fixed;overflow:hidden\">\r\n");
        page.Line(
            "<table width=280px height=120px border=\"1\" cellpadding=\"0\" "
            "cellspacing=\"0\">\r\n</table>");
        page.Line(
            "<table width=300px height=24px border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>"
            "<td align=\"center\" ><BUTTON  STYLE=\"WIDTH:66\" "
            "ID=\"btnSelectTM\">返回</BUTTON></td>"
            "</tr></table>");
        page.Line("</body></html>");
        written = page.Close();
    }
    if (!written) {
        ui::MessageBox(panel.GetSafeHwnd(), "文件创建失败!");
    } else {
        chooser->Navigate(page.path().string());
    }
    chooser->ShowWindow(ui::SW_SHOW);
    chooser->SetWindowPos(ui::ZOrder::TopMost, 0, 0, 300, 167, ui::SWP_NOMOVE);
    KeepOnScreen(*chooser);
}

void DialogRoad::KeepOnScreen(ui::Window& window) {
    const plat::Rect now = window.GetWindowRect();
    const plat::Rect kept = roadkit::KeptOnScreen(now, ui::Desktop::Get().GetScreenSize());
    if (kept != now) {
        window.SetWindowPos(ui::ZOrder::Top, kept.left, kept.top, 0, 0,
                            ui::SWP_NOSIZE | ui::SWP_NOZORDER);
    }
}

bool DialogRoad::StartPaper(CTest& paper, bool direct_entry, bool full_screen) {
    CTestPlayDlg* stage = m_pTestPlayPage.get();
    if (stage == nullptr || !stage->IsWindow()) {
        return false;
    }
    if (!direct_entry) {
        // The login page first; its tenth tick starts the paper directly.
        CHtmlDlg* login = CHtmlDlg::OpenPopup(this, &m_main);
        if (login == nullptr) {
            return false;
        }
        ShowLeftPage(false);
        // The login is modal over everything of the road: the main window and the pages in it
        // take no press until it goes (its cancel, or the paper it starts).
        login->SetHoldsOwner(true);
        login->SetPaper(&paper);
        login->Navigate((Globals::PathOf(Globals::s_strResDir) / "TestLogin.htm").string());
        login->ShowWindow(ui::SW_SHOW);
        login->SetWindowPos(ui::ZOrder::Top, 0, 0, 1017, 738, ui::SWP_NOMOVE | ui::SWP_NOZORDER);
        KeepOnScreen(*login);
        return true;
    }
    stage->SetPaper(&paper);
    // Strict mode as the paper list has it, or as the settings say when there is none.
    const bool show_help =
        m_pExamPage != nullptr ? m_pExamPage->ShowsHelp() : exam::TestOption("ShowHelp", true);
    CTest4Dlg* panel = CTest4Dlg::Create(this, stage, &paper, show_help, &m_main);
    if (panel == nullptr) {
        return false;
    }
    // Nothing of the home page stays within reach while the exam runs: the main window shows
    // the stage's own page, over the whole screen or centred around the stage (an 808 x 608
    // client), and keeps it until the exam's end gives the window back.
    const plat::Size screen = ui::Desktop::Get().GetScreenSize();
    if (full_screen) {
        TakeScreen(plat::Rect{0, 0, screen.cx, screen.cy});
    } else {
        TakeScreen(plat::Rect::FromPointSize(
            {(screen.cx - kStageWidth) / 2, (screen.cy - kStageHeight) / 2},
            {kStageWidth, kStageHeight}));
    }
    m_main.Navigate((Globals::PathOf(Globals::s_strResDir) / "testplay.htm").string());
    m_bStagePage = true;
    const plat::Rect panel_rect = panel->GetWindowRect();
    int x = screen.cx / 2 + 410;
    if (x + panel_rect.Width() > screen.cx) {
        x = screen.cx - panel_rect.Width();
    }
    panel->SetWindowPos(ui::ZOrder::TopMost, x, screen.cy / 2, panel_rect.Width(),
                        panel_rect.Height(), ui::SWP_SHOWWINDOW);
    panel->SetShowGrid([this, panel](const std::string& grid_page) {
        if (CHtmlDlg* grid = CHtmlDlg::OpenPopup(this, panel)) {
            grid->Navigate(grid_page);
            grid->ShowWindow(ui::SW_SHOW);
            grid->SetWindowPos(ui::ZOrder::TopMost, 0, 0, 300, 167, ui::SWP_NOMOVE);
            KeepOnScreen(*grid);
        }
    });
    panel->SetShowTips([this, panel] { ShowTipsPage(*panel); });
    const ui::Hwnd hpanel = panel->GetSafeHwnd();
    stage->SetShowPanel([hpanel] {
        if (ui::Window* shown = ui::Window::FromHandle(hpanel)) {
            shown->ShowWindow(ui::SW_SHOW);
        }
    });
    ShowLeftPage(false);
    stage->SetWindowPos(ui::ZOrder::Top, 4, full_screen ? 42 : 0, 800, 600,
                        ui::SWP_SHOWWINDOW | ui::SWP_NOZORDER);
    ShowOnly(stage);
    stage->LoadQuestion(1);
    panel->GotoQuestion(1);
    // The banners around the stage, by the one layout of the exam starts (none while the
    // banner service offers no pages); the panel's hand-in removes them.
    m_main.CreateBanners(BannerCreator::ExamStart);
    return true;
}

void DialogRoad::ShowTipsPage(ui::Window& panel) {
    CHtmlDlg* tips = CHtmlDlg::OpenPopup(this, &panel);
    if (tips == nullptr) {
        return;
    }
    tips->Navigate((Globals::PathOf(Globals::s_strResDir) / "czts.htm").string());
    tips->ShowWindow(ui::SW_SHOW);
    // The bottom right-hand corner of the screen.
    const plat::Size screen = ui::Desktop::Get().GetScreenSize();
    tips->SetWindowPos(ui::ZOrder::TopMost, screen.cx - kTipsWidth, screen.cy - kTipsHeight,
                       kTipsWidth, kTipsHeight, 0);
}
