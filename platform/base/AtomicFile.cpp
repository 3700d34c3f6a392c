/*
 * Replaces files whole by writing a temporary copy beside the target and renaming it over, clears
 * away copies whose process is gone, and reads and splits text. ReplaceFileOrError does the
 * writing; its steps run in the order write, flush, close, probe, rename, and the first error
 * skips the rename and removes the copy. The copy's name carries the process id, which
 * RemoveOrphanedReplaceCopies later reads back to tell a dead writer from a live one. The two test
 * probes are process-wide and share one mutex.
 */
#include "platform/base/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>

namespace plat {

namespace {

std::mutex g_probe_mutex;
std::function<void(const std::filesystem::path&)> g_probe;
std::function<std::error_code(const std::filesystem::path&)> g_write_failure;

}  // namespace

void SetWriteFailureProbe(
    std::function<std::error_code(const std::filesystem::path& file)> failure) {
    std::lock_guard lock(g_probe_mutex);
    g_write_failure = std::move(failure);
}

std::error_code WriteFailureFor(const std::filesystem::path& file) {
    // The probe is copied under the lock and called after its release, so a probe may itself set
    // probes or replace files without deadlocking on g_probe_mutex.
    std::function<std::error_code(const std::filesystem::path&)> failure;
    {
        std::lock_guard lock(g_probe_mutex);
        failure = g_write_failure;
    }
    return failure ? failure(file) : std::error_code();
}

void SetReplaceFileProbe(std::function<void(const std::filesystem::path& file)> probe) {
    std::lock_guard lock(g_probe_mutex);
    g_probe = std::move(probe);
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    return !ReplaceFileOrError(file, content);
}

std::error_code ReplaceFileOrError(const std::filesystem::path& file, std::string_view content) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path tmp = file;
    // The process id keeps processes apart and the counter keeps calls within one process apart,
    // so two writers of the same file never share a copy. ReplaceCopyOwner parses this form;
    // change both together.
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return std::error_code(errno, std::generic_category());
    }
    std::error_code error = WriteFailureFor(file);
    const char* p = content.data();
    // A simulated failure still writes half the bytes, 5 of 10 for example, and the error already
    // set then skips the flush and the rename.
    std::size_t left = error ? content.size() / 2 : content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            // Short writes are handled by advancing p below.
            if (errno == EINTR)
                continue;
            error = std::error_code(errno, std::generic_category());
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (!error && ::fsync(fd) != 0) {
        error = std::error_code(errno, std::generic_category());
    }
    // Closes after a failure too, so the descriptor is released, but an earlier error is kept as
    // the cause.
    if (::close(fd) != 0 && !error) {
        error = std::error_code(errno, std::generic_category());
    }
    const bool ok = !error;
    if (ok) {
        std::function<void(const std::filesystem::path&)> probe;
        {
            std::lock_guard lock(g_probe_mutex);
            probe = g_probe;
        }
        if (probe) {
            probe(file);
        }
    }
    if (ok && std::rename(tmp.c_str(), file.c_str()) != 0) {
        error = std::error_code(errno, std::generic_category());
    }
    if (error) {
        std::remove(tmp.c_str());
    }
    return error;
}

namespace {

// The process id of a name "<file>.tmp-<pid>-<n>", when it is one.
std::optional<pid_t> ReplaceCopyOwner(const std::string& name) {
    // Searches from the end because the target's own name may contain the mark. For
    // "a.ini.tmp-123-4" mark is 5, rest is "123-4" and dash is 3, which gives 123.
    const std::size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) {
        return std::nullopt;
    }
    const std::string rest = name.substr(mark + 5);
    const std::size_t dash = rest.find('-');
    // Accepts just digits, one dash and digits. At most nine digits for the id keep std::stol in
    // range and the cast to pid_t lossless.
    if (dash == 0 || dash == std::string::npos || dash > 9 || dash + 1 == rest.size() ||
        rest.find_first_not_of("0123456789-") != std::string::npos ||
        rest.find('-', dash + 1) != std::string::npos) {
        return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

}  // namespace

int RemoveOrphanedReplaceCopies(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto owner = ReplaceCopyOwner(entry.path().filename().string());
        // This process's own copies are skipped since another thread may be writing one. An id of
        // 0 must not reach kill, where it means the whole process group.
        if (!owner || *owner <= 0 || *owner == ::getpid() || !entry.is_regular_file(ec)) {
            continue;
        }
        // Signal 0 delivers nothing and just tests for existence. Only ESRCH proves the process
        // gone; a refusal such as EPERM means it lives, so its copy stays.
        if (::kill(*owner, 0) != 0 && errno == ESRCH) {
            std::error_code gone;
            removed += std::filesystem::remove(entry.path(), gone) ? 1 : 0;
        }
    }
    return removed;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Empty text gives no lines, and a final line end adds no empty one: "a\r\n\r\nb\n" gives "a",
    // "" and "b".
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') {
            --stop;
        }
        lines.emplace_back(text.substr(start, stop - start));
        if (nl == std::string_view::npos) {
            break;
        }
        start = nl + 1;
    }
    return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

}  // namespace plat
