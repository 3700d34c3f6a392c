/*
 * Runs one piece of work at a time on a thread that lasts as long as the object, handing it over
 * and its result back under one mutex and one condition variable.
 */
#include "platform/office/OfficeLauncher.h"

#include <utility>

namespace plat::office {

// m_thread is declared last, so the members Loop uses exist before it starts.
OfficeLauncher::OfficeLauncher() : m_thread([this] { Loop(); }) {}

OfficeLauncher::~OfficeLauncher() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void OfficeLauncher::Run(const std::function<void()>& work) {
    std::unique_lock lock(m_mutex);
    m_work = &work;
    m_done = false;
    m_error = nullptr;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_done; });
    m_work = nullptr;
    if (m_error) {
        std::rethrow_exception(std::exchange(m_error, nullptr));
    }
}

void OfficeLauncher::Loop() {
    std::unique_lock lock(m_mutex);
    while (true) {
        // Without !m_done the loop could run the same work again before Run clears m_work.
        m_changed.wait(lock, [this] { return m_stop || (m_work != nullptr && !m_done); });
        if (m_stop) {
            return;
        }
        const std::function<void()>& work = *m_work;
        lock.unlock();
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_error = error;
        m_done = true;
        m_changed.notify_all();
    }
}

}  // namespace plat::office
