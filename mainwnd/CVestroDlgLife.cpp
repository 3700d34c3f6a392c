#include <string>

#include "app/CKM.h"
#include "app/CSplashWnd.h"
#include "app/CTest.h"
#include "app/CVestroApp.h"
#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "engine/CFrameMgr.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "mainwnd/DragBand.h"
#include "mainwnd/dialogroad/DialogRoad.h"
#include "platform/base/Clock.h"
#include "platform/base/IniFile.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"

namespace ui = plat::ui;

namespace {

ui::DialogTemplate MainTemplate() {
    ui::DialogTemplate tpl;  // template 102: popup, no caption, no border
    tpl.width_du = 319;
    tpl.height_du = 199;
    tpl.style = ui::WS_POPUP | ui::WS_VISIBLE;
    return tpl;
}

std::filesystem::path CfgIni() {
    return Globals::PathOf("cfg.ini");
}

int ReadSetting(const char* section, const char* key, const char* def) {
    return plat::AtoI(plat::ReadIniString(CfgIni(), section, key, def, 64));
}

}  // namespace

CVestroDlg::CVestroDlg()
    : HtmlDialog(MainTemplate()), m_events(MakeEventMap(this)), m_external(MakeExternal(this)) {
    for (ScreenModule* screen : Screens()) {
        screen->AddPageEntries(m_events, m_external);
    }
    ReadSettings();
    m_demoOverlays.on_escape = [this] { OnDemoEscape(); };
}

CVestroDlg::~CVestroDlg() {
    if (CurrentQuestionHost() == this) {
        SetCurrentQuestionHost(nullptr);
    }
}

void CVestroDlg::ReadSettings() {
    Globals::s_nDataVersion = ReadSetting("Version", "SoftVer", "99999999");
    Globals::s_nUpdaterVersion = ReadSetting("Version", "AUVer", "99999999");
    Globals::s_bAutoTurnNext = ReadSetting("Settings", "AutoTurnNext", "0");
    Globals::s_bSlideFromStart = ReadSetting("Settings", "SlideFromStart", "0");
    Globals::s_bAutoShowKey = ReadSetting("Settings", "AutoShowKey", "0");
    Globals::s_bKnown1 = ReadSetting("Settings", "isKnown1", "0");
    Globals::s_bKnown2 = ReadSetting("Settings", "isKnown2", "0");
    Globals::s_bShowSplash = ReadSetting("Settings", "isShowSplash", "0");
    Globals::s_bStrict = ReadSetting("Settings", "Strict", "1");
    Globals::s_nClickInterval = ReadSetting("Settings", "ClickInterval", "0");
}

void CVestroDlg::WriteSettings() {
    const std::pair<const char*, std::int32_t> written[] = {
        {"AutoTurnNext", Globals::s_bAutoTurnNext}, {"SlideFromStart", Globals::s_bSlideFromStart},
        {"AutoShowKey", Globals::s_bAutoShowKey},   {"isKnown1", Globals::s_bKnown1},
        {"isKnown2", Globals::s_bKnown2},           {"isShowSplash", Globals::s_bShowSplash},
    };
    for (const auto& [key, value] : written) {
        plat::WriteIniString(CfgIni(), "Settings", key, std::to_string(value));
    }
}

bool CVestroDlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    Globals::s_hMainWnd = GetSafeHwnd();
    SetCurrentQuestionHost(this);

    const plat::Size screen = ui::Desktop::Get().GetScreenSize();
    if (screen.cx < 1024 || screen.cy < 600) {
        ui::MessageBox(GetSafeHwnd(),
                       "您的显示器分辨率设置过低，建议不低于1024*768，最低为1024*600，"
                       "否则程序不能正常使用",
                       "", ui::MB_OK);
    }
    Globals::s_bShowWizard = ReadSetting("Home", "ShowWizard", "1");
    ui::RegisterHotKey(GetSafeHwnd(), HOTKEY_STOP_DEMO, 0, ui::VK_F11);

    SetWindowText(Globals::s_strProductName + Globals::GetSubjectName() + "模块");
    PlaceForScreen(true);
    ShowWindow(ui::SW_HIDE);

    if (Globals::s_pApp != nullptr) {
        Globals::s_pApp->RegisterInstanceWindow();
    }
    Globals::s_tmUsageStart = Globals::Clock().WallTime();
    CSplashWnd::Show(nullptr);

    Refresh();
    Globals::WriteLog("Refresh();!");
    if (m_bDialogFlow) {
        m_pDialogRoad = std::make_unique<DialogRoad>(*this);
        m_pDialogRoad->Open();
    }
    Globals::WriteLog("Globals::LoadKMFromXML();!");
    Globals::loadTMPos();
    Globals::loadRandomTest();
    Globals::loadVideoStatus();
    Globals::WriteLog("Globals::loadVideoStatus();!");
    Globals::loadTMStatus();
    Globals::WriteLog("Globals::loadTMStatus();!");
    Globals::loadTestStatus();
    Globals::WriteLog("Globals::loadTestStatus();!");
    Globals::loadFavorite();
    Globals::loadError();
    if (Globals::s_pApp != nullptr) {
        Globals::s_pApp->OnMainWindowReady();  // from here on shut-down saves the records
    }

    if (Globals::s_arrKM.size() == 1) {
        m_pCurKM = Globals::s_arrKM[0].get();
        m_strKMId = std::to_string(m_pCurKM->m_nID);
    } else {
        for (const auto& km : Globals::s_arrKM) {
            if (km->m_nID == m_nKMId) {
                m_pCurKM = km.get();
                break;
            }
        }
    }
    if (m_pCurKM == nullptr) {
        ui::MessageBox(GetSafeHwnd(), "没有找到指定的科目", "", ui::MB_OK);
    }
    Globals::loadTestHistory();

    // The start-up network worker: the learner's progress (merged here, on the UI thread, when
    // the download says it is ready), the version check and the notice.
    const ui::Hwnd self = GetSafeHwnd();
    OpenInternet();
    m_update.StartNotifyThread([self] { ui::PostMessage(self, WM_PROGRESS_READY); });
    Globals::WriteLog("Globals::loadTestStatus();!");
    ShowWindow(ui::SW_SHOW);
    return true;
}

void CVestroDlg::PlaceForScreen(bool raise) {
    const plat::Size screen = ui::Desktop::Get().GetScreenSize();
    const int height = screen.cy <= 600 ? kLowHeight : kHeight;
    MoveWindow(0, 0, kWidth, height);
    // The size to come back to lies at the top-left corner: the centring does not change it.
    m_rcSaved = plat::Rect{0, 0, kWidth, height};
    SetWindowPos(ui::ZOrder::Top, (screen.cx - kWidth) / 2, (screen.cy - height - 40) / 2, 0, 0,
                 ui::SWP_NOSIZE | (raise ? 0 : ui::SWP_NOZORDER));
    m_rcPlaced = GetWindowRect();
}

void CVestroDlg::OnDisplayChange() {
    if (GetWindowRect() == m_rcPlaced) {
        PlaceForScreen(false);  // a popup open over the window stays over it
    }
}

void CVestroDlg::OnProgressReady() {
    Globals::MergeDownloadedProgress();
}

void CVestroDlg::OnClose() {
    if (m_bClosing) {
        return;
    }
    m_bClosing = true;
    m_video.LeaveVideo();  // a playing video ends and is recorded before the records are saved
    if (m_pDialogRoad) {
        m_pDialogRoad->LeaveLesson();
    }
    // The question being worked keeps its visit: its row is written before it goes (an exam
    // stays where it is, not handed in).
    CloseQuestion();
    WriteSettings();
    m_update.OpenNoticeAtExit();
    ui::UnregisterHotKey(GetSafeHwnd(), HOTKEY_STOP_DEMO);
    EndDialog(ui::IDCANCEL);
}

void CVestroDlg::OnDestroy() {
    m_video.LeaveVideo();
    if (m_pDialogRoad) {
        m_pDialogRoad->LeaveLesson();
    }
    // The network workers end before the records are saved.
    m_update.StopNetworkWorkers();
    if (Globals::s_pApp != nullptr) {
        Globals::s_pApp->ClearInstanceWindow();
    }
    if (Globals::s_hMainWnd == GetSafeHwnd()) {
        Globals::s_hMainWnd = ui::kNoWindow;
    }
}

void CVestroDlg::OnDocumentComplete(const std::string&) {
    if (!m_video.IsVideoPageShown()) {
        m_video.LeaveVideo();
    }
}

void CVestroDlg::OnPaint(plat::gfx::Canvas& canvas) {
    // The 1-pixel frame around the window.
    const plat::Rect r = GetClientRect();
    const plat::Color brush = kFrameColor;
    canvas.FillRect(plat::Rect{r.left, r.top, r.right, r.top + 1}, brush);
    canvas.FillRect(plat::Rect{r.left, r.top, r.left + 1, r.bottom}, brush);
    canvas.FillRect(plat::Rect{r.left, r.bottom - 1, r.right, r.bottom}, brush);
    canvas.FillRect(plat::Rect{r.right - 1, r.top, r.right, r.bottom}, brush);
}

int CVestroDlg::OnNcHitTest(plat::Point screen) const {
    return DragBandHitTest(GetWindowRect(), kDragBand, screen);
}

void CVestroDlg::OnLButtonDown(ui::UINT flags, plat::Point pt) {
    plat::Point screen = pt;
    ClientToScreen(&screen);
    SendMessage(ui::WM_NCLBUTTONDOWN, HTCAPTION,
                static_cast<ui::LPARAM>((screen.y << 16) | (screen.x & 0xFFFF)));
}

void CVestroDlg::OnMove(int x, int y) {
    if (Globals::s_pFrameMgr != nullptr) {
        Globals::s_pFrameMgr->PlaceAttached(x, y);
    }
}

void CVestroDlg::OnSysCommand(ui::UINT id) {
    // Minimised to the display's task bar, and back from it, as the system does; the about
    // item (16) and everything else do nothing.
    if ((id & 0xFFF0) == ui::SC_MINIMIZE || (id & 0xFFF0) == ui::SC_RESTORE) {
        ui::Message m{GetSafeHwnd(), ui::WM_SYSCOMMAND, id, 0};
        DefWindowProc(m);
    }
    // One practice is one tab: the side panel minimised with the practice window comes back
    // with it, whichever of their two tabs the learner chose.
    if ((id & 0xFFF0) == ui::SC_RESTORE) {
        CHtmlPopupDlg* panel = m_practice.ExerPanel();
        if (panel != nullptr && panel->IsWindow() && panel->IsIconic()) {
            panel->SendMessage(ui::WM_SYSCOMMAND, ui::SC_RESTORE);
        }
    }
}

void CVestroDlg::FullScreen() {
    m_rcSaved = GetWindowRect();
    const plat::Size screen = ui::Desktop::Get().GetScreenSize();
    SetWindowPos(ui::ZOrder::Top, 0, 0, screen.cx, screen.cy, ui::SWP_SHOWWINDOW);
}

void CVestroDlg::RestoreHomePage() {
    Refresh();
    SetWindowPos(ui::ZOrder::NoTopMost, m_rcSaved.left, m_rcSaved.top,
                 m_rcSaved.right - m_rcSaved.left, m_rcSaved.bottom - m_rcSaved.top,
                 ui::SWP_SHOWWINDOW);
}

int CVestroDlg::OnBtnMin() {
    plat::Point pt;
    ui::GetCursorPos(&pt);
    SendMessage(ui::WM_SYSCOMMAND, ui::SC_MINIMIZE,
                static_cast<ui::LPARAM>((pt.y << 16) | (pt.x & 0xFFFF)));
    return 0;
}

int CVestroDlg::OnBtnClose() {
    if (m_exam.OnWindowClose()) {
        return 0;  // an exam runs: the exam screen decides
    }
    if (m_practice.Practising()) {
        // The home page comes back whole: not under a question's frame, beside its panel, in
        // the window the frame gave its size.
        m_practice.LeavePracticeForHome();
        return 0;
    }
    if (GetCurrentUrl().find(".index.htm") == std::string::npos) {
        Refresh();
        return 0;
    }
    CHtmlPopupDlg::OpenExit();  // its OK closes this window
    return 0;
}

int CVestroDlg::OnBtnReturn() {
    if (m_video.IsVideoPageShown()) {
        return m_video.OnVideoReturn();
    }
    if (m_exam.OnExamReturn()) {
        return 0;
    }
    // The practice pages add their own ways back.
    Refresh();
    return 0;
}

int CVestroDlg::OnProblem() {
    CHtmlPopupDlg* form = CHtmlPopupDlg::Create();
    if (form == nullptr) {
        return 0;
    }
    form->SizeTo(550, 540);
    form->ShowProblem();
    form->PlaceCentred(ui::ZOrder::TopMost);
    return 0;
}
