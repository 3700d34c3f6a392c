/*
 * Wraps the body of a steps page in a popup page with its own close bar. StepsPopupPage first
 * brings the bytes to UTF-8, then Body cuts out the part between the body tags, using Lower to
 * find them in any letter case. The source's head is dropped, so what it declared does not reach
 * the popup, which links style.css instead.
 */
#include "realtask/StepsPage.h"

#include <algorithm>
#include <cctype>

#include "pages/Escape.h"
#include "platform/base/Text.h"

namespace realtask {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// What lies between <body ...> and </body>; the whole text when it has no body.
std::string Body(const std::string& page) {
    // Lowering goes byte by byte and keeps the length, so offsets found in the copy hold in page,
    // whose own letter case is kept.
    const std::string lower = Lower(page);
    const std::size_t open = lower.find("<body");
    // A missing body tag and one never closed by '>' both end as npos, so one test covers them.
    const std::size_t start = open == std::string::npos ? open : lower.find('>', open);
    if (start == std::string::npos) {
        return page;
    }
    const std::size_t end = lower.find("</body", start);
    // With start 7 and end 9, one byte is taken, the one at 8; with no closing tag, npos takes the
    // rest.
    return page.substr(start + 1, end == std::string::npos ? end : end - start - 1);
}

}  // namespace

std::string StepsPopupPage(std::string_view bytes, const std::string& sample_name) {
    const std::string text =
        plat::text::is_utf8(bytes) ? std::string(bytes) : plat::text::from_gbk_lossy(bytes);
    return "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
           "charset=gb2312\" />\r\n<title>帮助</title>\r\n"
           "<link href=\"style.css\" rel=\"stylesheet\" type=\"text/css\" />\r\n</head>\r\n"
           "<body style=\"margin:0;overflow:auto;\">\r\n"
           "<div style=\"background:#40567a;color:#fff;padding:4px 8px;\"><span>帮助</span>"
           "<input type=\"button\" id=\"btn_close\" value=\"关闭\" style=\"float:right;\" />" +
           (sample_name.empty() ? std::string()
                                : "<input type=\"button\" class=\"btn_sample\" id=\"" +
                                      pages::EscapeText(sample_name) +
                                      "\" value=\"显示样张\" style=\"float:right;\" />") +
           "</div>"
           "\r\n<div class=\"steps\" style=\"padding:8px;\">\r\n" +
           Body(text) + "\r\n</div>\r\n</body>\r\n</html>\r\n";
}

}  // namespace realtask
