#pragma once
// Shortcut (.lnk) files as the published Shell Link Binary File Format lays them out: the
// header, the target's ID list (with each item's long and 8.3 names), the link information
// (local and network paths, in the system code page and in Unicode), the string data and the
// extra data blocks (the environment-variable target). Every size and offset is checked
// against the bytes before it is used; a damaged file is refused, never read past.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat::shell {

struct ShellLink {
    std::uint32_t flags = 0;  // LinkFlags of the header
    // The target's full path (UTF-8): from the link information when the file has one, else the
    // long names of the ID list. Empty when the file names no path.
    std::string target;
    // The target's path built from the ID list's primary (8.3) names; empty without an ID list
    // of file items.
    std::string short_target;
    // The target's path built from the ID list's long names; empty without one.
    std::string long_target;
    // The environment-variable block's target (unexpanded), when present.
    std::string environment_target;
    std::string name, relative_path, working_dir, arguments, icon_location;
};

// Reads a shortcut from its bytes. Nothing when the bytes are not a shortcut or are damaged;
// `error` (when given) then says why.
std::optional<ShellLink> ReadShellLink(std::string_view bytes, std::string* error = nullptr);

// Reads a shortcut file (at most 1 MiB is looked at). Nothing when it is missing, unreadable,
// not a regular file or not a shortcut.
std::optional<ShellLink> ReadShellLinkFile(const std::filesystem::path& file,
                                           std::string* error = nullptr);

}  // namespace plat::shell
