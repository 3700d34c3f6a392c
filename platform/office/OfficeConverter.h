#pragma once
// Turns a learner's word-processor, spreadsheet or presentation file into Office Open XML
// through one headless office process, started at the first document and kept for the next.
//
// The office runs with a private profile (macros never run, links never updated, no remote
// content), without a network of its own where the system allows (OfficeProcess), on a copy of
// the learner's file, so the learner's file is never written or locked. A document that fails,
// takes longer than the time-out, crashes the office or leaves it above its memory bound ends
// the office; the next document starts a fresh one. A document that failed or lost its office
// is tried once more on a fresh office, within what is left of its time; one that timed out is
// not. The office's start has a time-out of its own, well above a document's. The program holds one
// converter
// (`Instance`), which ends its office when the program ends, or earlier through `Shutdown`.

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/office/Error.h"
#include "platform/office/Family.h"

namespace plat::office {

class OfficeBridge;
class OfficeLauncher;
class OfficeProcess;
class OfficeWatchdog;

class OfficeConverter {
public:
    struct Settings {
        // The office program; when it is missing every document fails with
        // ErrorKind::Unavailable and the family's creation-failure text.
        std::filesystem::path program = "/usr/lib/libreoffice/program/soffice.bin";
        // The longest one document may take, both its tries together; the first document of a
        // freshly started office may take as long as the start (`startTimeout`) when that is
        // longer.
        std::chrono::milliseconds timeout{20000};
        // The longest the office's start may take (a fresh profile makes it start, set itself
        // up and start again): well above a document's, for a machine busy with other work. A
        // start that fails is tried once more.
        std::chrono::milliseconds startTimeout{120000};
        // An office whose resident memory is above this after a document is ended: a huge
        // document leaves it too big to read the next one.
        std::size_t memoryBound = std::size_t{600} << 20;
        // Where the private folder goes; empty: the system's temporary folder.
        std::filesystem::path tempRoot;
        // Only for the test that proves the macro barrier: lets documents run their macros (low
        // macro security, macros allowed at load), and loads documents visibly (an office runs
        // load macros only in visible documents).
        bool runMacros = false;
        bool loadVisible = false;
        // Off only for the test that proves the profile alone keeps remote content out.
        bool isolateNetwork = true;
        // Only for tests: called on the converting thread as each try of a document begins,
        // with the office's process id and the time the try is allowed.
        std::function<void(pid_t office, std::chrono::milliseconds allowed)> onTry;
    };

    // Where no office starts, how the documents fail: the program (or the office's runtime) is
    // missing, ErrorKind::Unavailable with the family's creation-failure text; it is there but
    // did not answer before the start's time-out, or ended, in two starts, ErrorKind::NotStarted
    // with this text.
    static constexpr char kNotStartedText[] = "办公软件未能启动，本题未评分，请稍后再评分。";
    // A document the office did not read within its time (a busy machine): ErrorKind::Timeout
    // with this text and the file's name. It says nothing of the learner's answer.
    static constexpr char kTimeOutText[] =
        "办公软件未能在限定时间内读完文件（打开文件超时，已停止办公软件），本题未评分，"
        "请稍后再评分。文件：";

    // The program's converter. Nothing starts before its first document.
    static OfficeConverter& Instance();

    OfficeConverter();
    explicit OfficeConverter(Settings settings);
    OfficeConverter(const OfficeConverter&) = delete;
    OfficeConverter& operator=(const OfficeConverter&) = delete;
    ~OfficeConverter();

    // Take effect from the next document on.
    void SetTimeout(std::chrono::milliseconds timeout);
    void SetStartTimeout(std::chrono::milliseconds timeout);
    void SetMemoryBound(std::size_t bytes);
    // Told on the converting thread when an office starts for a document (true) and when that
    // start has ended (false), whatever its outcome; a start can take long.
    void SetStartNotice(std::function<void(bool starting)> notice);
    // How many starts have failed (ErrorKind::NotStarted) so far; from any thread.
    unsigned StartFailures() const { return m_startFailures; }
    // How many documents have timed out (ErrorKind::Timeout) so far; from any thread.
    unsigned TimeOuts() const { return m_timeOuts; }

    // The learner's file as an Office Open XML file (.docx, .xlsx, .pptx) in the converter's
    // private folder, valid until the next conversion or `Shutdown`. Throws Error: Unavailable
    // without an office, BadFile for a missing, damaged or wrong-kind file (one the office does
    // not take for the family's), Timeout when the office took too long.
    std::filesystem::path ConvertToOoxml(const std::filesystem::path& learnerFile, Family family);

    // Stores `source` (any file the office reads) as `target` with the office's export filter
    // `filterName`, for files the program writes itself. Throws Error as above.
    void StoreAs(const std::filesystem::path& source, const std::filesystem::path& target,
                 const std::string& filterName);

    // Ends the office and removes the private folder. The next document starts it again.
    void Shutdown();

    // From any thread, while another converts: kills the office now, and the document under
    // way and every one after it fails with ErrorKind::Cancelled until `Resume`.
    void Cancel();
    void Resume();

    // What a program killed before it could end its office leaves: the private folders of
    // ended programs under `tempRoot` (the system's temporary folder when empty) and the
    // office's pipe sockets of ended programs in /tmp. Only this user's.
    static void RemoveLeftovers(const std::filesystem::path& tempRoot = {});

    // The office's process id while it runs (for diagnostics and tests).
    std::optional<pid_t> OfficePid() const;

private:
    struct Job;
    enum class Outcome { Stored, Refused, Failed, Lost, TimedOut, Cancelled };
    enum class Start { Running, Failed };
    Job NewJob(const std::filesystem::path& source, const std::string& failureText);
    void EnsureOffice(const std::string& failureText);
    void StartOffice(const std::string& failureText);
    Start LaunchOnce(const std::string& failureText);
    Outcome TryJob(const Job& job, std::chrono::milliseconds allowed);
    void RunJob(const Job& job, const std::string& failureText);
    void EndOffice();
    void ThrowIfCancelled() const;
    bool AboveMemoryBound() const;
    std::filesystem::path NewJobFolder();

    mutable std::mutex m_mutex;
    Settings m_settings;
    std::filesystem::path m_folder;  // private, 0700; empty before the first document
    std::string m_pipeName;
    unsigned m_jobs = 0;
    std::unique_ptr<OfficeProcess> m_process;
    std::unique_ptr<OfficeBridge> m_session;
    std::unique_ptr<OfficeWatchdog> m_watchdog;
    std::unique_ptr<OfficeLauncher> m_launcher;  // the thread the office is forked from
    std::function<void(bool)> m_startNotice;
    std::atomic<unsigned> m_startFailures{0};
    std::atomic<unsigned> m_timeOuts{0};
    bool m_freshOffice = false;  // no document has been tried on the running office yet
    std::atomic<bool> m_cancelled{false};
    std::atomic<pid_t> m_officeGroup{-1};  // what Cancel kills, without the lock
};

}  // namespace plat::office
