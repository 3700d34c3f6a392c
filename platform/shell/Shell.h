#pragma once
// The desktop shell's "open": a folder, file or address handed to the desktop's own handler
// (xdg-open), without a shell and without waiting for it. A backend carries the opens out: the
// desktop's handler in the program, a printer for runs that must not open windows (the switch
// --print-opens), a recorder in tests. Also a program started directly (no shell, no arguments)
// in a working folder, not waited for: really started by every backend but the recorder.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ui/Hwnd.h"

namespace plat::shell {

// What ShellExecute answers: above 32 when the open was started, else one of these.
inline constexpr int SE_ERR_FNF = 2;       // nothing at that path
inline constexpr int SE_ERR_NOASSOC = 31;  // the operation is not "open", or no handler ran
inline constexpr int kShellExecuteOk = 42;

class Backend {
public:
    virtual ~Backend() = default;
    // Starts opening `target`; false when it could not be started.
    virtual bool Open(const std::string& target) = 0;
    // Opens `target` and waits up to `wait` for the handler to end: false when it could not be
    // started or ended with a failure within that time (a handler still running then is taken
    // to have opened it). Without a handler of its own to wait for, as Open.
    virtual bool OpenAndWait(const std::string& target, std::chrono::milliseconds wait);
    // Starts the program `program` (an absolute path) without arguments in the working folder
    // `directory`, in a session of its own, and reaps it on a thread of its own; false when it
    // could not be started (missing, not executable, not a program the system can run).
    virtual bool Run(const std::string& program, const std::string& directory);
};

// Starts xdg-open for each open in a session of its own, and reaps it on a thread of its own.
class DesktopBackend : public Backend {
public:
    bool Open(const std::string& target) override;
    bool OpenAndWait(const std::string& target, std::chrono::milliseconds wait) override;
};

// Prints "<program>: open <target>" on standard output (flushed) instead of opening.
class PrintingBackend : public Backend {
public:
    explicit PrintingBackend(std::string program) : program_(std::move(program)) {}
    bool Open(const std::string& target) override;

private:
    std::string program_;
};

// Keeps every open and every program start in order, and starts nothing (tests).
class RecordingBackend : public Backend {
public:
    struct RunRequest {
        std::string program;
        std::string directory;
    };
    bool Open(const std::string& target) override;
    bool Run(const std::string& program, const std::string& directory) override;
    std::vector<std::string> Opens() const;
    std::vector<RunRequest> Runs() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> opens_;
    std::vector<RunRequest> runs_;
};

// The backend in use (the desktop's handler until one is set); nullptr restores that.
void SetBackend(std::shared_ptr<Backend> backend);
// Where failures are told (the program's trace log); also called from the reaping thread when
// the handler ends with a failure. Unset, failures are not told.
void SetFailureSink(std::function<void(const std::string& text)> sink);

// Opens `file` (a folder, a file or an address) as the desktop shell's "open" would. Only the
// operation "open" (or an empty one) is known; `parameters` and `directory` are not used by
// the desktop's handler and must be empty. A failure is told to the failure sink, never shown.
int ShellExecute(ui::Hwnd owner, const std::string& operation, const std::string& file,
                 const std::string& parameters = {}, const std::string& directory = {},
                 int show = 1);

// Opens `file` as ShellExecute does and waits up to `wait` for the desktop's handler
// (Backend::OpenAndWait): false when the file is missing, the handler could not be started or it
// failed within that time, so that the learner is never told that something opened when it did
// not. A failure is told to the failure sink.
bool OpenAndWait(const std::string& file, std::chrono::milliseconds wait);

// Starts the program at `program` directly (no shell, no arguments) with `directory` as its
// working folder and does not wait for it. True only when it was started; a failure is told to
// the failure sink.
bool RunProgram(const std::filesystem::path& program, const std::filesystem::path& directory);

// The executable file `name` names: itself when it holds a '/', else the first match on PATH.
// Empty when there is none.
std::string FindProgram(const std::string& name);

}  // namespace plat::shell
