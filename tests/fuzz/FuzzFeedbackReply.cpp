// Feeds arbitrary bytes to what the feedback form reads of its server's replies: the first byte
// picks a status, a line of the rest is a header value (Content-Type and Set-Cookie), and the
// remainder is the body, read as a captcha and as an answer.

#include <cstddef>
#include <cstdint>
#include <string>

#include "stats/ProblemExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t line = rest.find('\n');
    plat::net::HttpResult result;
    result.error = data[0] & 1 ? plat::net::HttpError::None : plat::net::HttpError::Status;
    result.reply.status = data[0] & 1 ? 200 : 500;
    const std::string header = rest.substr(0, line);
    result.reply.headers = {{"Content-Type", header}, {"Set-Cookie", header},
                            {"Set-Cookie", header + "; Path=/"}};
    result.reply.body = line == std::string::npos ? std::string() : rest.substr(line + 1);
    const std::string address = stats::ProblemExchange::CaptchaAddress(result);
    if (!address.empty() && address.rfind("data:image/", 0) != 0) {
        __builtin_trap();
    }
    const std::string cookies = stats::ProblemExchange::Cookies(result.reply);
    if (cookies.find_first_of("\r\n") != std::string::npos) {
        __builtin_trap();
    }
    const stats::ProblemAnswer answer = stats::ProblemExchange::Answer(result);
    if (answer.text.empty()) {
        __builtin_trap();
    }
    return 0;
}
