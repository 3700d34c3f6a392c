#pragma once
// The notation of the file-system graders' tables and the one frame that runs them.
//
// An item passes when every one of its tests holds. When it fails, each test that does not
// hold sets its failure text (an empty text sets nothing), in the listed order, so the last one
// wins. Paths are relative to the task folder, '\\'-separated, and are found case-insensitively.
//
//   Has(P, text)        P exists (a file or a folder alike)
//   Gone(P, text)       P does not exist
//   Link(L, S, S83)     the shortcut at L points at a target ending with S (or first S83, its 8.3
//                       form) and that target exists: task folder + S. A shortcut that leads out
//                       of the task folder, or loops, fails with the guard's text
//                       (graders/AnswerFileGuard.h) and is not read.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace graders::files {

struct FileTest {
    enum class Kind { Has, Gone, Link } kind;
    std::string_view path;
    std::string_view text;      // Has, Gone
    std::string_view suffix;    // Link: the target's long form
    std::string_view suffix83;  // Link: its 8.3 form, tried first; empty: none
};

constexpr FileTest Has(std::string_view p, std::string_view text) {
    return {FileTest::Kind::Has, p, text, {}, {}};
}
constexpr FileTest Gone(std::string_view p, std::string_view text) {
    return {FileTest::Kind::Gone, p, text, {}, {}};
}
constexpr FileTest Link(std::string_view l, std::string_view s, std::string_view s83 = {}) {
    return {FileTest::Kind::Link, l, {}, s, s83};
}

struct FileItem {
    int points;
    std::string_view pass;
    std::vector<FileTest> tests;
};

// The items of grader `code` (1001 to 1007); empty for any other code.
std::span<const FileItem> FileItems(int code);

// Runs the table of `code` on its task folder under `root`: nothing when the folder is
// missing, else one item each, appended before it is evaluated. Answers 0.
int RunFileTask(const std::string& root, int code);

// The result of the shortcut test of a Link item with the target's existence: 0, -1 or -2.
int ShortcutResult(const std::filesystem::path& task_folder, const FileTest& test);

// Where the shortcut `link` lies, as Globals::CheckShortcut finds it: `link` (its name found
// case-insensitively), or a symbolic link of its name without ".lnk"; nothing when neither is.
std::optional<std::filesystem::path> FindShortcut(const std::filesystem::path& link);

inline constexpr std::string_view kShortcutPass = "按要求创建快捷方式";
inline constexpr std::string_view kNoShortcut = "未创建快捷方式";
inline constexpr std::string_view kWrongShortcut = "创建的快捷方式对象不正确";

}  // namespace graders::files
