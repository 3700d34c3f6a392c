#pragma once
// Draws the pictures of the home page and the splash into an installation's resource folder:
// the window buttons, the two big buttons, the four icons (each as <id>_out.png and the lit
// <id>_in.png), the logo, the subject title and img/prepare.bmp.

#include <filesystem>
#include <string>

namespace content {

// Returns an error text, empty on success.
std::string WriteHomePictures(const std::filesystem::path& resource_folder);

}  // namespace content
