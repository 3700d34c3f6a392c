/*
 * Downloads the question data's version file into the program folder and compares it with the
 * local number, then posts a query and splits the reply into a numeric code and a page. The two
 * requests have an HttpClient apiece, because they may go to different hosts and have different
 * size caps. CheckVersion and AskNotice wait for the network, so they belong on a worker thread,
 * while Cancel is meant for another thread. The caller decides the order: nothing in AskNotice
 * tests the result of CheckVersion.
 */
#include "update/NoticeCheck.h"

#include <system_error>

#include "platform/base/Text.h"
#include "update/UpdateCheck.h"
#include "update/VersionFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kVersionFetchCap = 64 * 1024;

// Whether the content type names one of the Chinese GB charsets.
bool IsGbCharset(const std::string& content_type) {
    const std::string lower = plat::text::ascii_lower(content_type);
    const std::size_t at = lower.find("charset=");
    if (at == std::string::npos) {
        return false;
    }
    // "charset=" is 8 characters long. For text/html; charset="GB2312" the name starts as "gb2312"
    // in quotes and loses the opening one; the prefix tests below then ignore the closing quote
    // and later parameters.
    std::string name = plat::text::trim(lower.substr(at + 8));
    if (!name.empty() && name.front() == '"') {
        name.erase(0, 1);
    }
    return name.rfind("gb2312", 0) == 0 || name.rfind("gbk", 0) == 0 ||
           name.rfind("gb18030", 0) == 0;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

NoticeCheck::NoticeCheck(Input input)
    : in_(std::move(input)),
      versions_(in_.settings.update_host, in_.settings.Limits(kVersionFetchCap)),
      notices_(in_.settings.notice_host, in_.settings.Limits(kMaxReply)) {}

void NoticeCheck::Cancel() {
    versions_.Cancel();
    notices_.Cancel();
}

NoticeCheck::Version NoticeCheck::CheckVersion() {
    if (in_.settings.update_host.empty()) {
        return Version::Failed;
    }
    std::error_code ec;
    // The error is not examined: without the folder the download below cannot store its file, and
    // the result is Failed.
    fs::create_directories(in_.program / "update", ec);
    const fs::path file = UpdateCheck::DataVersionFile(in_.program);
    // The module name comes from the settings: encoded, it stays one segment of the path.
    const std::string target = "/lomarin/update/NetVer/" +
                               plat::text::percent_encode(in_.subject_key + in_.module_name) +
                               "/version.txt";
    if (UpdateCheck::DownloadFile(versions_, target, file) != 0) {
        return Version::Failed;
    }
    const VersionFileRead read = ReadVersionFile(file);
    if (read.status != VersionFileRead::Status::Ok) {
        return Version::Failed;
    }
    return in_.data_version < read.version ? Version::Newer : Version::Current;
}

std::string NoticeCheck::NoticeTarget(const std::string& subject_key, const UpdateSettings& s) {
    using plat::text::percent_encode;
    // Encoding keeps a value from adding parameters of its own: a&b travels as a%26b.
    return "/notify.jsp?module=" + percent_encode(subject_key) + "&disk=" + percent_encode(s.disk) +
           "&xxm=" + percent_encode(s.xxm) + "&serial=" + percent_encode(s.serial + s.serial_tail);
}

std::optional<NoticeReply> NoticeCheck::AskNotice() {
    if (in_.settings.notice_host.empty()) {
        return std::nullopt;
    }
    const plat::net::HttpResult result =
        notices_.Post(NoticeTarget(in_.subject_key, in_.settings), "", "");
    if (!result.ok()) {
        return std::nullopt;
    }
    return ParseReply(result.reply.body, result.reply.Header("Content-Type"));
}

std::optional<NoticeReply> NoticeCheck::ParseReply(const std::string& body,
                                                   const std::string& content_type) {
    // Without a charset the reply is UTF-8 when it is valid UTF-8, else GBK.
    std::string text = IsGbCharset(content_type) || !plat::text::is_utf8(body)
                           ? plat::text::from_gbk_lossy(body)
                           : body;
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    if (begin == end) {
        return std::nullopt;
    }
    NoticeReply reply;
    // The signed cast keeps bytes above 0x7F out of the positive codes: 0xE9 is -23 and gives -71,
    // where an unsigned byte would give 185. The digit '2' gives 2.
    reply.code = static_cast<signed char>(text[begin]) - '0';
    // The page begins after the first character, which may be one of several bytes.
    std::size_t next = begin + 1;
    // UTF-8 continuation bytes have the form 10xxxxxx. A first character stored as E9 80 9A is
    // skipped whole, so the page starts on a character boundary.
    while (next < end && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
        ++next;
    }
    reply.page = text.substr(next, end - next);
    return reply;
}
