#pragma once
// Installs the static files of the program's pages into an installation: res/resource (style
// sheets, scripts) into <folder>/resource, the display client res/web into <folder>/web, and the
// system's jQuery (package libjs-jquery) as resource/js/jquery-1.7.1.min.js, the name the pages
// load it by.

#include <filesystem>
#include <string>

namespace content {

inline constexpr const char* kSystemJquery = "/usr/share/javascript/jquery/jquery.min.js";

// Returns an error text, empty on success.
std::string InstallResources(const std::filesystem::path& folder,
                             const std::filesystem::path& source_root,
                             const std::filesystem::path& jquery = kSystemJquery);

}  // namespace content
