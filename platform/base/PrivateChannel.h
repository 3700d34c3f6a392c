#pragma once
// Requests between processes of the same user: a local socket in a folder private to the user
// (see PrivateFiles.h). A process listens there; another one sends a line and gets a line back.
// Both ends check the other's user, and the asking end also the process it meant to reach.

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace plat::privatechannel {

// The longest request or answer line, without its line end.
inline constexpr std::size_t kMaxLine = 4096;
// A peer that does not send its request line whole within this time is left.
inline constexpr std::chrono::milliseconds kLineTime{1000};

class Listener {
public:
    using Answer = std::function<std::string(const std::string& request)>;

    Listener() = default;
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Listens on the socket `path` (mode 0600), whose folder must be private to the user; a
    // socket left there by an ended process is replaced. Each request line from a process of this
    // user is answered with `answer(request)`, each connection on a thread of its own, so that a
    // slow one holds up no other; a request line must come whole within `line_time` (tests
    // alone give another time than kLineTime).
    // False when the folder is not private or the socket cannot be made.
    bool Start(const std::filesystem::path& path, Answer answer,
               std::chrono::milliseconds line_time = kLineTime);
    // Stops listening and removes the socket, unless another process has replaced it since.
    void Stop();
    bool Listening() const { return thread_.joinable(); }

private:
    void Serve();
    void AnswerOne(int connection);
    // Ends the connections' threads that are done (all of them, and at once, with `all`).
    void Reap(bool all);

    struct Connection {
        int fd;
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    Answer answer_;
    std::chrono::milliseconds line_time_ = kLineTime;
    std::filesystem::path path_;
    int socket_ = -1;
    int wake_[2] = {-1, -1};
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::thread thread_;
    std::list<Connection> connections_;  // the listener's thread only
};

// Sends `request` to the listener at `path` and answers its reply. Nothing when the folder is
// not private to the user, `path` is not a socket of the user, nobody listens, the listener is
// not process `pid` of this user, or no whole answer line comes within `timeout`.
std::optional<std::string> Ask(const std::filesystem::path& path, long pid,
                               const std::string& request, std::chrono::milliseconds timeout);

}  // namespace plat::privatechannel
