#pragma once
// The office program's process: one headless soffice.bin in a process group of its own, with a
// private profile, home and temporary folder, without a network where the system allows, killed
// when its parent dies.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat::office {

class OfficeProcess {
public:
    struct Launch {
        std::filesystem::path program;  // soffice.bin
        std::filesystem::path folder;   // private: profile/, home/ and tmp/ go here
        std::string pipeName;           // the pipe it accepts the client on
        // In a network namespace of its own where the system allows (no network at all).
        bool isolateNetwork = true;
    };

    OfficeProcess() = default;
    OfficeProcess(const OfficeProcess&) = delete;
    OfficeProcess& operator=(const OfficeProcess&) = delete;
    ~OfficeProcess() { Kill(); }

    // Starts the program. Throws Error(Unavailable) when it cannot be run.
    void Start(const Launch& launch);

    // True while the process runs; reaps it when it has ended.
    bool Running();
    // The exit status of an ended process: its exit code, or 128 + the signal that ended it.
    std::optional<int> ExitStatus() const { return m_exitStatus; }
    pid_t Pid() const { return m_pid; }

    // Sends SIGKILL to the whole process group. Safe from another thread; does not reap.
    void SendKill() const;
    // Kills the process group and reaps the process, and removes the sockets it listened on
    // (a killed office leaves them in /tmp).
    void Kill();

    // Notes the sockets the running process listens on, for `Kill` to remove.
    void NoteSockets();

private:
    pid_t m_pid = -1;
    std::vector<std::filesystem::path> m_sockets;
    std::optional<int> m_exitStatus;
};

}  // namespace plat::office
