/*
 * Finds the file that stands for a shortcut and tells whether it leads to a path with a given
 * ending. FindShortcut picks the file, then CheckShortcut gathers its target paths and tries each
 * with EndsWithPath. The answer is 0 for a match, -1 when no shortcut can be found or read, and -2
 * when no target matches.
 */
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/Globals.h"
#include "graders/files/FileTable.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/shell/ShellLink.h"

namespace fs = std::filesystem;

namespace {

// True when `path` ends with `suffix`, '\\' and '/' counting alike and ASCII case ignored.
bool EndsWithPath(const std::string& path, const std::string& suffix) {
    // The size check keeps the subtraction below from wrapping; an empty suffix matches nothing.
    if (path.size() < suffix.size() || suffix.empty()) {
        return false;
    }
    auto fold = [](char c) {
        c = c == '\\' ? '/' : c;
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    const std::size_t from = path.size() - suffix.size();
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (fold(path[from + i]) != fold(suffix[i])) {
            return false;
        }
    }
    return true;
}

bool IsLink(const fs::path& p) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts.
    return fs::is_symlink(fs::symlink_status(p, ec));
}

}  // namespace

namespace graders::files {

std::optional<fs::path> FindShortcut(const fs::path& link) {
    const fs::path folder = link.parent_path();
    const std::string name = link.filename().string();
    auto found = plat::paths::Resolve(folder, name);
    if (!found || !IsLink(*found)) {
        // For "a.LNK" the bare name is "a"; a name without the extension leaves it empty and skips
        // the second lookup. A symbolic link found there wins over an ordinary .lnk file.
        const std::string bare = plat::text::ascii_lower(name).ends_with(".lnk")
                                     ? name.substr(0, name.size() - 4)
                                     : std::string();
        auto symlink = bare.empty() ? std::nullopt : plat::paths::Resolve(folder, bare);
        if (symlink && IsLink(*symlink)) {
            found = symlink;
        }
    }
    return found;
}

}  // namespace graders::files

// A shortcut is a .lnk file, or a symbolic link (what a Linux file manager makes) at the
// shortcut's path or at that path without ".lnk". Names are found case-insensitively.
int Globals::CheckShortcut(const std::string& link, const std::string& suffix) {
    const auto found = graders::files::FindShortcut(link);
    if (!found) {
        return -1;
    }
    std::vector<std::string> targets;
    if (IsLink(*found)) {
        std::error_code ec;
        fs::path target = fs::read_symlink(*found, ec);
        if (ec) {
            return -1;
        }
        // A relative target counts from the link's own folder: "../WINXP/a" in /t/WinA becomes
        // /t/WINXP/a.
        if (target.is_relative()) {
            target = (found->parent_path() / target).lexically_normal();
        }
        targets.push_back(target.string());
    } else {
        auto shortcut = plat::shell::ReadShellLinkFile(*found);
        if (!shortcut) {
            return -1;
        }
        // One matching form is enough, and a form left empty cannot match.
        targets = {shortcut->target, shortcut->long_target, shortcut->short_target,
                   shortcut->environment_target};
    }
    for (const std::string& target : targets) {
        if (EndsWithPath(target, suffix)) {
            return 0;
        }
    }
    return -2;
}
