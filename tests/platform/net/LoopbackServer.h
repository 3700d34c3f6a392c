#pragma once
// A small TCP server on 127.0.0.1 and an ephemeral port, for tests of the network clients. It
// serves one connection after another on a thread of its own: it reads what the client sends
// and, when told to, answers once the client's first line is in. It keeps what each connection
// sent.

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_net {

class LoopbackServer {
public:
    enum class Mode {
        Silent,          // reads until the client closes, never sends anything
        ReplyAfterLine,  // once a LF has arrived, sends the reply pieces, then reads on
        CloseAfterLine,  // once a LF has arrived, closes the connection
    };

    explicit LoopbackServer(Mode mode, std::vector<std::string> reply_pieces = {})
        : mode_(mode), pieces_(std::move(reply_pieces)) {
        listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(listen_fd_, 8) != 0 ||
            ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0 ||
            ::pipe2(stop_pipe_, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot start the loopback server");
        }
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LoopbackServer() {
        const char c = 1;
        [[maybe_unused]] ssize_t n = ::write(stop_pipe_[1], &c, 1);
        thread_.join();
        ::close(listen_fd_);
        ::close(stop_pipe_[0]);
        ::close(stop_pipe_[1]);
    }

    std::uint16_t port() const { return port_; }

    // Waits until `count` connections have ended and returns what each one sent.
    std::vector<std::string> WaitForConnections(
        std::size_t count, std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, wait, [&] { return received_.size() >= count; });
        return received_;
    }

    std::size_t Accepted() const {
        std::lock_guard lock(mutex_);
        return accepted_;
    }

private:
    bool Stopping() const {
        pollfd p{stop_pipe_[0], POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

    // Waits for fd to be readable; false when the server is being stopped.
    bool WaitReadable(int fd) const {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
        for (;;) {
            if (::poll(fds, 2, -1) < 0) {
                continue;
            }
            if (fds[1].revents) {
                return false;
            }
            if (fds[0].revents) {
                return true;
            }
        }
    }

    void Serve() {
        while (WaitReadable(listen_fd_)) {
            const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                continue;
            }
            {
                std::lock_guard lock(mutex_);
                ++accepted_;
            }
            std::string got = ServeOne(fd);
            ::close(fd);
            std::lock_guard lock(mutex_);
            received_.push_back(std::move(got));
            cv_.notify_all();
        }
    }

    std::string ServeOne(int fd) {
        std::string got;
        bool answered = false;
        char buf[4096];
        while (WaitReadable(fd)) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) {
                break;
            }
            got.append(buf, static_cast<std::size_t>(n));
            if (!answered && got.find('\n') != std::string::npos) {
                answered = true;
                if (mode_ == Mode::CloseAfterLine) {
                    break;
                }
                if (mode_ == Mode::ReplyAfterLine) {
                    for (std::size_t i = 0; i < pieces_.size(); ++i) {
                        if (i > 0) {
                            std::this_thread::sleep_for(std::chrono::milliseconds(30));
                        }
                        [[maybe_unused]] ssize_t s =
                            ::send(fd, pieces_[i].data(), pieces_[i].size(), MSG_NOSIGNAL);
                    }
                }
            }
        }
        return got;
    }

    Mode mode_;
    std::vector<std::string> pieces_;
    int listen_fd_ = -1;
    int stop_pipe_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::string> received_;
    std::size_t accepted_ = 0;
};

}  // namespace testing_net
