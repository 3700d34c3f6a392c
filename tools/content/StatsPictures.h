#pragma once
// Draws the pictures the statistics page, the information pages, the study reports and the
// feedback form name, into an installation's resource folder: the information pages' navigation
// items (plain, lit and chosen) and title pictures, the statistics page's block title, the
// input-method picture of the frequent questions, the feedback form's two buttons, and the
// reports' status icons and folding arrows.

#include <filesystem>
#include <string>

namespace content {

// Returns an error text, empty on success.
std::string WriteStatsPictures(const std::filesystem::path& resource_folder);

}  // namespace content
