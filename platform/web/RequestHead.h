#pragma once
// The head of an HTTP request as the display server's front reads it, before anything else of
// the request is kept: the request line and the headers, each within a fixed size, and the few
// fields the front decides on (where the request goes, how long its body is).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plat::web {

inline constexpr std::size_t kMaxRequestLine = 8 * 1024;  // with its line end
inline constexpr std::size_t kMaxHeaders = 16 * 1024;     // every header line and the blank one
inline constexpr std::size_t kMaxHeaderCount = 100;

struct RequestHead {
    std::string method;
    std::string target;              // as sent: "/s/SECRET/page/1/2/a.htm?x"
    std::size_t target_at = 0;       // where the target starts in the bytes
    std::size_t size = 0;            // the head's bytes, up to and with its blank line
    std::size_t content_length = 0;  // 0 without the header
    bool chunked = false;            // a Transfer-Encoding header was sent (never taken)
};

// What the bytes read so far hold: a whole head, not yet one, or a head that is refused with
// `status` (400 malformed, also any line that does not end in CR LF or holds another CR, a second
// Host line, or a second Content-Length of another value; 414
// request line too long; 431 headers too large or too many).
struct HeadScan {
    enum class Result { Incomplete, Complete, Refused };
    Result result = Result::Incomplete;
    int status = 0;
    RequestHead head;
};

// Reads the head at the start of `bytes`. Looks at no more than the limits allow: a request
// line or headers past their limit are refused as soon as the bytes show it.
HeadScan ScanHead(std::string_view bytes);

// The path of a target without its query ("/input?x" -> "/input").
std::string_view TargetPath(std::string_view target);

}  // namespace plat::web
