/*
 * Runs one thread that sleeps until a deadline is armed and kills the given process group if it
 * passes. Callers and thread share the state under one mutex, and each change that needs attention
 * wakes the thread.
 */
#include "platform/office/OfficeWatchdog.h"

#include <signal.h>

namespace plat::office {

OfficeWatchdog::OfficeWatchdog() : m_thread([this] { Run(); }) {}

OfficeWatchdog::~OfficeWatchdog() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void OfficeWatchdog::Arm(pid_t group, std::chrono::milliseconds timeout) {
    {
        std::lock_guard lock(m_mutex);
        m_armed = group > 0;
        m_fired = false;
        m_group = group;
        m_deadline = std::chrono::steady_clock::now() + timeout;
    }
    m_wake.notify_all();
}

bool OfficeWatchdog::Disarm() {
    std::lock_guard lock(m_mutex);
    m_armed = false;
    return m_fired;
}

void OfficeWatchdog::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (!m_armed) {
            m_wake.wait(lock);
        } else if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed &&
                   std::chrono::steady_clock::now() >= m_deadline) {
            kill(-m_group, SIGKILL);
            m_fired = true;
            m_armed = false;
        }
    }
}

}  // namespace plat::office
