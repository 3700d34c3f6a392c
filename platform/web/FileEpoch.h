#pragma once
// A number that changes whenever a file the browser may keep in its cache has changed on disk.
//
// The display lets the browser cache the pictures, style sheets and scripts beside its pages
// under addresses that carry this number, so that the browser loads them once instead of on
// every page. Each such file is noted when it is served (as it is on disk before it is read); a
// page asks for the current number, which first looks again at every noted file: when one was
// written, replaced or removed since, the number moves on, so the next page's addresses are new
// and the browser loads the files again. Safe from any thread.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>

namespace plat::web {

class FileEpoch {
public:
    // Starting from `first`: a number of its own for each run keeps a browser from taking a
    // file it kept from an earlier run on the same port.
    explicit FileEpoch(long first = 1) : epoch_(first) {}

    // Remembers `file` as it is now. Call before reading it. A file noted before that has changed
    // meanwhile moves the number on.
    void Note(const std::filesystem::path& file);
    // The current number; moves on when a noted file has changed since it was noted.
    long Current();

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modified = 0, changed = 0;  // nanoseconds
        bool operator==(const Stamp&) const = default;
    };
    static Stamp Take(const std::filesystem::path& file);

    std::mutex mutex_;
    std::map<std::filesystem::path, Stamp> noted_;
    long epoch_;
};

}  // namespace plat::web
