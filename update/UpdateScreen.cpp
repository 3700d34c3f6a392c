/*
 * Connects the network checks to the main window: a button starts one worker, the program's start
 * another, and they post messages that the handlers here turn into popups, message boxes or the
 * start of the updater. m_bUpdating keeps the two checks from overlapping and m_bStopping turns
 * new ones away. The check objects are shared, so the window thread can cancel one while its
 * worker uses it. Both threads hold a plain pointer to the screen, so StopNetworkWorkers must join
 * them before it is destroyed. The banner windows are also placed and removed here.
 */
#include "update/UpdateScreen.h"

#include <condition_variable>
#include <mutex>
#include <system_error>

#include "app/Globals.h"
#include "platform/base/IniFile.h"
#include "platform/db/Variant.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "update/NoticeCheck.h"
#include "update/NoticePage.h"
#include "update/UpdateCheck.h"
#include "update/UpdateMessages.h"
#include "update/UpdatePages.h"
#include "update/UpdateSettings.h"

namespace fs = std::filesystem;
namespace ui = plat::ui;

// A one-time signal from the progress download to the start-up worker. Once ended is set it stays
// set, so a Wait that comes after End returns at once, and a second End does no harm.
struct UpdateScreen::ProgressEnd {
    std::mutex mutex;
    std::condition_variable cv;
    bool ended = false;

    void End() {
        {
            std::lock_guard lock(mutex);
            ended = true;
        }
        cv.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex);
        cv.wait(lock, [this] { return ended; });
    }
};

namespace {

UpdateSettings ReadSettings() {
    return UpdateSettings::Read(Globals::PathOf("cfg.ini"));
}

// Sets a flag (clears it, unless told otherwise) however the worker leaves.
class SetOnExit {
public:
    explicit SetOnExit(std::atomic<bool>& flag, bool value = false) : flag_(flag), value_(value) {}
    ~SetOnExit() { flag_ = value_; }
    SetOnExit(const SetOnExit&) = delete;
    SetOnExit& operator=(const SetOnExit&) = delete;

private:
    std::atomic<bool>& flag_;
    bool value_;
};

// Deleting before inserting leaves one row for the updater whether or not one existed.
void RecordUpdaterVersion(long version) {
    Globals::ExecuteSQL("delete from tb_localversion where f_filename=?",
                        {plat::db::Variant("autoupdate.exe")});
    Globals::ExecuteSQL("insert into tb_localversion(f_filename,f_path,f_version) values(?,?,?)",
                        {plat::db::Variant("autoupdate.exe"), plat::db::Variant(""),
                         plat::db::Variant(static_cast<std::int64_t>(version))});
}

}  // namespace

UpdateScreen::UpdateScreen(ScreenHost& host) : ScreenModule(host) {}

// Destroying a std::thread that is still joinable terminates the process, so the workers are
// joined first.
UpdateScreen::~UpdateScreen() {
    StopNetworkWorkers();
}

void UpdateScreen::AddPageEntries(plat::html::EventMap& events, plat::html::ExternalTable&) {
    events.OnId("btn_update", [this](const plat::html::ElementRef&) { return OnBtnUpdate(); });
}

// No connection is opened: the result only says whether an update host is configured.
int UpdateScreen::OpenInternet() {
    return ReadSettings().update_host.empty() ? -1 : 0;
}

int UpdateScreen::OnBtnUpdate() {
    if (OpenInternet() < 0) {
        ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), "更新初始化失败，请与技术支持联系!", "",
                       ui::MB_OK);
        return 0;
    }
    if (m_bUpdating || m_bStopping) {
        return 0;
    }
    m_bUpdating = true;
    // A thread stays joinable after its function returns, and assigning a new one over it would
    // terminate the process.
    if (m_updateThread.joinable()) {
        m_updateThread.join();  // the last check has cleared the flag and is leaving
    }
    UpdateCheck::Input input;
    input.settings = ReadSettings();
    input.program = Globals::ExePath();
    input.subject_key = Globals::GetSubjectKey();
    input.updater_version = Globals::s_nUpdaterVersion;
    input.data_version = Globals::s_nDataVersion;
    input.record_updater = RecordUpdaterVersion;
    m_update = std::make_shared<UpdateCheck>(std::move(input));
    m_updateThread =
        std::thread(AutoUpdateThread, this, m_update, m_host.HostWindow().GetSafeHwnd());
    return 0;
}

void UpdateScreen::AutoUpdateThread(UpdateScreen* self, std::shared_ptr<UpdateCheck> check,
                                    ui::Hwnd window) {
    UpdateOutcome outcome;
    {
        // The inner scope clears the flag before the result is posted, so by the time the handler
        // runs, the button can start another check.
        SetOnExit clear(self->m_bUpdating);
        outcome = check->Run();
    }
    if (outcome.checked) {
        ui::PostMessage(window, WM_UPDATE_CHECKED, outcome.newer_data ? 1 : 0, 0);
    } else {
        ui::PostMessage(window, WM_UPDATE_FAILED, static_cast<ui::WPARAM>(outcome.code), 0);
    }
}

void UpdateScreen::ShowPopup(int width, int height, const char* file, const std::string& html) {
    // Centres the popup: on a 1280 by 800 screen, a 550 by 290 popup gets left 365 and top 255.
    const plat::Size screen = ui::Desktop::Get().GetScreenSize();
    const int left = (screen.cx - width) / 2;
    const int top = (screen.cy - height) / 2;
    if (CHtmlPopupDlg* popup =
            m_host.OpenPopup(ui::ZOrder::Top, plat::Rect{left, top, left + width, top + height})) {
        m_host.ShowPopupPage(*popup, file, html);
    }
}

ui::LRESULT UpdateScreen::OnUpdateChecked(ui::WPARAM newer, ui::LPARAM) {
    if (newer == 0) {
        ShowPopup(550, 290, kUpdateSuccPage,
                  UpdateSuccHtml(Globals::GetSubjectName(), Globals::s_nDataVersion));
        return 0;
    }
    // Only an updater that verifies is started, and the program ends only when it started.
    const fs::path program = Globals::ExePath();
    // The signature is checked again because this run may have installed nothing, the updater
    // being current already, and then the file on disk has not been verified yet.
    if (InstalledUpdaterVerifies(program, ReadSettings()) &&
        plat::shell::RunProgram(UpdateCheck::InstalledUpdater(program), program)) {
        ui::PostQuitMessage(0);
        return 0;
    }
    Globals::WriteLog("AutoUpdate.Exe 未通过校验或无法启动");
    ShowPopup(360, 240, kVerifyFailPage, VerifyFailHtml());
    return 0;
}

ui::LRESULT UpdateScreen::OnUpdateFailed(ui::WPARAM code, ui::LPARAM) {
    switch (code) {
        case UPDATE_FAIL_VERSION_FILE_UNREADABLE:
            ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), "文件创建失败!", "", ui::MB_OK);
            break;
        case UPDATE_FAIL_UPDATER_VERSION_FETCH:
            ShowPopup(360, 240, kVersionFail1Page, VersionFail1Html());
            break;
        case UPDATE_FAIL_UPDATER_UNVERIFIED:
            ShowPopup(360, 240, kVerifyFailPage, VerifyFailHtml());
            break;
        // Codes 2, 3 and 4 (malformed updater version, failed updater fetch or copy, data version)
        // share the second notice.
        default:
            ShowPopup(360, 240, kVersionFail2Page, VersionFail2Html());
            break;
    }
    return 0;
}

void UpdateScreen::StartNotifyThread(std::function<void()> on_progress_ready) {
    // The thread stays joinable after it finishes, so the start-up check runs at most once for
    // each screen.
    if (m_bUpdating || m_bStopping || m_notifyThread.joinable()) {
        return;
    }
    m_bUpdating = true;
    m_progressEnd = std::make_shared<ProgressEnd>();
    std::shared_ptr<ProgressEnd> progress_end = m_progressEnd;
    // The callback holds its own reference to the signal, which therefore outlives the screen if
    // needed. If the download does not start, End is called here, because the worker would
    // otherwise wait forever.
    if (!Globals::StartProgressDownload(std::move(on_progress_ready),
                                        [progress_end] { progress_end->End(); })) {
        m_progressEnd->End();
    }
    NoticeCheck::Input input;
    input.settings = ReadSettings();
    input.program = Globals::ExePath();
    input.subject_key = Globals::GetSubjectKey();
    input.module_name = plat::ReadIniString(Globals::PathOf("cfg.ini"), "Version", "Name", "", 64);
    input.data_version = Globals::s_nDataVersion;
    m_notice = std::make_shared<NoticeCheck>(std::move(input));
    m_notifyThread = std::thread(NotifyThread, this, m_notice, m_host.HostWindow().GetSafeHwnd());
}

void UpdateScreen::NotifyThread(UpdateScreen* self, std::shared_ptr<NoticeCheck> check,
                                ui::Hwnd window) {
    // Declared first so that it runs on every way out, the early returns included: start-up counts
    // as done even when the check failed or was stopped.
    SetOnExit done(self->m_bStartupDone, true);
    NoticeCheck::Version version = NoticeCheck::Version::Failed;
    {
        // This scope covers the wait and the version check, which shares a file with the button's
        // check. The notice query comes after it, so the button already works during that query.
        SetOnExit clear(self->m_bUpdating);
        self->m_progressEnd->Wait();
        // Stopping the progress download also ends the wait, so waking up does not mean that the
        // check should go on.
        if (self->m_bStopping) {
            return;
        }
        version = check->CheckVersion();
    }
    if (version == NoticeCheck::Version::Newer) {
        ui::PostMessage(window, WM_NOTICE_NEWER_DATA, 0, 0);
        return;
    }
    if (version != NoticeCheck::Version::Current) {
        return;  // silent
    }
    const std::optional<NoticeReply> reply = check->AskNotice();
    if (!reply || self->m_bStopping) {
        return;
    }
    // A reply of 2 followed by markup saves the page and marks it for opening at exit. Code 1
    // saves it without opening it, and 0 or a negative code does neither.
    if (reply->code == 2) {
        Globals::s_bOpenNoticeAtExit = 1;
    }
    if (reply->code > 0 && !reply->page.empty()) {
        WriteNoticePage(Globals::ResPath() / ".notify.htm", reply->page);
    }
}

void UpdateScreen::OnNoticeNewerData() {
    ui::MessageBox(m_host.HostWindow().GetSafeHwnd(),
                   "目前有更新的版本可以下载。\r\n您可以点击“软件升级”进行更新！", "", ui::MB_OK);
}

void UpdateScreen::OpenNoticeAtExit() {
    const fs::path page = Globals::ResPath() / ".notify.htm";
    std::error_code ec;
    // The flag can be set without a page, as by a reply that is just the digit 2, so the file is
    // tested too. With ec, a file system error counts as no file instead of throwing.
    if (Globals::s_bOpenNoticeAtExit > 0 && fs::is_regular_file(page, ec)) {
        plat::shell::ShellExecute(m_host.HostWindow().GetSafeHwnd(), "open", page.string());
    }
}

void UpdateScreen::StopNetworkWorkers() {
    // The order matters: the flag keeps new work from starting, the cancels cut short transfers in
    // progress, and only then are the threads joined; joining first could last as long as the
    // network does. The flag is not cleared again, and a second call finds no thread to join.
    m_bStopping = true;
    if (m_update) {
        m_update->Cancel();
    }
    if (m_notice) {
        m_notice->Cancel();
    }
    if (m_notifyThread.joinable()) {
        Globals::StopProgressDownload();  // its end lets the start-up worker go on
        m_notifyThread.join();
    }
    if (m_updateThread.joinable()) {
        m_updateThread.join();
    }
}

void UpdateScreen::CreateBanners(BannerCreator creator) {
    const UpdateSettings settings = ReadSettings();
    BannerCounts counts;
    counts.side = Globals::s_nAdSideCount;
    counts.bottom = Globals::s_nAdBottomCount;
    counts.first_delay = Globals::s_nAdFirstDelay;
    counts.exam_first_delay = Globals::s_nAdExamFirstDelay;
    const BannerLayout layout =
        PlaceBanners(ui::Desktop::Get().GetScreenSize(), creator, Globals::s_nKmCode, counts);
    ui::Window& parent = m_host.HostWindow();
    for (const BannerPlace& place : layout.banners) {
        // The kind picks the slot, with anything but left and right going to the bottom one. A
        // banner already in its slot is reused and only moved and restarted.
        std::unique_ptr<CAdHtmlDlg>& ad = place.kind == AD_POS_LEFT    ? m_pAdLeft
                                          : place.kind == AD_POS_RIGHT ? m_pAdRight
                                                                       : m_pAdBottom;
        if (!ad) {
            auto made = std::make_unique<CAdHtmlDlg>(nullptr, false);
            // The window is stored only once it exists, so a failed creation leaves the slot empty
            // and a later call tries again.
            if (!made->CreateDialog(parent.IsWindow() ? &parent : nullptr)) {
                continue;
            }
            ad = std::move(made);
        }
        ad->SetServer(settings.ad_host, settings.serial);
        ad->SetWindowPos(ui::ZOrder::Top, place.rect.left, place.rect.top, place.rect.Width(),
                         place.rect.Height(), ui::SWP_NOZORDER | ui::SWP_SHOWWINDOW);
        ad->ShowWindow(ui::SW_HIDE);
        ad->m_nPosKind = place.kind;
        if (place.long_pause) {
            ad->m_bLongPause = true;
        }
        // A reused banner may have a timer running; restarting it counts the first delay from now.
        // Timers take milliseconds, so 3 minutes become 180000.
        ad->KillTimer(CAdHtmlDlg::IDT_AD_ROTATE);
        ad->SetTimer(CAdHtmlDlg::IDT_AD_ROTATE,
                     static_cast<ui::UINT>(layout.first_delay_minutes) * 60000u);
    }
}

void UpdateScreen::RemoveBanners() {
    for (std::unique_ptr<CAdHtmlDlg>* banner : {&m_pAdBottom, &m_pAdRight, &m_pAdLeft}) {
        // Empty slots are skipped, so a repeated call does nothing. The timer stops before its
        // window is destroyed, and the emptied slot lets CreateBanners make a new one.
        if (*banner) {
            (*banner)->KillTimer(CAdHtmlDlg::IDT_AD_ROTATE);
            (*banner)->ShowWindow(ui::SW_HIDE);
            (*banner)->DestroyWindow();
            banner->reset();
        }
    }
}
