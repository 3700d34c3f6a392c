#pragma once
// Draws the pictures of the mock-exam pages into an installation's resource folder: the hall's
// and the random papers' navigation and start buttons, the login and score pages' buttons, and
// the exam panel's buttons, cells and strips.

#include <filesystem>
#include <string>

namespace content {

// Returns an error text, empty on success.
std::string WriteExamPictures(const std::filesystem::path& resource_folder);

}  // namespace content
