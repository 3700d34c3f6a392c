#pragma once
// The start-up network work after the progress download, without any window: the version of the
// question data on the update server, then, when it is not newer, the notice query.
//
// The notice query is POST /notify.jsp with the subject key and the installation's identifiers,
// each percent-encoded (UTF-8). The reply, at most kMaxReply bytes, is decoded by the charset
// of its content type (a GB charset, else UTF-8 when it is valid UTF-8, else GBK) and trimmed;
// its first character is
// the notice code (that character minus '0', a byte above 0x7F giving a code below 0) and the
// rest is the notice.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "update/UpdateSettings.h"

struct NoticeReply {
    int code = 0;
    std::string page;  // UTF-8, from the second character on
};

class NoticeCheck {
public:
    static constexpr std::uint64_t kMaxReply = 256 * 1024;

    enum class Version {
        Failed,   // no host, fetch failed, or not a version file: silent
        Current,  // the notice may be asked for
        Newer,    // the server holds newer question data
    };

    struct Input {
        UpdateSettings settings;
        std::filesystem::path program;
        std::string subject_key;
        std::string module_name;  // [Version] Name, appended to the subject key for NetVer
        long data_version = 0;
    };

    explicit NoticeCheck(Input input);

    Version CheckVersion();
    // The trimmed reply's code and page; nothing when the query failed or the reply is empty.
    std::optional<NoticeReply> AskNotice();
    void Cancel();

    // The query of the notice request.
    static std::string NoticeTarget(const std::string& subject_key, const UpdateSettings& s);
    // The reply body decoded by the charset of `content_type`, trimmed and split.
    static std::optional<NoticeReply> ParseReply(const std::string& body,
                                                 const std::string& content_type);

private:
    Input in_;
    plat::net::HttpClient versions_;
    plat::net::HttpClient notices_;
};
