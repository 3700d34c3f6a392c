#pragma once
// The one guard in front of every file a grader reads: the documents handed to the office, the
// tables, indexes and query files, the saved texts and the shortcut files.
//
// A learner's answer file may be a symbolic link, or lie in a folder that is one. A path that
// leads out of its task folder that way (to a right answer kept elsewhere, a system file, a
// device) is refused before anything opens it, and so is a link that loops back on itself, which
// leads to no file at all. A link that stays inside the folder is read as the file it leads to.
// A path that leads nowhere (its file is missing) passes: the grader finds nothing to read and
// says the answer is missing, as for any missing file.
//
//     if (auto refusal = graders::RefuseAnswerFile(folder, file)) {
//         item.m_strMessage = *refusal;  // the item fails, its text names the file and why
//     }

#include <filesystem>
#include <optional>
#include <string>

namespace graders {

// Nothing when `file`, found inside the task folder `folder`, may be read; else the item's
// failure text, which names the file (relative to the folder) and says why it is not read.
std::optional<std::string> RefuseAnswerFile(const std::filesystem::path& folder,
                                            const std::filesystem::path& file);

}  // namespace graders
