#pragma once
// The update check as the worker runs it, without any window: the updater's version on the
// server, the updater itself when the server's is newer, and the question data's version.
//
// Nothing downloaded is installed unless it verifies: the updater and its detached signature
// (AutoUpdate.exe.sig beside it on the server) are fetched into temporary files under
// update/AutoUpdate, checked against the installation's key, renamed into place and copied, with
// the signature, to AutoUpdate.Exe in the program folder (mode 0755), each by a temporary file
// and a rename. A fetch that fails in any way (no connection, time-out, over the cap, cut short,
// a status other than 200) stores and replaces nothing.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/net/HttpClient.h"
#include "update/UpdateSettings.h"

// Failure codes of WM_UPDATE_FAILED.
inline constexpr int UPDATE_FAIL_UPDATER_VERSION_FETCH = 1;  // also at the second attempt
inline constexpr int UPDATE_FAIL_UPDATER_VERSION_FORM = 2;
inline constexpr int UPDATE_FAIL_UPDATER_FETCH = 3;
inline constexpr int UPDATE_FAIL_DATA_VERSION = 4;
inline constexpr int UPDATE_FAIL_UPDATER_UNVERIFIED = 5;       // deleted, never run
inline constexpr int UPDATE_FAIL_VERSION_FILE_UNREADABLE = 6;  // "文件创建失败!", no popup

struct UpdateOutcome {
    bool checked = false;  // the data version was read; else `code` says what failed
    int code = 0;
    bool newer_data = false;
};

class UpdateCheck {
public:
    struct Input {
        UpdateSettings settings;
        std::filesystem::path program;  // the program folder
        std::string subject_key;
        long updater_version = 0;
        long data_version = 0;
        // Writes the row of the updater's version once it is installed (on the worker).
        std::function<void(long version)> record_updater;
    };

    // Where the check keeps its files under the program folder.
    static std::filesystem::path UpdaterVersionFile(const std::filesystem::path& program);
    static std::filesystem::path DataVersionFile(const std::filesystem::path& program);
    static std::filesystem::path DownloadedUpdater(const std::filesystem::path& program);
    static std::filesystem::path InstalledUpdater(const std::filesystem::path& program);
    static std::filesystem::path SignatureOf(const std::filesystem::path& updater);

    explicit UpdateCheck(Input input);

    UpdateOutcome Run();
    // Ends the transfer in progress and every later one at once (any thread).
    void Cancel();

    // Fetches `target` into `file` through a temporary file beside it: 0 when the whole body of a
    // 200 reply is in place, -1 (and `file` as it was) otherwise.
    static int DownloadFile(plat::net::HttpClient& client, const std::string& target,
                            const std::filesystem::path& file);

private:
    int FetchVersion(const std::string& target, const std::filesystem::path& file);
    // 0 when the updater is installed, else a failure code.
    int InstallUpdater(long version);

    Input in_;
    plat::net::HttpClient versions_;
    plat::net::HttpClient programs_;
};

// True when AutoUpdate.Exe in the program folder verifies against its signature beside it.
bool InstalledUpdaterVerifies(const std::filesystem::path& program, const UpdateSettings& settings);
