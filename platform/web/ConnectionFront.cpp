/*
 * Holds HTTP connections on one epoll thread and lends one to a worker only once its request head
 * is whole and admitted. Adopt queues a socket for the loop; Take puts it in held_, ReadMore
 * gathers bytes, and Examine waits, refuses or passes it on as a job. Work serves the job and
 * hands a connection that stays open back through the same incoming queue, along with bytes read
 * ahead. held_ belongs to the loop thread alone, while incoming_, jobs_, busy_ and stopping_ are
 * shared between threads under the mutex. A descriptor has one owner at a time, who closes it or
 * passes it on.
 */
#include "platform/web/ConnectionFront.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/Process.h"

namespace plat::web {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMostHeld = kMaxRequestLine + kMaxHeaders;

const char* Reason(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 414:
            return "URI Too Long";
        case 431:
            return "Request Header Fields Too Large";
        default:
            return "Refused";
    }
}

int MillisUntil(Clock::time_point t) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now()).count();
    // A time already past gives 0, so the wait only looks and does not block. One more than a
    // minute off gives 60000, after which the loop simply computes again.
    return static_cast<int>(std::clamp<long long>(left, 0, 60000));
}

bool WaitFor(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    for (;;) {
        int n = ::poll(&p, 1, ms);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A hang-up or error counts as ready, so the recv or send that follows meets it at once
        // and not at the time limit.
        return n > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
    }
}

void Address(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    int r = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&a), &len)
                 : ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    if (r != 0 || a.ss_family != AF_INET) {
        return;
    }
    const auto* in = reinterpret_cast<const sockaddr_in*>(&a);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(in->sin_port);
}

// One admitted request's connection as the server library reads and writes it: the bytes the
// front read first, then the socket, reading only until the request's deadline.
class FrontStream : public httplib::Stream {
public:
    FrontStream(int fd, std::string bytes, Clock::time_point deadline, int write_ms)
        : fd_(fd), bytes_(std::move(bytes)), deadline_(deadline), write_ms_(write_ms) {}

    bool is_readable() const override {
        return at_ < bytes_.size() || WaitFor(fd_, POLLIN, MillisUntil(deadline_));
    }
    bool is_writable() const override { return WaitFor(fd_, POLLOUT, write_ms_) && Alive(); }

    ssize_t read(char* ptr, size_t size) override {
        // Bytes the front read ahead come first, without touching the socket. After them the
        // result is that of recv, 0 when the peer has closed, or -1 once the deadline has passed.
        if (at_ < bytes_.size()) {
            size_t n = std::min(size, bytes_.size() - at_);
            std::memcpy(ptr, bytes_.data() + at_, n);
            at_ += n;
            return static_cast<ssize_t>(n);
        }
        if (!WaitFor(fd_, POLLIN, MillisUntil(deadline_))) {
            return -1;
        }
        return ::recv(fd_, ptr, size, MSG_DONTWAIT);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) {
            return -1;  // also when the peer has gone: a stream ends at its next piece
        }
        // MSG_NOSIGNAL turns a vanished peer into an error return, where a SIGPIPE would by
        // default end the process. Fewer bytes than asked may be taken; the count returned says
        // how many.
        return ::send(fd_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Address(fd_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        Address(fd_, false, ip, port);
    }
    socket_t socket() const override { return fd_; }

    // What was read ahead and not taken: the start of the connection's next request.
    std::string Rest() const { return bytes_.substr(std::min(at_, bytes_.size())); }

private:
    // The peer has not closed its side (nothing to read, or bytes still to read).
    bool Alive() const {
        if (!WaitFor(fd_, POLLIN, 0)) {
            return true;
        }
        char c;
        // Peeking leaves the byte for the next read. A result of 0 is the peer's end of stream,
        // which poll also reports as readable.
        return ::recv(fd_, &c, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    int fd_;
    std::string bytes_;
    std::size_t at_ = 0;
    Clock::time_point deadline_;
    int write_ms_;
};

}  // namespace

ConnectionFront::ConnectionFront(FrontRules rules) : rules_(std::move(rules)) {}

ConnectionFront::~ConnectionFront() {
    Stop();
}

bool ConnectionFront::Start() {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (epoll_ < 0 || wake_ < 0) {
        return false;
    }
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = wake_;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
    stopping_ = false;
    loop_ = std::thread([this] {
        plat::process::NameThisThread("web-front");
        Loop();
    });
    for (std::size_t i = 0; i < rules_.workers; ++i) {
        workers_.emplace_back([this] {
            plat::process::NameThisThread("web-serve");
            Work();
        });
    }
    return true;
}

void ConnectionFront::Adopt(int fd) {
    // An answer written in pieces (a head, then its body) must not wait for the browser's
    // delayed acknowledgement of the piece before.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    {
        std::lock_guard lock(mutex_);
        // Setting fd to -1 marks the socket as handed over. When the loop is not running it is
        // closed below instead, since the caller has given it up either way.
        if (!stopping_ && loop_.joinable()) {
            incoming_.push_back({{fd, {}}, false});
            fd = -1;
        }
    }
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    Wake();
}

void ConnectionFront::Wake() {
    const std::uint64_t one = 1;
    (void)!::write(wake_, &one, sizeof one);
}

void ConnectionFront::Stop() {
    if (!loop_.joinable()) {
        return;
    }
    {
        // The workers' connections are shut, so that a worker waiting on one (a kept event
        // stream) ends; a worker closes its connection only under the lock.
        std::lock_guard lock(mutex_);
        // Set under the lock, so that a worker cannot check it and then fall asleep past the
        // notification, and so that Adopt queues nothing the closing below would miss.
        stopping_ = true;
        for (int fd : busy_) {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    jobs_ready_.notify_all();
    Wake();
    loop_.join();
    for (auto& w : workers_) {
        w.join();
    }
    workers_.clear();
    // The threads have ended, so these queues can be emptied without the lock; the loop closed
    // what it held on its way out.
    for (auto& [job, known] : incoming_) {
        ::close(job.fd);
    }
    incoming_.clear();
    for (auto& job : jobs_) {
        ::close(job.fd);
    }
    jobs_.clear();
    ::close(epoll_);
    ::close(wake_);
    epoll_ = wake_ = -1;
}

void ConnectionFront::Loop() {
    epoll_event events[64];
    for (;;) {
        // Asleep until something comes or a held connection's time is up: no periodic wake-ups
        // while the display has nothing to say.
        int wait_ms = -1;
        for (const auto& [fd, h] : held_) {
            const int left = MillisUntil(h.deadline) + 1;  // rounded down, so not a ms early
            wait_ms = wait_ms < 0 ? left : std::min(wait_ms, left);
        }
        const int n = ::epoll_wait(epoll_, events, 64, wait_ms);
        std::vector<std::pair<Job, bool>> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                break;
            }
            incoming.swap(incoming_);
        }
        for (int i = 0; i < n; ++i) {
            const int fd = events[i].data.fd;
            if (fd == wake_) {
                // Reading resets the counter, merging several wakes into one; left unread, it
                // would make epoll_wait return at once every time.
                std::uint64_t count;
                (void)!::read(wake_, &count, sizeof count);
            } else if (held_.count(fd)) {
                ReadMore(fd);
            }
        }
        for (auto& [job, known] : incoming) {
            Take(job.fd, std::move(job.bytes), known);
        }
        KeepWithin();
        const auto now = Clock::now();
        // Collected first, since Close erases from held_ and would break the iteration.
        std::vector<int> late;
        for (const auto& [fd, h] : held_) {
            if (now >= h.deadline) {
                late.push_back(fd);
            }
        }
        for (int fd : late) {
            Close(fd);  // an idle connection's time is up, or a head did not come whole in time
        }
    }
    while (!held_.empty()) {
        Close(held_.begin()->first);
    }
}

void ConnectionFront::Take(int fd, std::string bytes, bool known) {
    const auto now = Clock::now();
    Held h;
    h.since = now;
    h.known = known;
    h.started = !bytes.empty();
    // Only a returning connection with nothing read ahead gets the idle time. A new one must
    // deliver its head within head_time, and leftover bytes mean that the next head has already
    // begun.
    h.deadline = now + (known && bytes.empty() ? rules_.idle_time : rules_.head_time);
    h.bytes = std::move(bytes);
    held_[fd] = std::move(h);
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP;
    ev.data.fd = fd;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev) != 0) {
        Close(fd);
        return;
    }
    if (!held_[fd].bytes.empty()) {
        Examine(fd);  // a request the last one's bytes brought along
    }
}

void ConnectionFront::ReadMore(int fd) {
    Held& h = held_[fd];
    char buf[16384];
    for (;;) {
        // One byte past the limit is let in, to tell a head at the limit from one over it: were
        // kMostHeld 100, 90 bytes held would leave room for 11, and 101 for none.
        const std::size_t room = kMostHeld + 1 - std::min(h.bytes.size(), kMostHeld + 1);
        if (room == 0) {
            break;  // more than a head may hold: the head is whole or refused
        }
        const ssize_t n = ::recv(fd, buf, std::min(room, sizeof buf), MSG_DONTWAIT);
        if (n > 0) {
            // Only the first byte sets this deadline, so sending a head in small pieces buys no
            // more time.
            if (!h.started) {
                h.started = true;
                h.deadline = Clock::now() + rules_.head_time;
            }
            h.bytes.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        // The socket is drained, or a signal broke in; epoll is level-triggered here and reports
        // again whatever is left.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            break;
        }
        Close(fd);  // the peer closed, or the connection failed
        return;
    }
    Examine(fd);
}

void ConnectionFront::Examine(int fd) {
    Held& h = held_[fd];
    HeadScan scan = ScanHead(h.bytes);
    if (scan.result == HeadScan::Result::Incomplete) {
        return;
    }
    if (scan.result == HeadScan::Result::Refused) {
        Refuse(fd, scan.status);
        return;
    }
    // Measured before admit, which may rewrite the target, because the replace below must cut
    // exactly what was sent: "/a" turned into "/long" removes 2 characters and puts in 5.
    const std::size_t sent_length = scan.head.target.size();
    if (int status = rules_.admit ? rules_.admit(scan.head) : 0; status != 0) {
        Refuse(fd, status);
        return;
    }
    h.bytes.replace(scan.head.target_at, sent_length, scan.head.target);
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
    // The socket has left epoll before a worker can see the job, so the two threads do not both
    // read it. The bytes are moved out first because h dies with the erase.
    Job job{fd, std::move(h.bytes)};
    held_.erase(fd);
    {
        std::lock_guard lock(mutex_);
        // Entered while the job is still queued, so Stop also shuts connections that no worker has
        // picked up yet.
        busy_.insert(fd);
        jobs_.push_back(std::move(job));
    }
    jobs_ready_.notify_one();
}

void ConnectionFront::Refuse(int fd, int status) {
    const std::string body = std::to_string(status) + " " + Reason(status) + "\n";
    // Status 403 gives the body "403 Forbidden" and a newline, so a Content-Length of 14. The
    // answer is sent once without waiting, so a peer that does not read cannot hold up the loop
    // thread.
    const std::string response = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
                                 "\r\nContent-Type: text/plain; charset=utf-8"
                                 "\r\nContent-Length: " +
                                 std::to_string(body.size()) +
                                 "\r\nConnection: close"
                                 "\r\nReferrer-Policy: no-referrer"
                                 "\r\nX-Content-Type-Options: nosniff"
                                 "\r\nCache-Control: no-store\r\n\r\n" +
                                 body;
    (void)!::send(fd, response.data(), response.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(fd, SHUT_WR);
    Close(fd);
}

void ConnectionFront::Close(int fd) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
    // The number is forgotten before the descriptor is closed, since the system may give it to a
    // new connection at once. A reference to this entry of held_ is dead afterwards, so callers
    // return without using theirs.
    held_.erase(fd);
    ::close(fd);
}

void ConnectionFront::KeepWithin() {
    // The oldest stranger, or the oldest idle connection, goes first.
    for (bool known : {false, true}) {
        const std::size_t most = known ? rules_.max_idle : rules_.max_strangers;
        std::vector<std::pair<Clock::time_point, int>> kind;
        for (const auto& [fd, h] : held_) {
            // Strangers count whether or not they have begun a request. A known connection counts
            // only while idle, so one in the middle of sending a head is not dropped to make room.
            if (h.known == known && !(known && h.started)) {
                kind.emplace_back(h.since, fd);
            }
        }
        if (kind.size() <= most) {
            continue;
        }
        std::sort(kind.begin(), kind.end());
        // Sorted by since, oldest first: with 5 of a kind and room for 3, entries 0 and 1 are
        // closed.
        for (std::size_t i = 0; i < kind.size() - most; ++i) {
            Close(kind[i].second);
        }
    }
}

void ConnectionFront::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            jobs_ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                return;  // Stop closes the jobs left
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // body_time starts when a worker takes the job, so time spent in the queue does not use it
        // up.
        FrontStream stream(job.fd, std::move(job.bytes), Clock::now() + rules_.body_time,
                           static_cast<int>(rules_.write_time.count()));
        bool closed = false;
        bool served = false;
        try {
            served = rules_.serve(stream, closed);
        } catch (...) {
            served = false;
        }
        bool give_back = false;
        {
            std::lock_guard lock(mutex_);
            // Leaving busy_ and closing or giving back happen under one lock; otherwise Stop could
            // shut a number already reused for another connection.
            busy_.erase(job.fd);
            give_back = served && !closed && !stopping_;
            if (give_back) {
                incoming_.push_back({{job.fd, stream.Rest()}, true});
            } else {
                ::close(job.fd);
            }
        }
        if (give_back) {
            Wake();
        }
    }
}

}  // namespace plat::web
