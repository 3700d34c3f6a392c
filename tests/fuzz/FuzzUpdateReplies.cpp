// Feeds arbitrary bytes to what the update and notice servers' replies pass through: the version
// file reader, the notice reply's decoding and split, and the saved notice page, which must keep
// every byte of the notice inside its srcdoc attribute.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "update/NoticeCheck.h"
#include "update/NoticePage.h"
#include "update/VersionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const VersionFileRead version = ParseVersionText(bytes);
    if (version.status == VersionFileRead::Status::CannotOpen) {
        __builtin_trap();  // text never "cannot be opened"
    }
    for (const char* type : {"text/html", "text/html; charset=GBK", ""}) {
        const auto reply = NoticeCheck::ParseReply(bytes, type);
        if (!reply) {
            continue;
        }
        const std::string page = NoticePageHtml(reply->page);
        const std::size_t open = page.find("srcdoc=\"");
        const std::size_t close = page.find("\"></iframe>", open);
        if (open == std::string::npos || close == std::string::npos ||
            page.find_first_of("<>\"", open + 8) != close) {
            __builtin_trap();  // the notice escaped its attribute
        }
    }
    return 0;
}
