#pragma once
// The display server's front. It holds every connection while none of its requests is being
// served, reads each request's head within fixed limits and one deadline for the whole head,
// refuses itself what must be refused, and hands a whole, admitted head on to a worker, which
// serves the request and gives the connection back. A connection that waits, sends slowly or
// is refused never holds a worker.
//
// Bounds: a connection that has not yet had a request admitted (a stranger) and a connection
// that waits between admitted requests (idle) are each kept up to a number; past it the oldest
// of its kind is closed. Nothing is kept of a head past its limits (kMaxRequestLine,
// kMaxHeaders), and a refused request's body is never read.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/web/RequestHead.h"

namespace httplib {
class Stream;
}

namespace plat::web {

struct FrontRules {
    // Looks at a whole head and may rewrite its target: 0 serves it, a status refuses it.
    std::function<int(RequestHead&)> admit;
    // Serves one request read from the stream; false or `closed` ends the connection.
    std::function<bool(httplib::Stream&, bool& closed)> serve;
    std::size_t workers = 16;
    std::size_t max_strangers = 64;
    std::size_t max_idle = 64;
    std::chrono::milliseconds head_time{5000};  // a whole head, from its first byte
    std::chrono::milliseconds idle_time{5000};  // between requests, before the first byte
    std::chrono::milliseconds body_time{10000};
    std::chrono::milliseconds write_time{5000};  // each write of a response
};

class ConnectionFront {
public:
    explicit ConnectionFront(FrontRules rules);
    ~ConnectionFront();
    ConnectionFront(const ConnectionFront&) = delete;
    ConnectionFront& operator=(const ConnectionFront&) = delete;

    // The front's thread and the workers. False when the front cannot be set up.
    bool Start();
    // Takes an accepted connection over (any thread); the front closes it in the end.
    void Adopt(int fd);
    // Ends every connection (also those being served) and the threads.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;
    struct Held {
        std::string bytes;
        Clock::time_point since;
        Clock::time_point deadline;
        bool known = false;    // its last request was admitted
        bool started = false;  // bytes of the next head have come
    };
    struct Job {
        int fd;
        std::string bytes;
    };

    void Loop();
    void Take(int fd, std::string bytes, bool known);
    void ReadMore(int fd);
    void Examine(int fd);
    void Refuse(int fd, int status);
    void Close(int fd);
    void KeepWithin();
    void Work();
    void Wake();

    FrontRules rules_;
    int epoll_ = -1;
    int wake_ = -1;
    std::thread loop_;
    std::vector<std::thread> workers_;

    std::mutex mutex_;
    std::condition_variable jobs_ready_;
    std::deque<Job> jobs_;
    std::vector<std::pair<Job, bool>> incoming_;  // adopted or given back (known)
    std::set<int> busy_;                          // being served by a worker
    bool stopping_ = false;

    std::map<int, Held> held_;  // the front's thread only
};

}  // namespace plat::web
