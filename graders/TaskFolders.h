#pragma once
// The folders and files the real-task buttons work on, under the exam root and the
// installation's db folder. Names that come from a page (element ids) must be plain names;
// folders and files are found case-insensitively, as on the learner's original system.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace graders {

// "打开本题": gives the question a fresh copy of db/{id}/SRC in {root}/{id} and answers that
// folder. Only that folder is renewed: other questions' folders and the tasks' folders stay.
std::optional<std::filesystem::path> RenewQuestionFolder(const std::filesystem::path& root,
                                                         const std::filesystem::path& program,
                                                         int question_id);

// A task button of the real-task page: the task folder {root}/{id}, made from db/SRC/{id} when
// it does not exist yet (an existing one, in any letter case, keeps the learner's work). Answers
// what to open: the folder, and for the Internet tasks ("internet_01" to "internet_06") also its
// index.htm. Nothing when the id is not a plain name.
std::vector<std::filesystem::path> PrepareTaskFolder(const std::filesystem::path& root,
                                                     const std::filesystem::path& program,
                                                     std::string_view element_id);

// The standard answer db/KEY/{id}; nothing when the id is not a plain name or it is missing.
std::optional<std::filesystem::path> StandardAnswer(const std::filesystem::path& program,
                                                    std::string_view element_id);

// The operation steps of a task: db/CZTS/{id}.wmv, else db/CZTS/{id}.htm; nothing when the id is
// not a plain name or neither exists.
std::optional<std::filesystem::path> OperationSteps(const std::filesystem::path& program,
                                                    std::string_view element_id);

}  // namespace graders
