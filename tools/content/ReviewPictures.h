#pragma once
// Draws the pictures of the favourites and the error book into an installation's resource
// folder: the column headings, the empty-list notes, the clear and start pictures and the left
// navigation of the error book.

#include <filesystem>
#include <string>

namespace content {

// Returns an error text, empty on success.
std::string WriteReviewPictures(const std::filesystem::path& resource_folder);

}  // namespace content
