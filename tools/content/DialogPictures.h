#pragma once
// Draws the pictures the dialog road's generated pages name into an installation's resource
// folder: the list pages' start, remove, search and help buttons, the paper list's random-paper
// and help buttons, the history's way back, the result page's two buttons and the question
// grid's ground. Most pages name a button once for older browsers (.jpg) and once for
// newer ones (.png); both are written.

#include <filesystem>
#include <string>

namespace content {

// Returns an error text, empty on success.
std::string WriteDialogPictures(const std::filesystem::path& resource_folder);

}  // namespace content
