/*
 * Checks what is to be opened or run, hands it to the backend in use and turns failures into text
 * for one process-wide sink. The desktop backend starts xdg-open with posix_spawn and leaves a
 * detached thread to collect its exit status. The free functions check the file first and call the
 * backend second, so a backend is handed an address or a path made absolute. The backend pointer
 * and the sink share one mutex, which is not held while a backend opens something or the sink
 * runs.
 */
#include "platform/shell/Shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace plat::shell {

namespace {

// Guards the two variables below; g_sink is also read from the reaping threads.
std::mutex g_mutex;
std::shared_ptr<Backend> g_backend;
std::function<void(const std::string&)> g_sink;

void TellFailure(const std::string& text) {
    // The sink is copied under the lock and called after it is released: the mutex is not
    // recursive, so a sink that itself called SetFailureSink would otherwise deadlock.
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard lock(g_mutex);
        sink = g_sink;
    }
    if (sink) {
        sink(text);
    }
}

// Creates the desktop backend on first use, and again after SetBackend(nullptr). The returned
// shared_ptr keeps a backend alive through a call even when another thread replaces it meanwhile.
std::shared_ptr<Backend> CurrentBackend() {
    std::lock_guard lock(g_mutex);
    if (!g_backend) {
        g_backend = std::make_shared<DesktopBackend>();
    }
    return g_backend;
}

// Reaps `pid` on a detached thread that tells a failed end as `what`.
void ReapDetached(pid_t pid, const std::string& what) {
    // Both values are captured by copy because the thread outlives the caller. The blocking
    // waitpid also keeps the ended child from staying behind as a zombie.
    std::thread([pid, what] {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            // This is the raw wait status, not the exit code: on Linux an exit code of 3 is told
            // as 768 (3 * 256).
            TellFailure(what + " 失败，状态 " + std::to_string(status));
        }
    }).detach();
}

// Spawns `program` with `args` (argv[0] first), in `directory` when it is not empty, in a session
// of its own; its process id, or 0 when it could not be started.
pid_t Spawn(const std::string& program, std::vector<char*> args, const std::string& directory,
            bool search_path) {
    // The argument array must end with a null pointer. The vector holds bare pointers, so the
    // callers' strings have to live until the spawn call returns.
    args.push_back(nullptr);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A session of its own: the started program outlives the trainer and its terminal.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The change of folder happens in the child only; the working folder of this process stays as
    // it is.
    if (!directory.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    }
    pid_t pid = 0;
    // Only the xdg-open callers ask for the PATH search; Run hands over a path that is used as it
    // stands.
    const int rc = search_path
                       ? posix_spawnp(&pid, program.c_str(), &actions, &attr, args.data(), environ)
                       : posix_spawn(&pid, program.c_str(), &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // posix_spawn returns an error number instead of setting errno. Zero can stand for failure
    // because no child has process id 0.
    return rc == 0 ? pid : 0;
}

bool SpawnDetached(const std::string& program, std::vector<char*> args,
                   const std::string& directory, bool search_path, const std::string& what) {
    const pid_t pid = Spawn(program, std::move(args), directory, search_path);
    if (pid == 0) {
        return false;
    }
    ReapDetached(pid, what);
    return true;
}

}  // namespace

bool Backend::Run(const std::string& program, const std::string& directory) {
    std::string arg0 = program;
    return SpawnDetached(program, {arg0.data()}, directory, false, program);
}

bool DesktopBackend::Open(const std::string& target) {
    std::string program = "xdg-open";
    // The target is one argument and no shell parses it, so spaces and quotes need no escaping.
    // The const_cast serves only the argv type; the new process gets its own copy of the text.
    return SpawnDetached(program, {program.data(), const_cast<char*>(target.c_str())}, {}, true,
                         "xdg-open " + target);
}

bool Backend::OpenAndWait(const std::string& target, std::chrono::milliseconds) {
    return Open(target);
}

bool DesktopBackend::OpenAndWait(const std::string& target, std::chrono::milliseconds wait) {
    std::string program = "xdg-open";
    const std::string what = "xdg-open " + target;
    const pid_t pid = Spawn(program, {program.data(), const_cast<char*>(target.c_str())}, {}, true);
    if (pid == 0) {
        return false;
    }
    // The deadline counts from after the start, on a clock that changes of the system time do not
    // move.
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int status = 0;
        // WNOHANG makes waitpid return 0 while the handler runs. The check comes before the
        // deadline test, so even a wait of 0 looks once; an end is noticed about 20 ms late at
        // worst, scheduling aside.
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                return true;
            }
            TellFailure(what + " 失败，状态 " + std::to_string(status));
            return false;
        }
        if (ended < 0 || std::chrono::steady_clock::now() >= until) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Still running: the handler runs the file manager itself, which has opened the folder.
    ReapDetached(pid, what);
    // The reaping thread now owns the process id; a later failure still reaches the sink although
    // the caller was told true.
    return true;
}

bool PrintingBackend::Open(const std::string& target) {
    std::printf("%s: open %s\n", program_.c_str(), target.c_str());
    std::fflush(stdout);
    return true;
}

bool RecordingBackend::Open(const std::string& target) {
    std::lock_guard lock(mutex_);
    opens_.push_back(target);
    return true;
}

bool RecordingBackend::Run(const std::string& program, const std::string& directory) {
    std::lock_guard lock(mutex_);
    runs_.push_back({program, directory});
    return true;
}

std::vector<std::string> RecordingBackend::Opens() const {
    std::lock_guard lock(mutex_);
    return opens_;
}

std::vector<RecordingBackend::RunRequest> RecordingBackend::Runs() const {
    std::lock_guard lock(mutex_);
    return runs_;
}

void SetBackend(std::shared_ptr<Backend> backend) {
    std::lock_guard lock(g_mutex);
    g_backend = std::move(backend);
}

void SetFailureSink(std::function<void(const std::string& text)> sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

int ShellExecute(ui::Hwnd, const std::string& operation, const std::string& file,
                 const std::string& parameters, const std::string& directory, int) {
    if ((!operation.empty() && operation != "open") || !parameters.empty() || !directory.empty()) {
        TellFailure("ShellExecute " + operation + " " + file + "：不支持的操作");
        return SE_ERR_NOASSOC;
    }
    std::error_code ec;
    // Only text containing "://" counts as an address, which skips the existence check and is
    // passed on unchanged.
    const bool address = file.find("://") != std::string::npos;
    if (file.empty() || (!address && !std::filesystem::exists(file, ec))) {
        TellFailure("ShellExecute open " + file + "：不存在");
        return SE_ERR_FNF;
    }
    // A path goes over absolute, so it can never be taken for an option of the handler.
    const std::string target = address ? file : std::filesystem::absolute(file, ec).string();
    if (!CurrentBackend()->Open(target)) {
        TellFailure("ShellExecute open " + file + "：无法启动 xdg-open");
        return SE_ERR_NOASSOC;
    }
    return kShellExecuteOk;
}

bool OpenAndWait(const std::string& file, std::chrono::milliseconds wait) {
    std::error_code ec;
    const bool address = file.find("://") != std::string::npos;
    if (file.empty() || (!address && !std::filesystem::exists(file, ec))) {
        TellFailure("ShellExecute open " + file + "：不存在");
        return false;
    }
    const std::string target = address ? file : std::filesystem::absolute(file, ec).string();
    // When the desktop's handler ran and failed, the backend has already told its status; this
    // adds a second line naming the file as the caller gave it.
    if (!CurrentBackend()->OpenAndWait(target, wait)) {
        TellFailure("ShellExecute open " + file + "：桌面未能打开");
        return false;
    }
    return true;
}

bool RunProgram(const std::filesystem::path& program, const std::filesystem::path& directory) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(program, ec);
    if (ec || !std::filesystem::is_regular_file(absolute, ec)) {
        TellFailure("运行 " + program.string() + "：不存在");
        return false;
    }
    if (!CurrentBackend()->Run(absolute.string(), directory.string())) {
        TellFailure("运行 " + program.string() + "：无法启动");
        return false;
    }
    return true;
}

std::string FindProgram(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    // The regular-file test is needed beside X_OK, since a folder that may be entered passes X_OK
    // too.
    auto executable = [](const std::filesystem::path& p) {
        std::error_code ec;
        return std::filesystem::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
    };
    if (name.find('/') != std::string::npos) {
        return executable(name) ? name : std::string();
    }
    const char* path = std::getenv("PATH");
    const std::string dirs = path != nullptr ? path : "";
    std::size_t start = 0;
    // With "a:b" the starts are 0 and 2, and then 4 ends the loop because it exceeds the size 3.
    // The min turns "no further colon" into the end of the text, so the last entry is tried as
    // well; empty entries are skipped.
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && executable(std::filesystem::path(dir) / name)) {
            return (std::filesystem::path(dir) / name).string();
        }
        start = end + 1;
    }
    return {};
}

}  // namespace plat::shell
