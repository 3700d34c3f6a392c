/*
 * Holds the cancelled state as the counter of a Linux eventfd, which polls readable from the first
 * write until a read empties it.
 */
#include "platform/net/CancelToken.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

namespace plat::net {

CancelToken::CancelToken() {
    fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd_ < 0) {
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
}

CancelToken::~CancelToken() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void CancelToken::Cancel() {
    const std::uint64_t one = 1;
    // A full counter means the token is cancelled already.
    [[maybe_unused]] ssize_t n = ::write(fd_, &one, sizeof one);
}

void CancelToken::Reset() {
    std::uint64_t value = 0;
    // One read sets the counter to zero however many Cancel calls raised it; at zero already, the
    // non-blocking read returns at once.
    [[maybe_unused]] ssize_t n = ::read(fd_, &value, sizeof value);
}

bool CancelToken::IsCancelled() const {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

}  // namespace plat::net
