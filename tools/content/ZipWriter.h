#pragma once
// Writes zip archives (libzip) for the real tasks' source files: names are UTF-8 and flagged as
// such, so Linux tools keep the Chinese names when they extract them.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace content {

// Writes `entries` ({name, bytes}; a name ending in '/' is a folder) to `file`, replacing it.
// Answers an error text, empty on success.
std::string WriteZip(const std::filesystem::path& file,
                     const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace content
