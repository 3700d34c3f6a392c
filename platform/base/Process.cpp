/*
 * Wraps the system calls for process ids, allocator settings, thread names and ending, and turns
 * end signals into calls of a function. HandleEndRequests blocks the signals first and then starts
 * a thread that takes them with sigwait, so on_request runs as ordinary code and not inside a
 * signal handler.
 */
#include "platform/base/Process.h"

#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <thread>

namespace plat::process {

long CurrentId() {
    return static_cast<long>(::getpid());
}

bool Runs(long pid) {
    // kill takes 0 and negative numbers as groups of processes, not as one process.
    if (pid <= 0) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void KeepFreedMemory() {
    // Fixed thresholds also end the allocator's own adjusting of them.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

void NameThisThread(const char* name) {
    char kept[16] = {};
    for (std::size_t i = 0; i + 1 < sizeof kept && name[i] != '\0'; ++i) {
        kept[i] = name[i];
    }
    pthread_setname_np(pthread_self(), kept);
}

void ExitNow(int code) {
    ::_exit(code);
}

void HandleEndRequests(std::function<void(int signal)> on_request) {
    // Static because the detached thread still reads it after this function has returned.
    static sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // every thread made from here on inherits it
    std::thread([on_request = std::move(on_request)] {
        NameThisThread("end-requests");
        for (;;) {
            int sig = 0;
            if (sigwait(&signals, &sig) != 0) {
                return;
            }
            on_request(sig);
        }
    }).detach();
}

}  // namespace plat::process
