/*
 * Runs a non-blocking IPv4 socket behind calls that look blocking. Connect closes an earlier
 * socket, picks an address and starts the handshake; SendAll and Receive try the system call first
 * and enter WaitFor when the socket is not ready. WaitFor polls the socket beside the cancel token
 * and records why a wait failed. Failures are kept in error_ through Fail; a failed Connect leaves
 * no socket, while a failed SendAll or Receive leaves it open until Close, the next Connect or
 * destruction.
 */
#include "platform/net/TcpClient.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/net/Deadline.h"
#include "platform/net/Ipv4Address.h"
#include "platform/net/Resolver.h"

namespace plat::net {

TcpClient::TcpClient(TcpTimeouts timeouts, const CancelToken* cancel)
    : timeouts_(timeouts), cancel_(cancel) {}

TcpClient::~TcpClient() {
    Close();
}

bool TcpClient::Fail(NetError e) {
    error_ = e;
    return false;
}

void TcpClient::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // -1 marks the client as unconnected and makes a second Close do nothing.
        fd_ = -1;
    }
}

bool TcpClient::WaitFor(short events, int timeout_ms) {
    // The deadline is fixed before the loop, so a signal that interrupts poll does not restart the
    // time-out.
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        pollfd fds[2] = {{fd_, events, 0}, {cancel_ ? cancel_->fd() : -1, POLLIN, 0}};
        const int n = ::poll(fds, 2, MsLeft(deadline));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Fail(NetError::Io);
        }
        if (fds[1].revents & POLLIN) {
            return Fail(NetError::Cancelled);
        }
        if (fds[0].revents != 0) {
            return true;  // ready, or an error that the next call reports
        }
        if (n == 0) {
            return Fail(NetError::Timeout);
        }
    }
}

bool TcpClient::Connect(const std::string& host, std::uint16_t port,
                        const std::string& fallback_address) {
    Close();
    error_ = NetError::None;
    if (cancel_ && cancel_->IsCancelled()) {
        return Fail(NetError::Cancelled);
    }
    ResolveResult resolved = ResolveHost(host, timeouts_.resolve_ms, cancel_);
    if (!resolved.address) {
        if (resolved.error == NetError::Cancelled) {
            return Fail(NetError::Cancelled);
        }
        // A failed lookup other than a cancelled one, a time-out included, reaches the fallback.
        // An empty or non-literal fallback does not parse, so the resolver's own error is
        // reported.
        resolved.address = Ipv4Address::Parse(fallback_address);
        if (!resolved.address) {
            return Fail(resolved.error);
        }
    }

    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        return Fail(NetError::Io);
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = resolved.address->network_order;
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        // EINPROGRESS is the usual answer on a non-blocking socket; after EINTR the handshake also
        // goes on in the background, so both are waited for.
        if (errno != EINPROGRESS && errno != EINTR) {
            Close();
            return Fail(NetError::Refused);
        }
        if (!WaitFor(POLLOUT, timeouts_.connect_ms)) {
            Close();
            return false;
        }
        // Writable means only that the attempt has ended; SO_ERROR tells whether it succeeded.
        int so_error = 0;
        socklen_t len = sizeof so_error;
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &so_error, &len) != 0 || so_error != 0) {
            Close();
            return Fail(so_error == ETIMEDOUT ? NetError::Timeout : NetError::Refused);
        }
    }
    return true;
}

bool TcpClient::SendAll(std::string_view bytes) {
    if (fd_ < 0) {
        return Fail(NetError::NotConnected);
    }
    // One deadline spans the waits of the whole call, so partial sends do not each get a fresh
    // time-out.
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeouts_.send_ms);
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(POLLOUT, MsLeft(deadline))) {
                return false;
            }
            continue;
        }
        return Fail(n < 0 && errno == EPIPE ? NetError::Closed : NetError::Io);
    }
    return true;
}

std::ptrdiff_t TcpClient::Receive(std::span<char> buffer, int timeout_ms) {
    if (fd_ < 0) {
        Fail(NetError::NotConnected);
        return -1;
    }
    // recv with no room would return 0, which below means that the peer has closed.
    if (buffer.empty()) {
        return 0;
    }
    // A time-out of 0 still makes a recv attempt, so it takes data that is already there.
    const int wait = timeout_ms >= 0 ? timeout_ms : timeouts_.receive_ms;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(wait);
    for (;;) {
        const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
        if (n > 0) {
            return n;
        }
        if (n == 0) {
            Fail(NetError::Closed);
            return 0;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            Fail(errno == ECONNRESET ? NetError::Closed : NetError::Io);
            return -1;
        }
        if (!WaitFor(POLLIN, MsLeft(deadline))) {
            return -1;
        }
    }
}

}  // namespace plat::net
