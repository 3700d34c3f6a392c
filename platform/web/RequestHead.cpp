#include "platform/web/RequestHead.h"

#include <optional>

#include "platform/base/Text.h"

namespace plat::web {

namespace {

HeadScan Refuse(int status) {
    HeadScan out;
    out.result = HeadScan::Result::Refused;
    out.status = status;
    return out;
}

bool IsToken(std::string_view s) {
    if (s.empty()) {
        return false;
    }
    for (char c : s) {
        if (c <= ' ' || c >= 127 || c == ':' || c == '(' || c == ')' || c == ',' || c == '"' ||
            c == '/' || c == '[' || c == ']' || c == '?' || c == '=' || c == '{' || c == '}' ||
            c == ';' || c == '\\' || c == '@' || c == '<' || c == '>') {
            return false;
        }
    }
    return true;
}

// A line as read up to its LF: it must end in CR LF and hold no other CR. A bare LF or a bare CR
// is refused rather than read one way here and another way by the server behind the front
// (RFC 9112 lets a server refuse them). Gives the line without its end.
std::optional<std::string_view> CrLfLine(std::string_view line) {
    if (line.empty() || line.back() != '\r') {
        return std::nullopt;
    }
    line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos) {
        return std::nullopt;
    }
    return line;
}

// The request line "METHOD /target HTTP/1.x" (its end taken off).
bool ParseRequestLine(std::string_view line, RequestHead& head) {
    const std::size_t a = line.find(' ');
    const std::size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
    if (b == std::string_view::npos || line.find(' ', b + 1) != std::string_view::npos) {
        return false;
    }
    const std::string_view method = line.substr(0, a);
    const std::string_view target = line.substr(a + 1, b - a - 1);
    const std::string_view version = line.substr(b + 1);
    if (!IsToken(method) || target.empty() || target.front() != '/' ||
        (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return false;
    }
    for (char c : target) {
        if (c <= ' ' || c >= 127) {
            return false;
        }
    }
    head.method = std::string(method);
    head.target = std::string(target);
    head.target_at = a + 1;
    return true;
}

// The headers that may stand only once (Content-Length again with another value).
struct SeenHeaders {
    bool length = false;
    bool host = false;
};

bool ParseHeader(std::string_view line, RequestHead& head, SeenHeaders& seen) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
        return false;
    }
    const std::string name = plat::text::ascii_lower(line.substr(0, colon));
    const std::string_view value = text::trim_line(line.substr(colon + 1));
    if (name == "content-length") {
        if (value.empty() || value.size() > 15 ||
            value.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        const std::size_t length = std::stoull(std::string(value));
        if (seen.length && length != head.content_length) {
            return false;
        }
        seen.length = true;
        head.content_length = length;
    } else if (name == "transfer-encoding") {
        head.chunked = true;
    } else if (name == "host") {
        // Two Host lines name two servers: RFC 9112 has the request refused, whichever is
        // checked behind the front.
        if (seen.host) {
            return false;
        }
        seen.host = true;
    }
    return true;
}

}  // namespace

HeadScan ScanHead(std::string_view bytes) {
    HeadScan out;
    const std::size_t line_end = bytes.substr(0, kMaxRequestLine).find('\n');
    if (line_end == std::string_view::npos) {
        return bytes.size() >= kMaxRequestLine ? Refuse(414) : out;
    }
    const std::optional<std::string_view> request_line = CrLfLine(bytes.substr(0, line_end));
    if (!request_line || !ParseRequestLine(*request_line, out.head)) {
        return Refuse(400);
    }
    // The headers, line by line, up to the blank line.
    const std::size_t start = line_end + 1;
    std::size_t at = start;
    std::size_t count = 0;
    SeenHeaders seen;
    for (;;) {
        const std::size_t room = start + kMaxHeaders - at;
        const std::size_t end = bytes.substr(at, room).find('\n');
        if (end == std::string_view::npos) {
            return bytes.size() - start >= kMaxHeaders ? Refuse(431) : out;
        }
        const std::optional<std::string_view> crlf_line = CrLfLine(bytes.substr(at, end));
        at += end + 1;
        if (!crlf_line) {
            return Refuse(400);  // a bare LF, or a CR that ends no line
        }
        const std::string_view line = *crlf_line;
        if (line.empty()) {
            break;
        }
        if (++count > kMaxHeaderCount) {
            return Refuse(431);
        }
        if (line.front() == ' ' || line.front() == '\t' || !ParseHeader(line, out.head, seen)) {
            return Refuse(400);  // folded or malformed header lines are not taken
        }
    }
    out.head.size = at;
    out.result = HeadScan::Result::Complete;
    return out;
}

std::string_view TargetPath(std::string_view target) {
    return target.substr(0, target.find('?'));
}

}  // namespace plat::web
