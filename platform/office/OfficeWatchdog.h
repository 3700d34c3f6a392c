#pragma once
// Kills the office's process group when a call to it outlasts its time-out.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace plat::office {

class OfficeWatchdog {
public:
    OfficeWatchdog();
    OfficeWatchdog(const OfficeWatchdog&) = delete;
    OfficeWatchdog& operator=(const OfficeWatchdog&) = delete;
    ~OfficeWatchdog();

    // From now on, SIGKILL goes to process group `group` once `timeout` has passed.
    void Arm(pid_t group, std::chrono::milliseconds timeout);
    // Calls it off; true when the kill was already sent.
    bool Disarm();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_armed = false;
    bool m_fired = false;
    bool m_stop = false;
    pid_t m_group = -1;
    std::chrono::steady_clock::time_point m_deadline;
    std::thread m_thread;
};

}  // namespace plat::office
