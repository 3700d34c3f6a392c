#pragma once
// The server's version files: the first line of a small text file, line break included, must be
// exactly eight characters long (eight digits and nothing after them, or seven and a line break)
// and is read as a number the way atol reads it. A CR LF line end counts as one character, as
// text-mode reading made it. At most the first 4 KiB of the file are read.

#include <filesystem>
#include <string_view>

struct VersionFileRead {
    enum class Status {
        Ok,
        CannotOpen,  // missing or unreadable
        Rejected,    // no first line, or one of another length
    };
    Status status = Status::CannotOpen;
    long version = 0;
};

inline constexpr std::size_t kVersionFileCap = 4096;

// The version in `text` (its first kVersionFileCap bytes).
VersionFileRead ParseVersionText(std::string_view text);
VersionFileRead ReadVersionFile(const std::filesystem::path& file);
