/*
 * Finds the program folder and turns names into paths below a folder. Join only appends the
 * components that Split cuts out and looks at no disk, while Resolve looks a name up among a
 * folder's entries. ResolveRelative repeats Resolve for each component, with the entry found as
 * the folder of the next lookup, and PlaceIn falls back to a new path when Resolve finds nothing.
 * IsInside compares the normalised text of two paths.
 */
#include "platform/base/Paths.h"

#include <unistd.h>

#include <system_error>
#include <vector>

#include "platform/base/Text.h"

namespace plat::paths {

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return fs::current_path();
    }
    return exe.parent_path();
}

fs::path ProgramFolder(int argc, const char* const* argv) {
    fs::path home;
    // The last home given wins. A "--home" with no argument after it is ignored, and an empty
    // value falls through to the executable's folder.
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--home" && i + 1 < argc) {
            home = argv[i + 1];
            ++i;
        } else if (a.starts_with("--home=")) {
            home = std::string(a.substr(7));
        }
    }
    if (home.empty()) {
        home = ExecutableFolder();
    }
    return fs::absolute(home).lexically_normal();
}

namespace {

std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        // The end of the text counts as a separator, so the last component is pushed too:
        // "img//a/" gives "img" and "a".
        if (i == s.size() || s[i] == '\\' || s[i] == '/') {
            if (i > start) {
                parts.push_back(s.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return parts;
}

}  // namespace

fs::path Join(const fs::path& base, std::string_view logical) {
    fs::path p = base;
    for (auto part : Split(logical)) {
        p /= std::string(part);
    }
    return p;
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0' || c == ':') {
            return false;
        }
    }
    return true;
}

std::optional<fs::path> Resolve(const fs::path& folder, std::string_view name) {
    if (!IsPlainName(name)) {
        return std::nullopt;
    }
    std::error_code ec;
    fs::path exact = folder / std::string(name);
    // symlink_status does not follow the entry, so a link whose target is gone still counts as
    // found.
    if (fs::exists(fs::symlink_status(exact, ec))) {
        return exact;
    }
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (plat::text::iequals(it->path().filename().string(), name)) {
            return it->path();
        }
    }
    return std::nullopt;
}

std::optional<fs::path> ResolveRelative(const fs::path& folder, std::string_view relative) {
    auto parts = Split(relative);
    if (parts.empty()) {
        return std::nullopt;
    }
    fs::path p = folder;
    for (auto part : parts) {
        auto next = Resolve(p, part);
        if (!next) {
            return std::nullopt;
        }
        p = *next;
    }
    return p;
}

std::optional<fs::path> PlaceIn(const fs::path& folder, std::string_view name) {
    if (!IsPlainName(name)) {
        return std::nullopt;
    }
    // An entry that differs only in ASCII case is taken over, so no second file appears beside it.
    if (auto found = Resolve(folder, name)) {
        return found;
    }
    return folder / std::string(name);
}

bool IsInside(const fs::path& outer, const fs::path& inner) {
    fs::path o = fs::absolute(outer).lexically_normal();
    fs::path i = fs::absolute(inner).lexically_normal();
    auto oi = o.begin(), ii = i.begin();
    for (; oi != o.end(); ++oi, ++ii) {
        if (oi->empty()) {
            continue;  // trailing separator of outer
        }
        // Whole components are compared, so "/data/ab" is not inside "/data/a" although the text
        // begins alike.
        if (ii == i.end() || *oi != *ii) {
            return false;
        }
    }
    return true;
}

}  // namespace plat::paths
