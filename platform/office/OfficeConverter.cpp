#include "platform/office/OfficeConverter.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <random>
#include <thread>

#include "platform/office/OfficeBridge.h"
#include "platform/office/OfficeFilters.h"
#include "platform/office/OfficeLauncher.h"
#include "platform/office/OfficeProcess.h"
#include "platform/office/OfficeProfile.h"
#include "platform/office/OfficeWatchdog.h"

namespace plat::office {

namespace {

namespace fs = std::filesystem;

// A fresh profile makes the office set itself up and end with this code; it is then started
// again on the same profile.
constexpr int kRestartExitCode = 81;
constexpr int kStartAttempts = 3;

std::string FileUrl(const fs::path& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// The learner's extension when it is a plain one (it helps the office's detection), else none.
std::string PlainExtension(const fs::path& file) {
    std::string ext = file.extension().string();
    if (ext.size() < 2 || ext.size() > 6) {
        return {};
    }
    for (std::size_t i = 1; i < ext.size(); ++i) {
        unsigned char c = ext[i];
        if (!std::isalnum(c)) {
            return {};
        }
        ext[i] = static_cast<char>(std::tolower(c));
    }
    return ext;
}

std::string RandomTag() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 35);
    std::string tag;
    for (int i = 0; i < 16; ++i) {
        unsigned d = digit(device);
        tag += static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    }
    return tag;
}

// A program killed before it could clean up leaves its private folder behind
// (<temp>/vestro-office-<process id>-XXXXXX), and its office's pipe socket
// (/tmp/OSL_PIPE_<user id>_vestro-office-<process id>-<tag>); the next one removes those of
// ended processes that belong to this user: folders when `folders`, else sockets.
void RemoveOfEndedPrograms(const fs::path& root, const std::string& prefix, bool folders) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(root, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        const std::size_t dash = name.find('-', prefix.size());
        const std::string digits = name.substr(prefix.size(), dash - prefix.size());
        if (dash == std::string::npos || digits.empty() ||
            digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) {
            continue;
        }
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        struct stat st {};
        if (pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH ||
            lstat(e.path().c_str(), &st) != 0 || st.st_uid != getuid() ||
            !(folders ? S_ISDIR(st.st_mode) : S_ISSOCK(st.st_mode))) {
            continue;
        }
        std::error_code ignored;
        fs::remove_all(e.path(), ignored);
    }
}

// The resident memory of a process in bytes, 0 when it cannot be read.
std::size_t ResidentBytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            std::size_t kb = 0;
            status >> kb;
            return kb * 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace

struct OfficeConverter::Job {
    fs::path input;
    fs::path output;
    std::string exportFilter;
    std::optional<Family> family;  // set: the detected filter must be one of this family
    std::string importFilter;      // used when no family is given; empty: the office's choice
    std::string name;              // the file as the learner knows it, for messages
};

OfficeConverter& OfficeConverter::Instance() {
    static OfficeConverter converter;
    return converter;
}

OfficeConverter::OfficeConverter() : OfficeConverter(Settings{}) {}

OfficeConverter::OfficeConverter(Settings settings) : m_settings(std::move(settings)) {}

OfficeConverter::~OfficeConverter() {
    try {
        Shutdown();
    } catch (...) {
    }
}

void OfficeConverter::SetTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(m_mutex);
    m_settings.timeout = timeout;
}

void OfficeConverter::SetStartTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(m_mutex);
    m_settings.startTimeout = timeout;
}

void OfficeConverter::SetStartNotice(std::function<void(bool starting)> notice) {
    std::lock_guard lock(m_mutex);
    m_startNotice = std::move(notice);
}

void OfficeConverter::SetMemoryBound(std::size_t bytes) {
    std::lock_guard lock(m_mutex);
    m_settings.memoryBound = bytes;
}

std::optional<pid_t> OfficeConverter::OfficePid() const {
    std::lock_guard lock(m_mutex);
    if (m_process && m_process->Pid() > 0) {
        return m_process->Pid();
    }
    return std::nullopt;
}

void OfficeConverter::RemoveLeftovers(const fs::path& tempRoot) {
    fs::path root = tempRoot;
    std::error_code ec;
    if (root.empty()) {
        root = fs::temp_directory_path(ec);
    }
    RemoveOfEndedPrograms(root, "vestro-office-", true);
    RemoveOfEndedPrograms("/tmp", "OSL_PIPE_" + std::to_string(getuid()) + "_vestro-office-",
                          false);
}

void OfficeConverter::Cancel() {
    m_cancelled = true;
    const pid_t group = m_officeGroup.load();
    if (group > 0) {
        kill(-group, SIGKILL);
    }
}

void OfficeConverter::Resume() {
    m_cancelled = false;
}

void OfficeConverter::ThrowIfCancelled() const {
    if (m_cancelled) {
        throw Error(ErrorKind::Cancelled, "评分已取消");
    }
}

bool OfficeConverter::AboveMemoryBound() const {
    return m_process && m_process->Pid() > 0 &&
           ResidentBytes(m_process->Pid()) > m_settings.memoryBound;
}

fs::path OfficeConverter::ConvertToOoxml(const fs::path& learnerFile, Family family) {
    std::lock_guard lock(m_mutex);
    ThrowIfCancelled();
    Job job = NewJob(learnerFile, CreationFailureText(family));
    job.output = job.input.parent_path() / (std::string("document") + OoxmlExtension(family));
    job.exportFilter = OoxmlFilter(family);
    job.family = family;
    RunJob(job, CreationFailureText(family));
    return job.output;
}

void OfficeConverter::StoreAs(const fs::path& source, const fs::path& target,
                              const std::string& filterName) {
    std::lock_guard lock(m_mutex);
    ThrowIfCancelled();
    Job job = NewJob(source, CreationFailureText(Family::Word));
    job.output = job.input.parent_path() / ("stored" + PlainExtension(target));
    job.exportFilter = filterName;
    RunJob(job, CreationFailureText(Family::Word));
    std::error_code ec;
    fs::create_directories(fs::absolute(target).parent_path(), ec);
    fs::copy_file(job.output, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        throw Error(ErrorKind::BadFile, "无法写入文件：" + target.string());
    }
}

OfficeConverter::Job OfficeConverter::NewJob(const fs::path& source,
                                             const std::string& failureText) {
    Job job;
    job.name = source.filename().string();
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        throw Error(ErrorKind::BadFile, "找不到文件：" + job.name);
    }
    EnsureOffice(failureText);
    // The office works on a copy: the learner's file is only read, never written or locked.
    job.input = NewJobFolder() / ("source" + PlainExtension(source));
    if (!fs::copy_file(source, job.input, ec)) {
        throw Error(ErrorKind::BadFile, "无法读取文件：" + job.name);
    }
    fs::permissions(job.input, fs::perms::owner_read | fs::perms::owner_write, ec);
    return job;
}

void OfficeConverter::Shutdown() {
    std::lock_guard lock(m_mutex);
    EndOffice();
    m_watchdog.reset();
    if (!m_folder.empty()) {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
        m_folder.clear();
    }
}

void OfficeConverter::EnsureOffice(const std::string& failureText) {
    if (m_process && m_session && m_process->Running() && m_session->Connected()) {
        return;
    }
    EndOffice();
    StartOffice(failureText);
}

void OfficeConverter::StartOffice(const std::string& failureText) {
    if (!m_watchdog) {
        m_watchdog = std::make_unique<OfficeWatchdog>();
    }
    if (!m_launcher) {
        m_launcher = std::make_unique<OfficeLauncher>();
    }
    if (m_folder.empty()) {
        fs::path root = m_settings.tempRoot;
        std::error_code ec;
        if (root.empty()) {
            root = fs::temp_directory_path(ec);
        }
        RemoveLeftovers(root);
        std::string pattern =
            (root / ("vestro-office-" + std::to_string(getpid()) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) {
            throw Error(ErrorKind::Unavailable, failureText);
        }
        m_folder = pattern;
    }
    struct Notice {
        const std::function<void(bool)>& notice;
        explicit Notice(const std::function<void(bool)>& n) : notice(n) {
            if (notice) {
                notice(true);
            }
        }
        ~Notice() {
            if (notice) {
                notice(false);
            }
        }
    } notice(m_startNotice);
    // An office that did not come up (a busy machine, a profile it choked on) gets one more
    // start, on a fresh profile.
    for (int start = 0; start < 2; ++start) {
        if (LaunchOnce(failureText) == Start::Running) {
            m_freshOffice = true;
            return;
        }
    }
    ++m_startFailures;
    throw Error(ErrorKind::NotStarted, kNotStartedText);
}

OfficeConverter::Start OfficeConverter::LaunchOnce(const std::string& failureText) {
    m_pipeName = "vestro-office-" + std::to_string(getpid()) + "-" + RandomTag();
    if (!WriteOfficeProfile(m_folder / "profile", m_settings.runMacros)) {
        throw Error(ErrorKind::Unavailable, failureText);
    }
    m_process = std::make_unique<OfficeProcess>();
    // One deadline for the whole start, the restart of a fresh profile included.
    const auto deadline = std::chrono::steady_clock::now() + m_settings.startTimeout;
    auto left = [&] {
        return std::max(std::chrono::milliseconds(1),
                        std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now()));
    };
    try {
        m_session = MakeOfficeBridge();
        for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
            const OfficeProcess::Launch launch{m_settings.program, m_folder, m_pipeName,
                                               m_settings.isolateNetwork};
            m_launcher->Run([&] { m_process->Start(launch); });
            m_officeGroup = m_process->Pid();
            m_watchdog->Arm(m_process->Pid(), left());
            bool restart = false;
            while (!restart) {
                if (m_cancelled) {
                    m_watchdog->Disarm();
                    EndOffice();
                    ThrowIfCancelled();
                }
                bool connected = false;
                try {
                    connected = m_session->Connect(m_pipeName);
                } catch (const Error&) {
                    if (m_process->Running()) {
                        throw;
                    }
                    // It ended as the client connected (its first start ends with the restart
                    // code): judged below.
                }
                if (connected) {
                    if (m_watchdog->Disarm()) {
                        break;  // killed just as it answered
                    }
                    m_process->NoteSockets();
                    return Start::Running;
                }
                if (!m_process->Running()) {
                    restart = m_process->ExitStatus() == kRestartExitCode;
                    if (!restart) {
                        break;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            m_watchdog->Disarm();
            if (!restart) {
                break;
            }
        }
    } catch (const Error&) {
        // No program, no runtime to speak to it: the family's creation failure.
        m_watchdog->Disarm();
        EndOffice();
        throw Error(ErrorKind::Unavailable, failureText);
    }
    EndOffice();
    ThrowIfCancelled();
    return Start::Failed;
}

OfficeConverter::Outcome OfficeConverter::TryJob(const Job& job,
                                                 std::chrono::milliseconds allowed) {
    Outcome outcome = Outcome::Stored;
    std::string importFilter = job.importFilter;
    m_watchdog->Arm(m_process->Pid(), allowed);
    if (m_settings.onTry) {
        m_settings.onTry(m_process->Pid(), allowed);
    }
    try {
        if (job.family) {
            importFilter = m_session->DetectFilter(FileUrl(job.input));
            if (!IsFilterOfFamily(importFilter, *job.family)) {
                outcome = importFilter.empty() ? Outcome::Failed : Outcome::Refused;
            }
        }
        if (outcome == Outcome::Stored) {
            m_session->Convert(FileUrl(job.input), importFilter, FileUrl(job.output),
                               job.exportFilter, m_settings.runMacros, m_settings.loadVisible);
        }
    } catch (...) {
        outcome = Outcome::Failed;
    }
    const bool fired = m_watchdog->Disarm();
    const bool lost = !m_session->Connected() || !m_process->Running();
    if (m_cancelled) {
        EndOffice();
        return Outcome::Cancelled;
    }
    // Hung, crashed, cut off, failed on the document or left too big: the next document gets a
    // fresh office.
    if (fired || lost || outcome == Outcome::Failed || AboveMemoryBound()) {
        EndOffice();
    }
    if (fired) {
        return Outcome::TimedOut;
    }
    if (outcome == Outcome::Failed && lost) {
        return Outcome::Lost;
    }
    std::error_code ec;
    if (outcome == Outcome::Stored && (fs::file_size(job.output, ec) == 0 || ec)) {
        EndOffice();
        return Outcome::Failed;
    }
    return outcome;
}

void OfficeConverter::RunJob(const Job& job, const std::string& failureText) {
    const auto began = std::chrono::steady_clock::now();
    // A freshly started office loads its filters with its first document, which may therefore
    // take far longer than the next ones: it gets the start's own allowance.
    const std::chrono::milliseconds allowance =
        m_freshOffice ? std::max(m_settings.timeout, m_settings.startTimeout) : m_settings.timeout;
    m_freshOffice = false;
    Outcome outcome = TryJob(job, allowance);
    if ((outcome == Outcome::Lost || outcome == Outcome::Failed) && !m_cancelled) {
        // The office may have died before the document reached it, or failed on a good file
        // in a state of its own: before the file is called damaged, one more try on a fresh
        // office, within what is left of the document's time (the fresh office's start not
        // counted), so that the learner never waits two time-outs. A document that timed out
        // is not tried again.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            allowance - (std::chrono::steady_clock::now() - began));
        if (left > std::chrono::milliseconds(0)) {
            EnsureOffice(failureText);
            m_freshOffice = false;
            outcome = TryJob(job, left);
        }
    }
    switch (outcome) {
        case Outcome::Stored:
            return;
        case Outcome::Cancelled:
            throw Error(ErrorKind::Cancelled, "评分已取消");
        case Outcome::TimedOut:
            ++m_timeOuts;
            throw Error(ErrorKind::Timeout, kTimeOutText + job.name);
        case Outcome::Refused:
            // What the office takes for another kind of file is mostly a damaged one.
            throw Error(ErrorKind::BadFile, std::string("文件已损坏或不是") +
                                                FormatNoun(*job.family) + "，无法打开：" +
                                                job.name);
        case Outcome::Failed:
        case Outcome::Lost:
            break;
    }
    throw Error(ErrorKind::BadFile, "文件已损坏，无法打开：" + job.name);
}

void OfficeConverter::EndOffice() {
    m_officeGroup = -1;
    if (m_session) {
        m_session->Disconnect();
    }
    if (m_process) {
        m_process->Kill();
    }
    m_session.reset();
    m_process.reset();
}

fs::path OfficeConverter::NewJobFolder() {
    std::error_code ec;
    if (m_jobs > 0) {
        fs::remove_all(m_folder / ("doc" + std::to_string(m_jobs)), ec);
    }
    const fs::path folder = m_folder / ("doc" + std::to_string(++m_jobs));
    fs::create_directories(folder, ec);
    return folder;
}

}  // namespace plat::office
