#pragma once
// Files that belong to the user alone: a folder of mode 0700 and files of mode 0600, owned by the
// user, never reached through a symbolic link. Something others could have written is not
// private, and nothing is read from it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat::privatefiles {

// Makes `folder` (mode 0700; its parents as usual) unless it exists. False when it cannot.
bool MakeFolder(const std::filesystem::path& folder);

// Whether `folder` is a folder (not a link) owned by the user that nobody else may use.
bool IsPrivateFolder(const std::filesystem::path& folder);

// Writes `text` to `target` through a new file of mode 0600 beside it, renamed into place; the
// temporary file is removed on failure. False when the file could not be written whole.
bool Write(const std::filesystem::path& target, std::string_view text);

// The text of `path` when it is a regular file (not a link) owned by the user alone and smaller
// than `max_size` bytes; nothing otherwise, or when it is empty or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t max_size);

// Up to `max_size` bytes from the start of `path`, whoever owns it, when it is not a link and can
// be read; nothing otherwise.
std::optional<std::string> ReadStart(const std::filesystem::path& path, std::size_t max_size);

// Removes the file `path` itself (a link, not its target). False when nothing was removed.
bool Remove(const std::filesystem::path& path);

}  // namespace plat::privatefiles
