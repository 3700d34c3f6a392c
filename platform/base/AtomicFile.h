#pragma once
// Files that must never be left half written, and line-based text files.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace plat {

// Replaces `file` with `content`: writes a temporary file in the same folder, flushes it to disk
// and renames it over the target. A crash leaves the old file or the new one, never a part.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content);
// The same, answering why it failed (ENOSPC for a full disk); an empty code on success.
std::error_code ReplaceFileOrError(const std::filesystem::path& file, std::string_view content);

// Removes from `folder` (not below it) the temporary copies that ReplaceFile of a process that
// was killed left behind (<file>.tmp-<process id>-<n>), those of processes still running kept.
// Answers how many went.
int RemoveOrphanedReplaceCopies(const std::filesystem::path& folder);

// Tests of what a crash leaves: `probe` runs inside every ReplaceFile once the temporary file is
// complete and flushed, before it is renamed over `file`. Null removes it.
void SetReplaceFileProbe(std::function<void(const std::filesystem::path& file)> probe);

// Tests of a full disk or a failing device: `failure` runs before every ReplaceFile (and every
// writer that asks WriteFailureFor); a non-empty code it answers fails that write with that
// error, as the device would, after part of the bytes. Null removes it.
void SetWriteFailureProbe(
    std::function<std::error_code(const std::filesystem::path& file)> failure);
// The error the write-failure probe sets for `file` (empty without a probe).
std::error_code WriteFailureFor(const std::filesystem::path& file);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Splits text into lines, accepting LF and CR LF (and a last line without an end).
std::vector<std::string> SplitLines(std::string_view text);

// Joins lines, each followed by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

}  // namespace plat
