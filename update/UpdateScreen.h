#pragma once
// The update, notice and banner part of the main window: the update button and its worker, the
// start-up network worker (progress download, version check, notice), the saved notice opened
// at close, and the banner windows of the older flows.
//
// Two workers at most: the start-up worker and the update worker. m_bUpdating is set on the UI
// thread just before one is started and cleared by it on every way out (the start-up worker
// clears it once its version check is over, before it asks for a notice). Workers report only by
// posted messages; boxes and popups show on the UI thread. StopNetworkWorkers cancels every
// transfer and joins both workers; the main window calls it when it is destroyed, before the
// records are saved.

#include <atomic>
#include <memory>
#include <thread>

#include "screens/ScreenModule.h"
#include "update/BannerLayout.h"
#include "update/CAdHtmlDlg.h"

class NoticeCheck;
class UpdateCheck;

class UpdateScreen : public ScreenModule {
public:
    explicit UpdateScreen(ScreenHost& host);
    ~UpdateScreen() override;

    void AddPageEntries(plat::html::EventMap& events, plat::html::ExternalTable& external) override;

    // ---- Online update ----
    int OnBtnUpdate();
    // 0 when an update server is named in the settings, -1 otherwise.
    int OpenInternet();
    int CloseInternet() { return 0; }
    plat::ui::LRESULT OnUpdateChecked(plat::ui::WPARAM newer, plat::ui::LPARAM);
    plat::ui::LRESULT OnUpdateFailed(plat::ui::WPARAM code, plat::ui::LPARAM);

    // ---- Start-up network work and notices ----
    // Starts the progress download and the start-up worker (main window initialisation).
    // `on_progress_ready` runs on the download's worker when a reply waits to be merged.
    void StartNotifyThread(std::function<void()> on_progress_ready);
    void OnNoticeNewerData();
    // At close: opens the saved notice with the desktop when the worker asked for it.
    void OpenNoticeAtExit();
    void StopNetworkWorkers();
    // The start-up worker has ended (its notice, if any, is stored).
    bool StartupWorkDone() const { return m_bStartupDone; }

    // ---- Banners ----
    // Places (and makes, when missing) the banner windows of `creator`.
    void CreateBanners(BannerCreator creator);
    // Stops, hides and removes every banner window.
    void RemoveBanners();
    // The banner windows made so far (null: none at that place).
    CAdHtmlDlg* LeftBanner() const { return m_pAdLeft.get(); }
    CAdHtmlDlg* RightBanner() const { return m_pAdRight.get(); }
    CAdHtmlDlg* BottomBanner() const { return m_pAdBottom.get(); }

    // An update check or download is under way.
    bool Updating() const { return m_bUpdating; }

private:
    static void AutoUpdateThread(UpdateScreen* self, std::shared_ptr<UpdateCheck> check,
                                 plat::ui::Hwnd window);
    static void NotifyThread(UpdateScreen* self, std::shared_ptr<NoticeCheck> check,
                             plat::ui::Hwnd window);
    void ShowPopup(int width, int height, const char* file, const std::string& html);

    std::atomic<bool> m_bUpdating{false};
    std::unique_ptr<CAdHtmlDlg> m_pAdLeft;
    std::unique_ptr<CAdHtmlDlg> m_pAdRight;
    std::unique_ptr<CAdHtmlDlg> m_pAdBottom;
    std::thread m_updateThread;
    std::thread m_notifyThread;
    std::shared_ptr<UpdateCheck> m_update;
    std::shared_ptr<NoticeCheck> m_notice;
    // The progress download has ended (or was never started): the start-up worker goes on.
    struct ProgressEnd;
    std::shared_ptr<ProgressEnd> m_progressEnd;
    std::atomic<bool> m_bStopping{false};
    std::atomic<bool> m_bStartupDone{false};
};
