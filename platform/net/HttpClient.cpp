/*
 * Sends one HTTP request per call through a fresh httplib client and sorts the outcome into an
 * HttpError. Get, Post and GetToFile all end in Exchange, which checks the request, sends it, and
 * passes the body of a status 200 reply piece by piece to a sink that fills a string or a file. A
 * watchdog thread stops the client at the total deadline, and Cancel does so from another thread;
 * both hold stop_mutex_ for it. Exchange joins the watchdog and clears stop_ before it judges the
 * outcome, since both refer to its local variables.
 */
#include "platform/net/HttpClient.h"

#include <httplib.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <stop_token>
#include <system_error>
#include <thread>

#include "platform/net/Deadline.h"

namespace plat::net {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char above 127 may be, so each
        // byte goes through unsigned char.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Finds CR, LF or NUL. A line break inside the target or a header would end its line early and let
// the rest pass as further header lines.
bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos || s.find('\0') != s.npos;
}

// Splits "host[:port]"; false when either part is malformed.
bool SplitHost(std::string_view text, std::string& name, int& port) {
    port = 80;
    std::string_view host = text;
    // The last colon splits off the port, so "a:b:80" leaves "a:b" as the host, which the
    // character check below refuses.
    if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        host = text.substr(0, colon);
        const auto digits = text.substr(colon + 1);
        int value = 0;
        // The text after the colon must be one number in full: "80x" stops before its end, "99999"
        // is out of range and "host:" has no digits, so each is refused.
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() ||
            value < 1 || value > 65535) {
            return false;
        }
        port = value;
    }
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-')
        return false;
    for (const char c : host) {
        const bool letter_or_digit =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter_or_digit && c != '.' && c != '-')
            return false;
    }
    // The name is set only once every check has passed, while port may have changed even when the
    // result is false.
    name = std::string(host);
    return true;
}

void SetTimeout(int ms, const std::function<void(time_t, time_t)>& set) {
    // A limit of zero or less becomes 1 ms. The setter takes seconds and microseconds, so 1500 ms
    // goes on as 1 and 500000.
    const int clamped = ms > 0 ? ms : 1;
    set(clamped / 1000, (clamped % 1000) * 1000);
}

}  // namespace

const char* ToString(HttpError e) {
    switch (e) {
        case HttpError::None:
            return "none";
        case HttpError::BadRequest:
            return "bad request";
        case HttpError::Connect:
            return "cannot connect";
        case HttpError::Timeout:
            return "time-out";
        case HttpError::Cancelled:
            return "cancelled";
        case HttpError::TooLarge:
            return "too large";
        case HttpError::Truncated:
            return "cut short";
        case HttpError::Status:
            return "status not 200";
        case HttpError::File:
            return "cannot write the file";
        case HttpError::Io:
            return "input/output error";
    }
    return "?";
}

std::string HttpReply::Header(std::string_view name) const {
    // The first match in stored order wins. An empty result can mean a missing header as well as
    // an empty value.
    for (const auto& [key, value] : headers) {
        if (SameName(key, name))
            return value;
    }
    return {};
}

std::vector<std::string> HttpReply::Headers(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : headers) {
        if (SameName(key, name))
            values.push_back(value);
    }
    return values;
}

HttpClient::HttpClient(std::string host, HttpLimits limits)
    : host_(std::move(host)), limits_(limits) {}

bool HttpClient::IsValidHost(std::string_view host) {
    std::string name;
    int port = 0;
    return SplitHost(host, name, port);
}

void HttpClient::Cancel() {
    // The flag is set before the lock is taken, so an exchange that has not stored stop_ yet finds
    // it on its second look, after storing.
    cancelled_ = true;
    // Exchange needs this mutex to clear stop_ before it returns, so the client that stop_ refers
    // to stays alive during the call.
    std::lock_guard lock(stop_mutex_);
    if (stop_)
        stop_();
}

HttpResult HttpClient::Get(const std::string& target, const HttpHeaders& headers) {
    return ToMemory("GET", target, headers, {}, {});
}

HttpResult HttpClient::Post(const std::string& target, std::string body,
                            const std::string& content_type, const HttpHeaders& headers) {
    return ToMemory("POST", target, headers, std::move(body), content_type);
}

HttpResult HttpClient::ToMemory(const std::string& method, const std::string& target,
                                const HttpHeaders& headers, std::string body,
                                const std::string& content_type) {
    std::string answer;
    auto result = Exchange(method, target, headers, std::move(body), content_type,
                           [&](const char* data, std::size_t size) {
                               answer.append(data, size);
                               return true;
                           });
    // A partial body is dropped on failure, while the status and headers stay in the reply if they
    // arrived.
    if (result.ok()) {
        result.reply.body = std::move(answer);
    }
    return result;
}

HttpResult HttpClient::GetToFile(const std::string& target, const std::filesystem::path& file,
                                 const HttpHeaders& headers) {
    // Opening empties an existing file before the request is even checked, so its old content is
    // lost also when the exchange then fails.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    HttpResult result;
    if (!stream) {
        result.error = HttpError::File;
        result.detail = "cannot create " + file.string();
        return result;
    }
    bool write_failed = false;
    result = Exchange("GET", target, headers, {}, {}, [&](const char* data, std::size_t size) {
        stream.write(data, static_cast<std::streamsize>(size));
        write_failed = !stream;
        return !write_failed;
    });
    // Closing writes out what is still buffered, so a full disk may show only here. A failed close
    // counts only after a successful exchange; otherwise the exchange's own error is kept.
    stream.close();
    if (write_failed || (result.ok() && stream.fail())) {
        result.error = HttpError::File;
        result.detail = "cannot write " + file.string();
    }
    if (!result.ok()) {
        // With an error_code, a removal that fails throws nothing and the result keeps the error
        // that led here.
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    return result;
}

HttpResult HttpClient::Exchange(const std::string& method, const std::string& target,
                                const HttpHeaders& headers, std::string body,
                                const std::string& content_type, const Sink& sink) {
    HttpResult result;
    std::string name;
    int port = 0;
    // The target becomes part of the request line, where a space separates the fields, so one
    // inside it would cut the path short.
    bool sendable = SplitHost(host_, name, port) && !target.empty() && target.front() == '/' &&
                    !HasLineBreak(target) && target.find(' ') == std::string::npos &&
                    !HasLineBreak(content_type);
    for (const auto& [key, value] : headers) {
        // A colon ends the header name on the wire, so one inside the key would push the rest of
        // the key into the value.
        sendable = sendable && !key.empty() && !HasLineBreak(key) && !HasLineBreak(value) &&
                   key.find(':') == std::string::npos;
    }
    if (!sendable) {
        result.error = HttpError::BadRequest;
        result.detail = "cannot send to " + host_ + " " + target;
        return result;
    }
    if (cancelled_) {
        result.error = HttpError::Cancelled;
        return result;
    }

    httplib::Client client(name, port);
    SetTimeout(limits_.connect_ms,
               [&](time_t s, time_t us) { client.set_connection_timeout(s, us); });
    SetTimeout(limits_.read_ms, [&](time_t s, time_t us) { client.set_read_timeout(s, us); });
    SetTimeout(limits_.read_ms, [&](time_t s, time_t us) { client.set_write_timeout(s, us); });
    // A redirect comes back with its own status, such as 302, and ends as HttpError::Status.
    client.set_follow_location(false);
    client.set_keep_alive(false);
    // Left compressed, the body arrives as the bytes the server sent, so their count can be
    // compared with Content-Length.
    client.set_decompress(false);

    std::atomic<bool> timed_out{false};
    std::atomic<bool> stopped{false};
    const auto stop_client = [&] {
        stopped = true;
        client.stop();
    };
    {
        std::lock_guard lock(stop_mutex_);
        // The stored function refers to client and stopped, both local here, so it must be cleared
        // before this method returns.
        stop_ = stop_client;
    }
    if (cancelled_)
        stop_client();

    // Ends the exchange when its whole time runs out, whatever it is waiting for.
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(limits_.total_ms);
    std::mutex watch_mutex;
    std::condition_variable_any watch_cv;
    // The predicate is always false, so a spurious wake-up goes back to waiting. The wait ends at
    // the deadline or at a stop request, and the check inside tells the two apart. Being declared
    // after the mutex, the condition variable and the client, the thread is joined before they are
    // destroyed.
    std::jthread watchdog([&](std::stop_token done) {
        std::unique_lock lock(watch_mutex);
        if (!watch_cv.wait_until(lock, done, deadline, [] { return false; })) {
            if (!done.stop_requested()) {
                timed_out = true;
                // Cancel calls the same function under this mutex, so the two cannot stop the
                // client at the same time.
                std::lock_guard stop_lock(stop_mutex_);
                stop_client();
            }
        }
    });

    httplib::Request request;
    request.method = method;
    request.path = target;
    for (const auto& [key, value] : headers)
        request.headers.emplace(key, value);
    if (method == "POST") {
        request.body = std::move(body);
        request.headers.emplace("Content-Type", content_type);
    }

    bool headers_seen = false;
    std::uint64_t announced = 0;
    bool has_length = false;
    std::uint64_t received = 0;
    bool too_large = false;
    bool sink_failed = false;
    request.response_handler = [&](const httplib::Response& response) {
        headers_seen = true;
        result.reply.status = response.status;
        for (const auto& [key, value] : response.headers)
            result.reply.headers.emplace_back(key, value);
        if (response.has_header("Content-Length")) {
            const auto text = response.get_header_value("Content-Length");
            const auto [end, ec] =
                std::from_chars(text.data(), text.data() + text.size(), announced);
            // Only a value that is a number to its last character counts: "12x" leaves has_length
            // false, and then just the running count in the receiver limits the body.
            has_length = ec == std::errc{} && end == text.data() + text.size();
            // An announced size over the cap ends the exchange before the body is read; a body of
            // exactly max_bytes is allowed.
            if (has_length && announced > limits_.max_bytes) {
                too_large = true;
                return false;
            }
        }
        return true;
    };
    request.content_receiver = [&](const char* data, std::size_t size, std::uint64_t,
                                   std::uint64_t) {
        received += size;
        // This also catches a body with no announced length. The piece that crosses the cap is not
        // passed to the sink.
        if (received > limits_.max_bytes) {
            too_large = true;
            return false;
        }
        // The body of any other status is read and counted but not passed on, so an error page
        // does not end up in the file.
        if (result.reply.status == 200 && !sink(data, size)) {
            sink_failed = true;
            return false;
        }
        return true;
    };

    const auto started = SteadyClock::now();
    auto response = client.send(request);
    // The watchdog has to end before the outcome is judged: after the join, timed_out can no
    // longer change and nothing uses the client from that thread.
    watchdog.request_stop();
    watchdog.join();
    {
        std::lock_guard lock(stop_mutex_);
        stop_ = nullptr;
    }

    const auto error = response.error();
    // The flags set here are tested before the library's error, because a handler that returns
    // false or a stopped client also makes send fail, and that error alone would not tell the
    // reason.
    if (too_large) {
        result.error = HttpError::TooLarge;
        result.detail = "more than " + std::to_string(limits_.max_bytes) + " bytes";
    } else if (sink_failed) {
        // No detail is set, as GetToFile adds one that names the file.
        result.error = HttpError::File;
    } else if (timed_out) {
        result.error = HttpError::Timeout;
        result.detail =
            "the whole exchange took more than " + std::to_string(limits_.total_ms) + " ms";
    } else if (cancelled_ || (stopped && error != httplib::Error::Success)) {
        // Once Cancel was called this holds even if the reply arrived whole. A total time-out also
        // sets stopped, but was picked out above.
        result.error = HttpError::Cancelled;
    } else if (error == httplib::Error::ConnectionTimeout) {
        result.error = HttpError::Timeout;
        result.detail = "no connection within " + std::to_string(limits_.connect_ms) + " ms";
    } else if (error == httplib::Error::Connection) {
        result.error = HttpError::Connect;
        result.detail = "cannot connect to " + host_;
    } else if (error != httplib::Error::Success) {
        // A read that failed after the headers cut the reply short, unless it waited the whole
        // read time-out for data that never came.
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - started)
                .count();
        if (error == httplib::Error::Read && waited >= limits_.read_ms) {
            result.error = HttpError::Timeout;
            result.detail = "no data within " + std::to_string(limits_.read_ms) + " ms";
        } else if (error == httplib::Error::Read && headers_seen) {
            result.error = HttpError::Truncated;
        } else {
            result.error = HttpError::Io;
            result.detail = httplib::to_string(error);
        }
    } else if (has_length && received != announced) {
        // The library reported success, yet the count differs from the announced one: 900 bytes
        // received of 1000 announced ends here.
        result.error = HttpError::Truncated;
    } else if (result.reply.status != 200) {
        // The exchange itself went well, so the caller still finds the status and headers in the
        // reply.
        result.error = HttpError::Status;
        result.detail = "status " + std::to_string(result.reply.status);
    }
    return result;
}

}  // namespace plat::net
