/*
 * Resolves a host to one IPv4 address while bounding the caller's wait. A dotted literal is
 * answered at once; a name goes to a detached thread that runs getaddrinfo, stores its result in a
 * shared Lookup and then writes a byte to a pipe. The caller polls that pipe together with the
 * cancel token until the deadline. When it gives up first, the thread carries on, and its own
 * Lookup reference keeps the pipe and mutex alive.
 */
#include "platform/net/Resolver.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace plat::net {

namespace {

// Shared by the caller and the helper thread; the last of the two to let go frees it.
struct Lookup {
    // Both ends stay open until the last owner goes, so a late write by the helper meets an open
    // read end and raises no SIGPIPE.
    int pipe_fds[2] = {-1, -1};  // the helper writes one byte when the answer is in
    std::mutex mutex;
    std::optional<Ipv4Address> address;

    ~Lookup() {
        for (int fd : pipe_fds) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
};

std::optional<Ipv4Address> LookUpNow(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || list == nullptr) {
        return std::nullopt;
    }
    std::optional<Ipv4Address> first;
    for (addrinfo* ai = list; ai != nullptr; ai = ai->ai_next) {
        if (ai->ai_family == AF_INET && ai->ai_addr != nullptr) {
            const auto* sin = reinterpret_cast<const sockaddr_in*>(ai->ai_addr);
            first = Ipv4Address{sin->sin_addr.s_addr};
            break;
        }
    }
    ::freeaddrinfo(list);
    return first;
}

}  // namespace

ResolveResult ResolveHost(const std::string& host, int timeout_ms, const CancelToken* cancel) {
    if (auto literal = Ipv4Address::Parse(host)) {
        return {literal, NetError::None};
    }
    if (host.empty() || host.find('\0') != std::string::npos) {
        return {std::nullopt, NetError::Resolve};
    }
    auto lookup = std::make_shared<Lookup>();
    if (::pipe2(lookup->pipe_fds, O_CLOEXEC) != 0) {
        return {std::nullopt, NetError::Io};
    }
    std::thread([lookup, host] {
        auto address = LookUpNow(host);
        {
            std::lock_guard lock(lookup->mutex);
            lookup->address = address;
        }
        // The byte follows the store, so a caller woken by the pipe finds the answer in place; an
        // empty address then means the lookup failed.
        const char done = 1;
        [[maybe_unused]] ssize_t n = ::write(lookup->pipe_fds[1], &done, 1);
    }).detach();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        // The time left is cut to whole milliseconds, so less than 1 ms counts as expired, and a
        // time-out of 0 ends here before any poll.
        if (left <= 0) {
            return {std::nullopt, NetError::Timeout};
        }
        // poll ignores a negative descriptor, so without a token only the pipe is watched.
        pollfd fds[2] = {{lookup->pipe_fds[0], POLLIN, 0}, {cancel ? cancel->fd() : -1, POLLIN, 0}};
        const int n = ::poll(fds, 2, static_cast<int>(left));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return {std::nullopt, NetError::Io};
        }
        if (fds[1].revents & POLLIN) {
            return {std::nullopt, NetError::Cancelled};
        }
        if (fds[0].revents) {
            std::lock_guard lock(lookup->mutex);
            if (lookup->address) {
                return {lookup->address, NetError::None};
            }
            return {std::nullopt, NetError::Resolve};
        }
    }
}

}  // namespace plat::net
