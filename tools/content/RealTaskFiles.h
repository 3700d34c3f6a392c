#pragma once
// The files of the file-system and Internet tasks, made from the graders' own tables: what the
// learner starts from (db/SRC/{task folder}) and the task folder as a learner who did every step
// leaves it (db/KEY/{task folder}, to be copied over the opened folder).

#include <filesystem>
#include <string>

namespace content {

// Writes the sources and the answer of file-system task `code` (1001 to 1007) into
// `src` and `key`. Answers an error text, empty on success.
std::string WriteFileTask(int code, const std::filesystem::path& src,
                          const std::filesystem::path& key);

// Writes the page, its files and the empty folder 考题 of Internet task `code` (5001 to 5006)
// into `src`, and the saved files into `key`/考题.
std::string WriteInternetTask(int code, const std::filesystem::path& src,
                              const std::filesystem::path& key);

}  // namespace content
