#pragma once
// The saved notice, .notify.htm in the resource folder: a page of ours that holds the server's
// notice as the srcdoc of an iframe with an empty sandbox, under a content security policy that
// allows nothing but pictures and inline styles. So the notice shows, but its scripts, forms,
// popups, top-level navigation and reads of local files never happen, and nothing of it stands
// outside the srcdoc attribute.

#include <filesystem>
#include <string>

inline constexpr const char* kNoticeContentPolicy =
    "default-src 'none'; img-src http: https: data:; style-src 'unsafe-inline'";

// The whole page (UTF-8) around `notice` (UTF-8 markup from the server).
std::string NoticePageHtml(const std::string& notice);
// Replaces `file` with the page, whole or not at all; false when it could not be written.
bool WriteNoticePage(const std::filesystem::path& file, const std::string& notice);
