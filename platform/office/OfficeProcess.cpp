#include "platform/office/OfficeProcess.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/office/Error.h"

extern char** environ;

namespace plat::office {

namespace {

namespace fs = std::filesystem;

// The office's address space is capped, so that a hostile file cannot take the machine's memory.
constexpr rlim_t kAddressSpaceLimit = rlim_t{2} << 30;

// Keeps glibc from returning freed memory to the system and taking it back page by page: fresh
// pages are slow to fault in on the machines the trainer runs on.
const char* const kMallocSettings[] = {
    "MALLOC_MMAP_THRESHOLD_=268435456",
    "MALLOC_TRIM_THRESHOLD_=1073741824",
    "MALLOC_TOP_PAD_=67108864",
    // Each arena reserves 64 MB of address space; many threads would eat the cap above.
    "MALLOC_ARENA_MAX=4",
};

// The Chinese fonts the learner's documents name are not installed here. An office that does
// not know a font keeps only its Western name on import, and a spreadsheet cell in 仿宋 would
// come out in the default font. So the office's font configuration names them as aliases of
// the installed CJK font: the documents keep their font names, and their text still shows.
const char* const kChineseFontNames[] = {
    "宋体",     "新宋体",   "仿宋",    "仿宋_GB2312",     "楷体",     "楷体_GB2312",
    "黑体",     "隶书",     "幼圆",    "微软雅黑",        "华文宋体", "华文仿宋",
    "华文楷体", "华文细黑", "SimSun",  "NSimSun",         "FangSong", "KaiTi",
    "SimHei",   "LiSu",     "YouYuan", "Microsoft YaHei",
};

// Writes the office's font configuration into `folder`: the system's, plus the aliases above.
fs::path WriteFontConfig(const fs::path& folder) {
    const fs::path file = folder / "fonts.conf";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        << "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n";
    for (const char* name : kChineseFontNames) {
        out << "  <alias binding=\"same\"><family>" << name
            << "</family><prefer><family>WenQuanYi Micro Hei</family></prefer></alias>\n";
    }
    out << "</fontconfig>\n";
    return file;
}

// Writes `text` to the file `path`; only system calls, for the child between fork and exec.
bool WriteSmallFile(const char* path, const std::string& text) {
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

// Puts the calling (single-threaded) child into a network namespace of its own, which has no
// interface but a loopback that is down: nothing a document links to can be reached, not even
// on this machine. A privileged program makes one directly; any other makes a user namespace
// first, in which it keeps its own user and group ids. Answers which way worked, or nothing
// (the system allows neither; the profile's settings still keep remote content out).
const char* LeaveTheNetwork(const std::string& uidMap, const std::string& gidMap) {
    if (unshare(CLONE_NEWNET) == 0) {
        return "network namespace";
    }
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
        return nullptr;
    }
    WriteSmallFile("/proc/self/setgroups", "deny");
    if (!WriteSmallFile("/proc/self/uid_map", uidMap) ||
        !WriteSmallFile("/proc/self/gid_map", gidMap)) {
        return "user and network namespace, ids unmapped";
    }
    return "user and network namespace";
}

std::string FileUrl(const fs::path& p) {
    return "file://" + p.string();
}

// True for an entry of this program's environment that the office does not get: one it gets a
// value of its own for, and those of this program's loader and UNO runtime.
bool LeftOut(const char* entry, const std::vector<std::string>& own) {
    const char* eq = std::strchr(entry, '=');
    if (!eq) {
        return true;
    }
    std::string_view name(entry, eq - entry);
    for (const std::string& o : own) {
        if (o.compare(0, name.size() + 1, std::string(name) + "=") == 0) {
            return true;
        }
    }
    return name == "LD_PRELOAD" || name == "URE_BOOTSTRAP" || name.substr(0, 4) == "SAL_";
}

}  // namespace

void OfficeProcess::Start(const Launch& launch) {
    Kill();
    m_exitStatus.reset();

    std::error_code ec;
    if (!fs::is_regular_file(launch.program, ec) || access(launch.program.c_str(), X_OK) != 0) {
        throw Error(ErrorKind::Unavailable, "找不到办公软件：" + launch.program.string());
    }
    const fs::path home = launch.folder / "home";
    const fs::path tmp = launch.folder / "tmp";
    fs::create_directories(home, ec);
    fs::create_directories(tmp, ec);

    // Everything the child needs is built before the fork: after it only system calls run.
    std::vector<std::string> args = {
        launch.program.string(),
        "--headless",
        "--invisible",
        "--norestore",
        "--nologo",
        "--nodefault",
        "--nolockcheck",
        "-env:UserInstallation=" + FileUrl(launch.folder / "profile"),
        "--accept=pipe,name=" + launch.pipeName + ";urp;StarOffice.ComponentContext",
    };
    // The office writes its caches and settings below these: never into the learner's home.
    std::vector<std::string> env = {
        "HOME=" + home.string(),
        "XDG_CONFIG_HOME=" + (home / ".config").string(),
        "XDG_CACHE_HOME=" + (home / ".cache").string(),
        "XDG_DATA_HOME=" + (home / ".local/share").string(),
        "TMPDIR=" + tmp.string(),
        "SAL_USE_VCLPLUGIN=svp",
        "FONTCONFIG_FILE=" + WriteFontConfig(launch.folder).string(),
    };
    for (const char* m : kMallocSettings) {
        env.emplace_back(m);
    }
    for (char** e = environ; e && *e; ++e) {
        if (!LeftOut(*e, env)) {
            env.emplace_back(*e);
        }
    }
    std::vector<char*> argv, envp;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    const std::string log = (launch.folder / "office.log").string();
    const pid_t parent = getpid();
    const std::string uidMap = std::to_string(getuid()) + " " + std::to_string(getuid()) + " 1";
    const std::string gidMap = std::to_string(getgid()) + " " + std::to_string(getgid()) + " 1";
    static const char kIsolated[] = "vestro: the office runs without a network: ";
    static const char kNotIsolated[] = "vestro: the office shares the network (no namespace)\n";

    pid_t pid = fork();
    if (pid < 0) {
        throw Error(ErrorKind::Unavailable,
                    std::string("无法启动办公软件：") + std::strerror(errno));
    }
    if (pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) {
            _exit(127);  // the parent died before the signal was armed
        }
        const char* isolation = launch.isolateNetwork ? LeaveTheNetwork(uidMap, gidMap) : nullptr;
        rlimit limit{kAddressSpaceLimit, kAddressSpaceLimit};
        setrlimit(RLIMIT_AS, &limit);
        int in = open("/dev/null", O_RDONLY);
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (in >= 0) {
            dup2(in, 0);
        }
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
            if (isolation != nullptr) {
                [[maybe_unused]] ssize_t n = write(2, kIsolated, sizeof kIsolated - 1);
                n = write(2, isolation, strlen(isolation));
                n = write(2, "\n", 1);
            } else {
                [[maybe_unused]] ssize_t n = write(2, kNotIsolated, sizeof kNotIsolated - 1);
            }
        }
        close_range(3, ~0U, 0);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    setpgid(pid, pid);  // also here, so that a kill right after the fork reaches the group
    m_pid = pid;
}

bool OfficeProcess::Running() {
    if (m_pid <= 0) {
        return false;
    }
    int status = 0;
    pid_t r = waitpid(m_pid, &status, WNOHANG);
    if (r == 0) {
        return true;
    }
    if (r == m_pid) {
        m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Whatever the office started in its group goes with it.
    kill(-m_pid, SIGKILL);
    m_pid = -1;
    return false;
}

void OfficeProcess::SendKill() const {
    if (m_pid > 0) {
        kill(-m_pid, SIGKILL);
    }
}

void OfficeProcess::Kill() {
    if (m_pid > 0) {
        kill(-m_pid, SIGKILL);
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        m_pid = -1;
    }
    for (const fs::path& socket : m_sockets) {
        std::error_code ec;
        if (fs::is_socket(fs::symlink_status(socket, ec))) {
            fs::remove(socket, ec);
        }
    }
    m_sockets.clear();
}

void OfficeProcess::NoteSockets() {
    if (m_pid <= 0) {
        return;
    }
    // The process's socket inodes, then their paths in the system's list of Unix sockets.
    std::vector<std::string> inodes;
    std::error_code ec;
    const fs::path fds = "/proc/" + std::to_string(m_pid) + "/fd";
    for (const fs::directory_entry& e : fs::directory_iterator(fds, ec)) {
        const std::string target = fs::read_symlink(e.path(), ec).string();
        if (target.rfind("socket:[", 0) == 0 && target.back() == ']') {
            inodes.push_back(target.substr(8, target.size() - 9));
        }
    }
    std::ifstream list("/proc/net/unix");
    std::string line;
    while (std::getline(list, line)) {
        // Num RefCount Protocol Flags Type St Inode Path
        std::istringstream fields(line);
        std::string num, refs, protocol, flags, type, state, inode, path;
        fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> path;
        if (path.rfind("/tmp/OSL_PIPE_", 0) == 0 &&
            std::find(inodes.begin(), inodes.end(), inode) != inodes.end()) {
            m_sockets.emplace_back(path);
        }
    }
}

}  // namespace plat::office
