#pragma once
// The left page of the dialog road (resource/dialogleft.htm): links to the practice list of
// every chapter, the error book and the favourites, the mock exams and their history, the
// video lessons and the study reports.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace content {

std::string DialogLeftPage(const std::vector<std::pair<int, std::string>>& chapters);

// Writes it into <program folder>/resource. Returns an error text, empty on success.
std::string WriteDialogLeftPage(const std::filesystem::path& program_folder,
                                const std::vector<std::pair<int, std::string>>& chapters);

}  // namespace content
