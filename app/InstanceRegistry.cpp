/*
 * Keeps one small text file per registered window, named from a hash of the program folder and the
 * window number, and holding the owner's pid and title. Register writes an entry, Find and FindAny
 * read entries back and drop those of this process or of ended ones, and Remove deletes only this
 * process's own. Each of these checks the folder first and gives up if the check fails.
 */
#include "app/InstanceRegistry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/base/PrivateFiles.h"
#include "platform/base/Process.h"

namespace fs = std::filesystem;

namespace {

// A stable name for an installation folder (FNV-1a of its absolute path).
std::string FolderKey(const fs::path& program) {
    std::uint64_t h = 1469598103934665603ull;
    // The path is made absolute and normalised first, so /opt/a/../b and /opt/b share a key. Other
    // starts compute the same key to find entries, so changing this step or the constants hides
    // entries already written.
    for (unsigned char c : fs::absolute(program).lexically_normal().string()) {
        h = (h ^ c) * 1099511628211ull;
    }
    // Sixteen hex digits and the terminating null; the zero padding gives every key the same
    // length.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// The pid line must stay first, because Remove reads only the start of an entry to learn its
// owner.
std::string Serialise(const InstanceEntry& e) {
    std::ostringstream out;
    out << "pid=" << e.pid << '\n' << "title=" << e.title << '\n';
    return out.str();
}

InstanceEntry Parse(const std::string& text) {
    InstanceEntry e;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Splits at the first '=', so a title such as "a=b" survives whole. Lines without '=' and
        // unknown keys are skipped, and a missing pid stays 0.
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
    // An unset or empty HOME falls back to /tmp.
    return fs::path(home && *home ? home : "/tmp") / ".cache" / "vestro" / "instances";
}

fs::path InstanceRegistry::EntryPath(const fs::path& program, plat::ui::Hwnd hwnd) const {
    return folder_ / (FolderKey(program) + "-" + std::to_string(hwnd));
}

fs::path InstanceRegistry::ChannelPath(long pid) const {
    return folder_ / ("run-" + std::to_string(pid) + ".sock");
}

// Only Register passes create, so a lookup or removal does not make the folder. A folder just made
// still has to pass the privacy check.
bool InstanceRegistry::FolderIsSafe(bool create) const {
    if (create && !plat::privatefiles::MakeFolder(folder_)) {
        return false;
    }
    return plat::privatefiles::IsPrivateFolder(folder_);
}

bool InstanceRegistry::Register(const fs::path& program, plat::ui::Hwnd hwnd,
                                const InstanceEntry& entry) const {
    if (!FolderIsSafe(true)) {
        return false;
    }
    return plat::privatefiles::Write(EntryPath(program, hwnd), Serialise(entry));
}

std::optional<InstanceEntry> InstanceRegistry::Find(const fs::path& program,
                                                    plat::ui::Hwnd hwnd) const {
    if (!FolderIsSafe(false)) {
        return std::nullopt;
    }
    const std::optional<std::string> text =
        plat::privatefiles::Read(EntryPath(program, hwnd), 64 * 1024);
    if (!text) {
        return std::nullopt;
    }
    InstanceEntry e = Parse(*text);
    if (e.pid == plat::process::CurrentId() || !plat::process::Runs(e.pid)) {
        return std::nullopt;
    }
    return e;
}

std::optional<std::pair<plat::ui::Hwnd, InstanceEntry>> InstanceRegistry::FindAny(
    const fs::path& program) const {
    if (!FolderIsSafe(false)) {
        return std::nullopt;
    }
    const std::string prefix = FolderKey(program) + "-";
    std::error_code ec;
    // If the folder cannot be opened, ec takes the error and the loop runs zero times. Directory
    // order is unspecified, so with several live instances whichever comes first is returned.
    for (const auto& e : fs::directory_iterator(folder_, ec)) {
        const std::string name = e.path().filename().string();
        // What follows the prefix must be one to nine digits: "-42" gives window 42, while a bare
        // "-" is skipped. The largest value, 999999999, fits std::stoul, so the conversion below
        // cannot throw.
        if (name.rfind(prefix, 0) != 0 ||
            name.find_first_not_of("0123456789", prefix.size()) != std::string::npos ||
            name.size() == prefix.size() || name.size() - prefix.size() > 9) {
            continue;
        }
        const auto hwnd = static_cast<plat::ui::Hwnd>(std::stoul(name.substr(prefix.size())));
        if (std::optional<InstanceEntry> entry = Find(program, hwnd)) {
            return std::make_pair(hwnd, *entry);
        }
    }
    return std::nullopt;
}

void InstanceRegistry::Remove(const fs::path& program, plat::ui::Hwnd hwnd) const {
    if (!FolderIsSafe(false)) {
        return;
    }
    const fs::path path = EntryPath(program, hwnd);
    const std::optional<std::string> text = plat::privatefiles::ReadStart(path, 4096);
    // An entry for the same window number that another process has since written names that
    // process's pid and is left in place.
    if (text && !text->empty() && Parse(*text).pid == plat::process::CurrentId()) {
        plat::privatefiles::Remove(path);
    }
}
