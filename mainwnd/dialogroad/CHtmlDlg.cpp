/*
 * Runs an HTML page window and turns clicks on its elements into page changes. The constructor
 * builds an event map by class and id; the link handlers read a number from the element's id and
 * have the shared DialogRoad bring up the matching page. Login is a sequence: OnLogin checks the
 * fields and starts a timer, and the tenth tick in OnTimer starts the paper. The exam lock, taken
 * before the login, is given back here when the user cancels or the start fails. Reports and help
 * pages end in Show, which navigates m_pContentPage.
 */
#include "mainwnd/dialogroad/CHtmlDlg.h"

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"
#include "exam/ExamLock.h"
#include "exam/LoginLengths.h"
#include "exam/PaperScripts.h"
#include "exam/RandomDraw.h"
#include "exam/RandomPaper.h"
#include "exam/dialogroad/CTest4Dlg.h"
#include "mainwnd/dialogroad/DialogRoad.h"
#include "pages/PageWriter.h"
#include "platform/base/Clock.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"
#include "stats/StudyReports.h"

namespace ui = plat::ui;
namespace html = plat::html;

namespace {

ui::DialogTemplate PageTemplate(bool popup) {
    ui::DialogTemplate tpl;  // its creator places it and navigates it to its page
    tpl.id = popup ? CHtmlDlg::kSmallTemplateId : CHtmlDlg::kTemplateId;
    tpl.width_du = popup ? 60 : 319;
    tpl.height_du = popup ? 14 : 200;
    tpl.style = popup ? ui::WS_POPUP : ui::WS_CHILD;
    return tpl;
}

void ReportDbError(const std::string& message) {
    ui::MessageBox(Globals::s_hMainWnd, message, "", ui::MB_OK);
}

// The number of a link: its id read as a number; an element without id has none.
bool LinkNumber(const html::ElementRef& element, int* n) {
    if (element.id.empty()) {
        return false;
    }
    *n = plat::AtoI(element.id);
    return true;
}

}  // namespace

// The road is borrowed and may be null, which the handlers test before using it. The handlers
// capture this, so the object must stay at one address while its page can raise events.
CHtmlDlg::CHtmlDlg(DialogRoad* road, bool flat_scroll_bar, bool popup)
    : HtmlDialog(PageTemplate(popup)), m_bFlatScrollBar(flat_scroll_bar), m_pRoad(road) {
    m_events = MakeEventMap();
}

html::EventMap CHtmlDlg::MakeEventMap() {
    // Makes a handler that closes the window. A modal window ends its dialog with the given
    // result; a modeless one is hidden at once and destroyed when kDestroyLater arrives, and the
    // result is dropped.
    const auto close = [this](int result) {
        return [this, result](const html::ElementRef&) {
            if (IsModal()) {
                EndDialog(result);
            } else {
                // The handler still runs on the page: the window goes from the message loop.
                ShowWindow(ui::SW_HIDE);
                PostMessage(kDestroyLater);
            }
            return 0;
        };
    };
    html::EventMap map;
    map.OnClass("btnExer", [this](const html::ElementRef& e) { return OnBtnExer(e); })
        .OnClass("btnTest", [this](const html::ElementRef& e) { return OnBtnTest(e); })
        .OnClass("btnVideo", [this](const html::ElementRef& e) { return OnBtnVideo(e); })
        .OnClass("btnHelp", [this](const html::ElementRef& e) { return OnBtnHelp(e); })
        .OnClass("btnKSJS", [this](const html::ElementRef& e) { return OnBtnKSJS(e); })
        .OnClass("btnKSDG", [this](const html::ElementRef& e) { return OnBtnKSDG(e); })
        .OnClass("btnAna", [this](const html::ElementRef& e) { return OnBtnAna(e); })
        .OnId("Login", [this](const html::ElementRef&) { return OnLogin(); })
        .OnId("LoginCancel",
              [this, cancel = close(ui::IDCANCEL)](const html::ElementRef& e) {
                  // The close comes first, yet the members are read after it, which relies on
                  // close not destroying the object at once. With no m_pTest the exam lock is left
                  // alone.
                  cancel(e);
                  if (m_pTest != nullptr) {
                      exam::ReleaseExamLock();  // the paper list's start took it
                  }
                  if (m_pRoad != nullptr) {
                      m_pRoad->ShowExamHall();
                  }
                  return 0;
              })
        .OnId("CZTSCancel", close(ui::IDCANCEL))
        .OnId("btnRandom", [this](const html::ElementRef&) { return OnBtnRandom(); })
        .OnId("btnSelectTM", close(ui::IDCANCEL))
        .OnClass("btnSelTM", [this, done = close(ui::IDOK)](const html::ElementRef& e) {
            // The exam panel's grid: the panel goes to the cell's number.
            const int n = plat::AtoI(e.id);
            // The owner is asked for after the close, which again relies on the window outliving
            // this handler. An owner that is not a CTest4Dlg is told nothing.
            done(e);
            if (auto* panel = dynamic_cast<CTest4Dlg*>(GetOwner())) {
                panel->GotoQuestion(n);
            }
            return 0;
        });
    return map;
}

CHtmlDlg* CHtmlDlg::OpenPopup(DialogRoad* road, ui::Window* parent) {
    // The flag is set only once the window exists: a failed creation is deleted here, and
    // PostNcDestroy must not delete the object a second time. On success the popup owns itself, so
    // the caller gets a borrowed pointer that dies with the window.
    auto* dlg = new CHtmlDlg(road, true, true);
    if (!dlg->CreateDialog(parent)) {
        delete dlg;
        return nullptr;
    }
    dlg->m_bFreeWithWindow = true;
    return dlg;
}

ui::LRESULT CHtmlDlg::WindowProc(ui::Message& msg) {
    if (msg.message == kDestroyLater) {
        DestroyWindow();
        return 0;
    }
    return HtmlDialog::WindowProc(msg);
}

void CHtmlDlg::PostNcDestroy() {
    if (m_bFreeWithWindow) {
        delete this;
    }
}

bool CHtmlDlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    Navigate("about:blank");
    return false;
}

void CHtmlDlg::DoDataExchange(html::DataExchange& dx) {
    dx.Text("seat", m_strSeat);
    dx.Text("sfzid", m_strIdCard);
}

void CHtmlDlg::OnDocumentComplete(const std::string& url) {
    // UpdateData(false) writes the seat and sfzid values into the page, so it waits until the
    // login page has loaded.
    if (url.ends_with("TestLogin.htm")) {
        UpdateData(false);
    }
}

bool CHtmlDlg::PreTranslateMessage(ui::Message& msg) {
    if (msg.message == ui::WM_KEYDOWN &&
        (msg.wParam == ui::VK_RETURN || msg.wParam == ui::VK_ESCAPE)) {
        return false;  // these keys never close the page
    }
    return HtmlDialog::PreTranslateMessage(msg);
}

int CHtmlDlg::OnBtnExer(const html::ElementRef& element) {
    int n = 0;
    if (!LinkNumber(element, &n) || m_pRoad == nullptr) {
        return 0;
    }
    DialogRoad& road = *m_pRoad;
    // Two numbers are reserved: 1000 opens the error list and 1001 the favourites. Any other
    // number is a chapter, so id 12 writes chapter 12 afresh and then shows the list.
    if (n == 1000) {
        road.ShowOnly(road.m_pErrorPage.get());
        road.ShowLeftPage(true);
        if (road.m_pErrorPage) {
            road.m_pErrorPage->WriteErrorListPage();
        }
    } else if (n == 1001) {
        road.ShowOnly(road.m_pFavoritePage.get());
        road.ShowLeftPage(true);
        if (road.m_pFavoritePage) {
            road.m_pFavoritePage->WriteListPage();
        }
    } else if (CExerDlg* list = road.m_pExerPage.get()) {
        list->WriteChapterAfresh(n);
        road.ShowOnly(list);
        road.ShowLeftPage(true);
    }
    return 0;
}

int CHtmlDlg::OnBtnTest(const html::ElementRef& element) {
    int n = 0;
    if (!LinkNumber(element, &n) || m_pRoad == nullptr) {
        return 0;
    }
    // 1000 the paper list, 1002 the history of every attempt.
    if ((n == 1000 || n == 1002) && m_pRoad->m_pExamPage) {
        m_pRoad->ShowOnly(m_pRoad->m_pExamPage.get());
        m_pRoad->ShowLeftPage(true);
        if (n == 1000) {
            m_pRoad->m_pExamPage->WriteExamListPage();
        } else {
            m_pRoad->m_pExamPage->OnBtnHist();
        }
    }
    if (n == 1001 && m_pRoad->m_pErrorPage) {
        m_pRoad->ShowOnly(m_pRoad->m_pErrorPage.get());
        m_pRoad->ShowLeftPage(true);
        m_pRoad->m_pErrorPage->WriteErrorListPage();
    }
    return 0;
}

int CHtmlDlg::OnBtnVideo(const html::ElementRef& element) {
    int n = 0;
    if (!LinkNumber(element, &n) || m_pRoad == nullptr || !m_pRoad->m_pVideoPage) {
        return 0;
    }
    CVideoDlg& lessons = *m_pRoad->m_pVideoPage;
    lessons.UpdateData(false);
    lessons.WriteVideoListPage(n);
    m_pRoad->ShowOnly(&lessons);
    m_pRoad->ShowLeftPage(true);
    return 0;
}

void CHtmlDlg::ShowInContentPage(const char* prefix, const html::ElementRef& element) {
    int n = 0;
    if (LinkNumber(element, &n)) {
        // An id of 3 under btnHelp becomes help_3.htm in the resource directory; an element
        // without an id changes nothing.
        Show((Globals::PathOf(Globals::s_strResDir) / (prefix + std::to_string(n) + ".htm"))
                 .string());
    }
}

int CHtmlDlg::OnBtnHelp(const html::ElementRef& element) {
    ShowInContentPage("help_", element);
    return 0;
}

int CHtmlDlg::OnBtnKSJS(const html::ElementRef& element) {
    ShowInContentPage("ksjs_", element);
    return 0;
}

int CHtmlDlg::OnBtnKSDG(const html::ElementRef& element) {
    ShowInContentPage("ksdg_", element);
    return 0;
}

int CHtmlDlg::OnLogin() {
    // UpdateData(true) pulls the typed values into the members, so the checks below see what the
    // page holds now. A failed check stays on the login page and starts no timer.
    UpdateData(true);
    if (!exam::SeatLengthOk(m_strSeat)) {
        ui::MessageBox(GetSafeHwnd(), "座位号为两位数字", "提示",
                       ui::MB_OK | ui::MB_ICONINFORMATION);
        return 0;
    }
    if (!exam::IdCardLengthOk(m_strIdCard)) {
        ui::MessageBox(GetSafeHwnd(), "身份证应为18位或15位数字", "提示",
                       ui::MB_OK | ui::MB_ICONINFORMATION);
        return 0;
    }
    Navigate((Globals::PathOf(Globals::s_strResDir) / "TestProgress.htm").string());
    // Resetting the count before the timer starts gives each login the full ten ticks, about ten
    // seconds at 1000 ms.
    m_nTicks = 0;
    SetTimer(kLoginTimer, 1000);
    return 0;
}

void CHtmlDlg::OnTimer(ui::UINT id) {
    if (id != kLoginTimer) {
        return;
    }
    if (++m_nTicks < 10) {
        return;
    }
    // The tenth tick starts the paper on the stage; the login page goes. A start that cannot
    // be made gives the exam lock back.
    KillTimer(kLoginTimer);
    if (m_pRoad == nullptr || m_pTest == nullptr || !m_pRoad->StartPaper(*m_pTest, true, true)) {
        exam::ReleaseExamLock();
    }
    // Only a window made by OpenPopup is taken away here; any other stays and remains its
    // creator's to remove.
    if (m_bFreeWithWindow) {
        ShowWindow(ui::SW_HIDE);
        PostMessage(kDestroyLater);
    }
}

int CHtmlDlg::OnBtnRandom() {
    CKM* km = Globals::s_pCurKM;
    if (km == nullptr) {
        return 0;
    }
    PageWriter sql(".mnkc.sql");
    PageWriter txt(".mnkc.txt");
    // Both files are opened before the paper is added, so a failure here leaves the subject
    // without a new paper.
    if (!sql.Open() || !txt.Open()) {
        ui::MessageBox(GetSafeHwnd(), "创建文件失败！");
        return 0;
    }
    plat::MsvcRand rng(exam::DrawSeed(Globals::Clock().WallTime()));
    exam::AddRandomPaper(*km, rng);
    std::vector<CTM*> bank;
    for (const auto& tm : Globals::s_arrTM) {
        bank.push_back(tm.get());
    }
    // Seeding again makes the script draw start from a seed, not from wherever the paper's draw
    // left the generator.
    rng.srand(exam::DrawSeed(Globals::Clock().WallTime()));
    const exam::PaperScripts scripts = exam::MakePaperScripts(bank, km->m_nID, rng);
    sql.Line(scripts.sql);
    txt.Line(scripts.txt);
    if (!sql.Close() || !txt.Close()) {
        // There is no return here: the paper has already been added, so the list below is still
        // rewritten.
        ui::MessageBox(GetSafeHwnd(), "创建文件失败！");
    }
    if (m_pRoad != nullptr && m_pRoad->m_pExamPage) {
        m_pRoad->m_pExamPage->WriteExamListPage();
    }
    return 0;
}

int CHtmlDlg::OnBtnAna(const html::ElementRef& element) {
    switch (plat::AtoI(element.id)) {
        case 1:
            ShowStudyTimeReport();
            break;
        case 2:
            ShowActivityReport();
            break;
        case 3:
            ShowProgressReport();
            break;
        case 4:
            ShowEmptyReport();
            break;
        default:
            break;
    }
    return 0;
}

void CHtmlDlg::ShowStudyTimeReport() {
    Show(stats::WriteStudyTimeReport(Globals::s_pConnection.get(), Globals::s_pCurKM,
                                     ReportDbError));
}

void CHtmlDlg::ShowActivityReport() {
    Show(stats::WriteActivityReport(Globals::s_pConnection.get(), ReportDbError));
}

void CHtmlDlg::ShowProgressReport() {
    // This report takes the window's own m_pCurKM, while the study-time report takes the shared
    // Globals::s_pCurKM.
    Show(stats::WriteProgressReport(m_pCurKM));
}

void CHtmlDlg::Show(const std::string& path) {
    // An empty path means there is no page to show, so the page on view stays. The reports are
    // written before this test, so they run even when there is no content page.
    if (path.empty() || m_pContentPage == nullptr) {
        return;
    }
    m_pContentPage->Navigate(path);
    if (m_pRoad != nullptr) {
        m_pRoad->ShowOnly(m_pContentPage);
        m_pRoad->ShowLeftPage(true);
    }
}
