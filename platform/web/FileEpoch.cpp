#include "platform/web/FileEpoch.h"

#include <sys/stat.h>

namespace plat::web {

FileEpoch::Stamp FileEpoch::Take(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        return {};  // gone: differs from any file that was there
    }
    auto ns = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

void FileEpoch::Note(const std::filesystem::path& file) {
    Stamp now = Take(file);
    std::lock_guard lock(mutex_);
    auto [it, added] = noted_.try_emplace(file, now);
    if (!added && it->second != now) {
        // Changed while the browser may still hold it from before (under another address).
        noted_.clear();
        noted_.emplace(file, now);
        ++epoch_;
    }
}

long FileEpoch::Current() {
    std::lock_guard lock(mutex_);
    for (const auto& [file, stamp] : noted_) {
        if (Take(file) != stamp) {
            // Everything noted so far was cached under the old number; the new one starts clean.
            noted_.clear();
            return ++epoch_;
        }
    }
    return epoch_;
}

}  // namespace plat::web
