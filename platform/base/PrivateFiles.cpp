/*
 * Makes, checks, reads and replaces files meant for the user alone, with plain system calls so
 * that each open can refuse a link as the last component. Read and IsPrivateFolder share one test
 * of owner and mode. Write fills a temporary file first and then renames it, so a reader finds the
 * old text or the new one.
 */
#include "platform/base/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace plat::privatefiles {

namespace {

// 077 masks the bits of group and others: 0700 leaves 0 and passes, 0750 leaves 050 and fails.
bool OwnedByUserOnly(const struct stat& st) {
    return st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

}  // namespace

bool MakeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder.parent_path(), ec);
    // EEXIST says only that the name is taken, by a folder of whatever mode or even a file;
    // IsPrivateFolder tells these apart.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool IsPrivateFolder(const fs::path& folder) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return false;  // missing, or a link
    }
    return OwnedByUserOnly(st);
}

bool Write(const fs::path& target, std::string_view text) {
    const fs::path temp = target.string() + ".tmp" + std::to_string(::getpid());
    ::unlink(temp.c_str());
    // O_EXCL fails if the name exists, so the text goes into a file made here with this mode.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> Read(const fs::path& path, std::size_t max_size) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    std::string text;
    // fstat asks about the opened file itself, so a file put at the path afterwards is not the one
    // read.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && OwnedByUserOnly(st) &&
        static_cast<std::size_t>(st.st_size) < max_size) {
        text.resize(static_cast<std::size_t>(st.st_size));
        if (::read(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            text.clear();
        }
    }
    ::close(fd);
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ReadStart(const fs::path& path, std::size_t max_size) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string text(max_size, '\0');
    ssize_t n = ::read(fd, text.data(), text.size());
    ::close(fd);
    if (n < 0) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(n));
    return text;
}

bool Remove(const fs::path& path) {
    return ::unlink(path.c_str()) == 0;
}

}  // namespace plat::privatefiles
