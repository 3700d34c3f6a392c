#pragma once
// A flag that ends the waits of a network exchange from another thread.
//
// A thread that blocks in a TcpClient connect, send or receive wakes at once when another thread
// calls Cancel, and the call fails with NetError::Cancelled. The token stays cancelled until
// Reset.

namespace plat::net {

class CancelToken {
public:
    CancelToken();
    ~CancelToken();
    CancelToken(const CancelToken&) = delete;
    CancelToken& operator=(const CancelToken&) = delete;

    void Cancel();
    void Reset();
    bool IsCancelled() const;

    // A descriptor that polls readable while the token is cancelled.
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

}  // namespace plat::net
