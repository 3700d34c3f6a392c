#pragma once
// The thread the office is started from. The office dies with the thread that forked it (its
// parent-death signal follows the thread, not the process), so it is forked from a thread of the
// converter's own, which lives as long as the converter, and never from whichever thread asked
// for a document (a grading's worker thread ends with its grading).

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace plat::office {

class OfficeLauncher {
public:
    OfficeLauncher();
    OfficeLauncher(const OfficeLauncher&) = delete;
    OfficeLauncher& operator=(const OfficeLauncher&) = delete;
    ~OfficeLauncher();

    // Runs `work` on the launcher's thread and waits for it; rethrows what it threw.
    void Run(const std::function<void()>& work);

private:
    void Loop();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    const std::function<void()>* m_work = nullptr;
    std::exception_ptr m_error;
    bool m_done = false;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace plat::office
