#pragma once
// A TCP client over IPv4 with time-outs on every wait, in place of the system's sockets.
//
// Connect resolves the host (a dotted literal or a name) and, when the name has no address,
// tries the fallback address instead. Each call waits at most its time-out, and a cancel token
// (when given) ends any wait at once from another thread. SIGPIPE is never raised.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/CancelToken.h"
#include "platform/net/NetError.h"

namespace plat::net {

struct TcpTimeouts {
    int resolve_ms = 5000;
    int connect_ms = 5000;
    int send_ms = 5000;
    int receive_ms = 10000;  // one Receive call
};

class TcpClient {
public:
    explicit TcpClient(TcpTimeouts timeouts = {}, const CancelToken* cancel = nullptr);
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Connects to host:port. When host is a name that cannot be resolved (in time), the fallback
    // address is used instead, if it is a dotted IPv4 literal. A connection already open is
    // closed first.
    bool Connect(const std::string& host, std::uint16_t port,
                 const std::string& fallback_address = {});

    // Sends every byte, or fails.
    bool SendAll(std::string_view bytes);

    // Waits at most the receive time-out (or timeout_ms when it is 0 or more) for data and reads
    // what there is, up to buffer.size() bytes. Returns the count read, 0 when the peer has
    // closed the connection (LastError Closed), -1 on failure.
    std::ptrdiff_t Receive(std::span<char> buffer, int timeout_ms = -1);

    void Close();
    bool IsConnected() const { return fd_ >= 0; }
    NetError LastError() const { return error_; }
    const TcpTimeouts& Timeouts() const { return timeouts_; }

private:
    // Polls the socket for `events` and the cancel token; true when the socket is ready.
    bool WaitFor(short events, int timeout_ms);
    bool Fail(NetError e);

    TcpTimeouts timeouts_;
    const CancelToken* cancel_ = nullptr;
    int fd_ = -1;
    NetError error_ = NetError::None;
};

}  // namespace plat::net
