// The machine as a browser test needs it, preloaded into the trainer (LD_PRELOAD): a wall clock
// the test moves on, and a disk the test fills. Nothing changes until the test says so.
//
// VESTRO_SHIM_CLOCK names a file holding a number of seconds: time() answers that much later
// than the system's clock (no file: no shift). The monotonic clock is left alone.
// VESTRO_SHIM_FULL names where the paths on the full disk begin (a folder, or the start of the
// names of the test's installations) and VESTRO_SHIM_FULL_FLAG a file: while the file exists,
// that disk is full. A file opened there for writing is opened on /dev/full instead (its writes
// fail with ENOSPC, as on a full disk; the file itself is left as it was), and writes on files
// opened there before fail with ENOSPC.
// VESTRO_SHIM_SLOW_OFFICE names a number of seconds that the trainer's child waits before it
// runs the office (soffice.bin): an office slower to start than any time-out a test sets. (The
// office itself does not get the machine: the trainer leaves LD_PRELOAD out of its environment.)
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#define REAL(name) (reinterpret_cast<decltype(&::name)>(dlsym(RTLD_NEXT, #name)))

extern "C" {

namespace {

long ClockShift() {
    const char* file = getenv("VESTRO_SHIM_CLOCK");
    if (file == nullptr) {
        return 0;
    }
    int fd = REAL(open)(file, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    char text[32] = {};
    ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    return n > 0 ? strtol(text, nullptr, 10) : 0;
}

}  // namespace

time_t time(time_t* out) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    time_t t = now.tv_sec + ClockShift();
    if (out != nullptr) {
        *out = t;
    }
    return t;
}

namespace {

int DiskFull() {
    const char* flag = getenv("VESTRO_SHIM_FULL_FLAG");
    return flag != nullptr && getenv("VESTRO_SHIM_FULL") != nullptr && access(flag, F_OK) == 0;
}

// Whether `path` (absolute, or relative to the working folder) lies on the full disk.
int Under(const char* path) {
    const char* dir = getenv("VESTRO_SHIM_FULL");
    if (dir == nullptr || path == nullptr) {
        return 0;
    }
    char absolute[4096];
    if (path[0] != '/') {
        if (getcwd(absolute, sizeof absolute - 1) == nullptr) {
            return 0;
        }
        strncat(absolute, "/", sizeof absolute - strlen(absolute) - 1);
        strncat(absolute, path, sizeof absolute - strlen(absolute) - 1);
        path = absolute;
    }
    return strncmp(path, dir, strlen(dir)) == 0;
}

int FdUnder(int fd) {
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) {
        return 0;
    }
    target[n] = '\0';
    return Under(target);
}

int Writing(int flags) {
    return (flags & O_ACCMODE) != O_RDONLY;
}

// An open for writing under the full folder goes to /dev/full instead.
const char* Target(const char* path, int writing, int* flags) {
    if (writing && DiskFull() && Under(path)) {
        *flags = O_WRONLY | O_CLOEXEC;
        return "/dev/full";
    }
    return path;
}

}  // namespace

int open(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    mode_t mode = va_arg(ap, mode_t);
    va_end(ap);
    const char* target = Target(path, Writing(flags), &flags);
    return REAL(open)(target, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    mode_t mode = va_arg(ap, mode_t);
    va_end(ap);
    const char* target = Target(path, Writing(flags), &flags);
    return REAL(open64)(target, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    mode_t mode = va_arg(ap, mode_t);
    va_end(ap);
    const char* target =
        dir == AT_FDCWD || path[0] == '/' ? Target(path, Writing(flags), &flags) : path;
    return REAL(openat)(dir, target, flags, mode);
}

namespace {

int WritingMode(const char* mode) {
    return mode != nullptr && strpbrk(mode, "wa+") != nullptr;
}

}  // namespace

FILE* fopen(const char* path, const char* mode) {
    int flags = 0;
    const char* target = Target(path, WritingMode(mode), &flags);
    return REAL(fopen)(target, target == path ? mode : "wb");
}

FILE* fopen64(const char* path, const char* mode) {
    int flags = 0;
    const char* target = Target(path, WritingMode(mode), &flags);
    return REAL(fopen64)(target, target == path ? mode : "wb");
}

namespace {

// Writes on files under the full folder that were opened before it filled.
int Refused(int fd) {
    if (DiskFull() && FdUnder(fd)) {
        errno = ENOSPC;
        return 1;
    }
    return 0;
}

}  // namespace

ssize_t write(int fd, const void* data, size_t n) {
    return Refused(fd) ? -1 : REAL(write)(fd, data, n);
}

ssize_t pwrite(int fd, const void* data, size_t n, off_t at) {
    return Refused(fd) ? -1 : REAL(pwrite)(fd, data, n, at);
}

ssize_t pwrite64(int fd, const void* data, size_t n, off64_t at) {
    return Refused(fd) ? -1 : REAL(pwrite64)(fd, data, n, at);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    return Refused(fd) ? -1 : REAL(writev)(fd, parts, count);
}

int execve(const char* path, char* const argv[], char* const envp[]) {
    const char* seconds = getenv("VESTRO_SHIM_SLOW_OFFICE");
    const size_t n = path != nullptr ? strlen(path) : 0;
    if (seconds != nullptr && n >= 12 && strcmp(path + n - 12, "/soffice.bin") == 0) {
        sleep(static_cast<unsigned>(strtoul(seconds, nullptr, 10)));
    }
    return REAL(execve)(path, argv, envp);
}

}  // extern "C"
