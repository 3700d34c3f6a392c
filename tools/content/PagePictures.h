#pragma once
// Draws the pictures the practice pages and popups name beyond the home page's: the title strip
// of the practice pages, the lit states of unit study's buttons and the exercise page's, the
// answer tip's two buttons and the chooser's row arrow, into an installation's resource folder.

#include <filesystem>
#include <string>

namespace content {

// Returns an error text, empty on success.
std::string WritePagePictures(const std::filesystem::path& resource_folder);

}  // namespace content
