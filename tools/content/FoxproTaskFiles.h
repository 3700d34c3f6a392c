#pragma once
// The files of the database-table tasks 6001 to 6005: what the learner finds in the task
// folder (vfor_0N\KSTK) and the result files that earn every point. The sample installation
// and the tests write them.

#include <filesystem>

namespace content {

// Writes the task's files into `task_folder` (created). False for another code or a failed
// write.
bool WriteFoxproTaskSources(const std::filesystem::path& task_folder, int code);
// Writes the task's result files, as a learner who did every step leaves them, into
// `task_folder` (created), beside or over the sources.
bool WriteFoxproTaskAnswers(const std::filesystem::path& task_folder, int code);

}  // namespace content
