#pragma once
// Host names to IPv4 addresses, with a bound on the wait.
//
// The system resolver cannot be interrupted, so a name is resolved on a helper thread of its own;
// the caller waits at most the time-out (or until the cancel token fires) and then goes on. A
// late answer is dropped when the helper ends.

#include <optional>
#include <string>

#include "platform/net/CancelToken.h"
#include "platform/net/Ipv4Address.h"
#include "platform/net/NetError.h"

namespace plat::net {

struct ResolveResult {
    std::optional<Ipv4Address> address;  // the first IPv4 address of the host
    NetError error = NetError::None;     // Resolve, Timeout or Cancelled when there is none
};

// A dotted literal is taken as it is; anything else is looked up by the system resolver.
ResolveResult ResolveHost(const std::string& host, int timeout_ms,
                          const CancelToken* cancel = nullptr);

}  // namespace plat::net
