#pragma once
// Why a network call failed.

namespace plat::net {

enum class NetError {
    None,
    Resolve,    // the host name has no IPv4 address and there is no usable fallback address
    Timeout,    // the time-out of the call ran out
    Cancelled,  // the CancelToken was cancelled
    Refused,    // the peer refused or could not be reached
    Closed,     // the peer closed the connection
    NotConnected,
    Io,  // any other error of the system
};

const char* ToString(NetError e);

}  // namespace plat::net
