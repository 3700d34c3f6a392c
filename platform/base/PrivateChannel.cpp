/*
 * Passes one line each way over a Unix stream socket. Start checks the folder, binds the socket
 * and starts a thread for Serve, which waits on the socket and on a pipe; an accepted connection
 * gets a thread of its own in AnswerOne, and Reap joins those threads. Stop writes to the pipe and
 * closes the descriptors only after Serve has ended. Ask is the other end: it connects, checks the
 * peer, sends and reads. The connection list needs no lock, but the answer function can run on
 * several threads at once.
 */
#include "platform/base/PrivateChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/PrivateFiles.h"
#include "platform/base/Process.h"

namespace fs = std::filesystem;

namespace plat::privatechannel {

namespace {

// The most connections answered at once; one past them is closed at once.
constexpr std::size_t kMostConnections = 8;

bool MakeAddress(const fs::path& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string& text = path.native();
    // sun_path must keep room for its NUL, which the memset has already put there, so a path
    // exactly as long as the array is refused too.
    if (text.empty() || text.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, text.data(), text.size());
    return true;
}

void SetTimeouts(int fd, std::chrono::milliseconds timeout) {
    timeval tv{};
    // 1500 ms becomes 1 s and 500000 microseconds.
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// The process at the other end of a connected socket, when it is one of this user's.
std::optional<long> PeerOfThisUser(int fd) {
    ucred cred{};
    socklen_t size = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof cred ||
        cred.uid != ::getuid()) {
        return std::nullopt;
    }
    return static_cast<long>(cred.pid);
}

// One line (without its end) before `deadline`; nothing when it does not come whole by then,
// however its bytes trickle in.
std::optional<std::string> ReadLine(int fd, std::chrono::steady_clock::time_point deadline) {
    std::string line;
    char buf[512];
    for (;;) {
        // Recounted in each round, so time spent on earlier pieces is not given again.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n <= 0) {
            return std::nullopt;  // closed, failed or timed out before the line end
        }
        line.append(buf, static_cast<std::size_t>(n));
        if (auto end = line.find('\n'); end != std::string::npos) {
            // Bytes after the line end are dropped: a connection carries one line each way.
            line.resize(end);
            return line;
        }
        if (line.size() > kMaxLine) {
            return std::nullopt;
        }
    }
}

bool WriteLine(int fd, const std::string& text) {
    const std::string line = text + '\n';
    std::size_t sent = 0;
    while (sent < line.size()) {
        // send may take only a part, so the loop goes on from there. MSG_NOSIGNAL turns a closed
        // peer into a failed call instead of a SIGPIPE, which by default ends the process.
        const ssize_t n = ::send(fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

void CloseFd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

}  // namespace

Listener::~Listener() {
    Stop();
}

bool Listener::Start(const fs::path& path, Answer answer, std::chrono::milliseconds line_time) {
    Stop();
    sockaddr_un address{};
    if (!privatefiles::IsPrivateFolder(path.parent_path()) || !MakeAddress(path, address)) {
        return false;
    }
    struct stat st {};
    // A socket file outlives its process, and bind fails while the name exists.
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            return false;  // not a socket left behind: leave it alone
        }
        ::unlink(path.c_str());
    }
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        return false;
    }
    // The folder keeps others out while the socket still has the mode the umask gave it.
    const bool bound =
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!bound || ::chmod(path.c_str(), 0600) != 0 || ::listen(socket_, 8) != 0 ||
        ::lstat(path.c_str(), &st) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
        if (bound) {
            ::unlink(path.c_str());
        }
        CloseFd(socket_);
        return false;
    }
    // Stop compares these with the file then at the path, to tell this socket from a later one of
    // the same name.
    device_ = st.st_dev;
    inode_ = st.st_ino;
    path_ = path;
    answer_ = std::move(answer);
    line_time_ = line_time;
    // Started last, because the thread reads the fields set above without a lock.
    thread_ = std::thread([this] {
        plat::process::NameThisThread("private-chan");
        Serve();
    });
    return true;
}

void Listener::Stop() {
    if (!thread_.joinable()) {
        return;
    }
    const char stop = 1;
    (void)!::write(wake_[1], &stop, 1);
    // Serve reaps every connection before it returns, so after the join no thread uses answer_ or
    // the descriptors closed below.
    thread_.join();
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_) {
        ::unlink(path_.c_str());
    }
    CloseFd(socket_);
    CloseFd(wake_[0]);
    CloseFd(wake_[1]);
}

void Listener::Serve() {
    for (;;) {
        pollfd fds[2] = {{socket_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            Reap(true);
            return;
        }
        if (fds[1].revents != 0) {
            Reap(true);
            return;
        }
        if (fds[0].revents & POLLIN) {
            const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
            // Finished connections go first, so that they do not count towards the limit.
            Reap(false);
            if (connection >= 0 && connections_.size() >= kMostConnections) {
                ::close(connection);
            } else if (connection >= 0) {
                // Shared by the thread and its list entry; the thread sets it as its last step, so
                // Reap(false) joins only threads that are about to end.
                auto done = std::make_shared<std::atomic<bool>>(false);
                connections_.push_back({connection, std::thread([this, connection, done] {
                                            AnswerOne(connection);
                                            // Ended now; closed when reaped.
                                            ::shutdown(connection, SHUT_RDWR);
                                            *done = true;
                                        }),
                                        done});
            }
        }
    }
}

void Listener::Reap(bool all) {
    for (auto it = connections_.begin(); it != connections_.end();) {
        if (all && !*it->done) {
            ::shutdown(it->fd, SHUT_RDWR);  // its read ends now
        }
        if (all || *it->done) {
            // The descriptor is closed only after the join: closed earlier, its number could go to
            // a new file while the thread still uses it. An answer still being worked out is
            // waited for.
            it->thread.join();
            ::close(it->fd);
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
}

void Listener::AnswerOne(int connection) {
    if (!PeerOfThisUser(connection)) {
        return;
    }
    SetTimeouts(connection, line_time_);
    const auto deadline = std::chrono::steady_clock::now() + line_time_;
    if (std::optional<std::string> request = ReadLine(connection, deadline)) {
        std::string reply = answer_ ? answer_(*request) : std::string();
        // A reply that cannot go as one line is sent as an empty line, so the asker gets an empty
        // text and not a missing answer.
        if (reply.size() > kMaxLine || reply.find('\n') != std::string::npos) {
            reply.clear();
        }
        WriteLine(connection, reply);
    }
}

std::optional<std::string> Ask(const fs::path& path, long pid, const std::string& request,
                               std::chrono::milliseconds timeout) {
    sockaddr_un address{};
    struct stat st {};
    if (!privatefiles::IsPrivateFolder(path.parent_path()) || !MakeAddress(path, address) ||
        ::lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::getuid() ||
        request.size() > kMaxLine || request.find('\n') != std::string::npos) {
        return std::nullopt;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return std::nullopt;
    }
    SetTimeouts(fd, timeout);
    std::optional<std::string> answer;
    // An empty optional does not equal pid, so a peer of another user fails here too, and the
    // request goes out only after this check.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        PeerOfThisUser(fd) == pid && WriteLine(fd, request)) {
        // Reading gets the full timeout from here on, apart from the time spent connecting and
        // sending.
        answer = ReadLine(fd, std::chrono::steady_clock::now() + timeout);
    }
    ::close(fd);
    return answer;
}

}  // namespace plat::privatechannel
