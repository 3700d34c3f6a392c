#pragma once
// An HTTP/1.1 client for the program's few exchanges with its servers (update, notices, problem
// reports), in place of the system's internet functions.
//
// One client talks to one server, named "host" or "host:port" (port 80 unless given). Every
// exchange is bounded: a time-out for connecting, one for each wait for data, one for the whole
// exchange, and a cap on the body's bytes, checked on the announced Content-Length and again
// while reading. Redirects are never followed. Only a whole reply with status 200 counts as
// success; any other status, a body cut short, the cap, a time-out or a cancel is an error of
// its own kind, and a body streamed into a file leaves no file behind on failure. Cancel, from
// any other thread, ends the exchange in progress at once and every later one.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::net {

struct HttpLimits {
    int connect_ms = 10000;
    int read_ms = 30000;    // one wait for data
    int total_ms = 300000;  // the whole exchange, from connecting to the last byte
    std::uint64_t max_bytes = std::uint64_t{64} << 20;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpError {
    None,
    BadRequest,  // the host, the target or a header cannot be sent as given
    Connect,     // the server could not be reached
    Timeout,     // a time-out of the limits ran out
    Cancelled,   // Cancel was called
    TooLarge,    // the body is larger than the cap
    Truncated,   // the connection ended before the whole reply
    Status,      // a whole reply whose status is not 200
    File,        // the body could not be written to its file
    Io,          // any other failure of the exchange
};

const char* ToString(HttpError e);

struct HttpReply {
    int status = 0;
    HttpHeaders headers;  // in the order received; a name may repeat (Set-Cookie)
    std::string body;     // empty when the body went to a file

    // The first value of the header named `name` (any case), or empty.
    std::string Header(std::string_view name) const;
    // Every value of the header named `name` (any case).
    std::vector<std::string> Headers(std::string_view name) const;
};

struct HttpResult {
    HttpError error = HttpError::None;
    HttpReply reply;
    std::string detail;  // for the trace: what went wrong, never shown to the learner

    bool ok() const { return error == HttpError::None; }
};

class HttpClient {
public:
    explicit HttpClient(std::string host, HttpLimits limits = {});
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // `target` is the path with its query, starting with '/'.
    HttpResult Get(const std::string& target, const HttpHeaders& headers = {});
    HttpResult Post(const std::string& target, std::string body, const std::string& content_type,
                    const HttpHeaders& headers = {});
    // Streams the body into `file` (created or emptied). On any failure the file is removed.
    HttpResult GetToFile(const std::string& target, const std::filesystem::path& file,
                         const HttpHeaders& headers = {});

    void Cancel();
    bool IsCancelled() const { return cancelled_.load(); }

    // True when `host` is a name or dotted address with an optional port in 1..65535.
    static bool IsValidHost(std::string_view host);

private:
    using Sink = std::function<bool(const char* data, std::size_t size)>;
    // An exchange whose body, when whole, goes into the reply.
    HttpResult ToMemory(const std::string& method, const std::string& target,
                        const HttpHeaders& headers, std::string body,
                        const std::string& content_type);
    HttpResult Exchange(const std::string& method, const std::string& target,
                        const HttpHeaders& headers, std::string body,
                        const std::string& content_type, const Sink& sink);

    std::string host_;
    HttpLimits limits_;
    std::atomic<bool> cancelled_{false};
    std::mutex stop_mutex_;
    std::function<void()> stop_;  // ends the exchange in progress
};

}  // namespace plat::net
