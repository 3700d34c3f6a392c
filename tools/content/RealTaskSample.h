#pragma once
// The real-task page of the sample installation (resource/zhenti.htm) and the files of its
// file-system, Internet and database-table tasks: db/SRC/{task folder} (what the learner starts
// from), db/KEY (the standard answers) and db/CZTS (the operation steps).

#include <filesystem>
#include <string>

namespace content {

// Writes the page and the tasks' files into the installation `folder`. Answers an error text,
// empty on success.
std::string WriteRealTaskSample(const std::filesystem::path& folder);

}  // namespace content
