#include "app/InstanceRegistry.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A stable name for an installation folder (FNV-1a of its absolute path).
std::string FolderKey(const fs::path& program) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : fs::absolute(program).lexically_normal().string()) {
        h = (h ^ c) * 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

bool OwnedByUserOnly(const struct stat& st) {
    return st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

bool ProcessRuns(long pid) {
    if (pid <= 0) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string Serialise(const InstanceEntry& e) {
    std::ostringstream out;
    out << "pid=" << e.pid << '\n' << "title=" << e.title << '\n' << "url=" << e.url << '\n';
    return out.str();
}

InstanceEntry Parse(const std::string& text) {
    InstanceEntry e;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        std::string key = line.substr(0, eq);
        std::string value = line.substr(eq + 1);
        if (key == "pid") {
            e.pid = std::strtol(value.c_str(), nullptr, 10);
        } else if (key == "title") {
            e.title = value;
        } else if (key == "url") {
            e.url = value;
        }
    }
    return e;
}

}  // namespace

fs::path InstanceRegistry::DefaultFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        return fs::path(runtime) / "vestro";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / ".cache" / "vestro" / "instances";
}

fs::path InstanceRegistry::EntryPath(const fs::path& program, plat::ui::Hwnd hwnd) const {
    return folder_ / (FolderKey(program) + "-" + std::to_string(hwnd));
}

bool InstanceRegistry::FolderIsSafe(bool create) const {
    if (create) {
        std::error_code ec;
        fs::create_directories(folder_.parent_path(), ec);
        if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    struct stat st {};
    if (::lstat(folder_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return false;  // missing, or a link
    }
    return OwnedByUserOnly(st);
}

bool InstanceRegistry::Register(const fs::path& program, plat::ui::Hwnd hwnd,
                                const InstanceEntry& entry) const {
    if (!FolderIsSafe(true)) {
        return false;
    }
    const fs::path target = EntryPath(program, hwnd);
    const fs::path temp = target.string() + ".tmp" + std::to_string(::getpid());
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const std::string text = Serialise(entry);
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<InstanceEntry> InstanceRegistry::Find(const fs::path& program,
                                                    plat::ui::Hwnd hwnd) const {
    if (!FolderIsSafe(false)) {
        return std::nullopt;
    }
    const fs::path path = EntryPath(program, hwnd);
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    std::string text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && OwnedByUserOnly(st) &&
        st.st_size < 64 * 1024) {
        text.resize(static_cast<std::size_t>(st.st_size));
        if (::read(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            text.clear();
        }
    }
    ::close(fd);
    if (text.empty()) {
        return std::nullopt;
    }
    InstanceEntry e = Parse(text);
    if (e.pid == ::getpid() || !ProcessRuns(e.pid)) {
        return std::nullopt;
    }
    return e;
}

void InstanceRegistry::Remove(const fs::path& program, plat::ui::Hwnd hwnd) const {
    if (!FolderIsSafe(false)) {
        return;
    }
    const fs::path path = EntryPath(program, hwnd);
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    char buf[4096];
    ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    if (n > 0 && Parse(std::string(buf, static_cast<std::size_t>(n))).pid == ::getpid()) {
        ::unlink(path.c_str());
    }
}
