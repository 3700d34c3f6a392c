#pragma once
// The notation of the Internet graders' tables and the one frame that runs them. Every task has
// three items; paths are relative to the task folder, '\\'-separated, found case-insensitively.
//
//   Saved(P, Q)      passes when P exists; fails with its text, or with no text when Q (a copy
//                    saved beside 考题 instead of in it) exists. Q empty: P itself.
//   Page(N, html)    passes when the page N.htm (or, when html is set, N.html) exists.
//   Text(T, S)       passes when the first line of the text file T contains the sentence S; the
//                    file's encoding is told by its byte-order mark (UTF-8, UTF-16), else it is
//                    UTF-8 when valid, else GBK.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace graders::internet {

struct InternetItem {
    enum class Kind { Saved, Page, Text } kind;
    int points;
    std::string_view path;   // Saved: P; Page: the page's path without extension; Text: T
    std::string_view other;  // Saved: Q; Text: the sentence; Page: "html" when .html passes too
    std::string_view pass;
    std::string_view failure;       // Text: the sentence-not-found text
    std::string_view missing = {};  // Text: the file-missing text
};

// The three items of grader `code` (5001 to 5006); empty for any other code.
std::span<const InternetItem> InternetItems(int code);

// Runs the table of `code` on its task folder under `root`: nothing when the folder is missing.
// Answers 0.
int RunInternetTask(const std::string& root, int code);

// The first line of a saved text file as UTF-8 (without its line end), decoded by the rules
// above; nothing when the file cannot be read.
std::optional<std::string> FirstLineOfText(const std::filesystem::path& file);

}  // namespace graders::internet
