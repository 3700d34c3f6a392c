/*
 * Wraps the server's notice in a page with an iframe and saves it; the writer takes its text from
 * the builder.
 */
#include "update/NoticePage.h"

#include "pages/Escape.h"
#include "platform/base/AtomicFile.h"

std::string NoticePageHtml(const std::string& notice) {
    std::string html =
        "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"";
    html += kNoticeContentPolicy;
    html +=
        "\">\r\n<title>通知</title>\r\n"
        "<style>html,body{margin:0;height:100%;}iframe{border:0;width:100%;height:100%;}"
        "</style>\r\n</head>\r\n<body>\r\n<iframe sandbox=\"\" srcdoc=\"";
    // The notice lands inside a double-quoted attribute, where a raw quote would end srcdoc and
    // turn the rest into markup of the outer page.
    html += pages::EscapeText(notice);
    html += "\"></iframe>\r\n</body>\r\n</html>\r\n";
    return html;
}

bool WriteNoticePage(const std::filesystem::path& file, const std::string& notice) {
    return plat::ReplaceFile(file, NoticePageHtml(notice));
}
