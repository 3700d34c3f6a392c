#include <optional>
#include <string>
#include <system_error>

#include "app/Globals.h"
#include "graders/AnswerFileGuard.h"
#include "graders/CCheckPoint.h"
#include "graders/Dispatch.h"
#include "graders/files/FileTable.h"
#include "platform/base/Paths.h"

namespace graders::files {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& folder, std::string_view rel) {
    return plat::paths::ResolveRelative(folder, rel).has_value();
}

// Where the shortcut of `rel` lies: its folder found case-insensitively, then its name.
fs::path ShortcutPath(const fs::path& folder, std::string_view rel) {
    const std::size_t cut = rel.find_last_of('\\');
    std::string_view parent = rel.substr(0, cut), name = rel.substr(cut + 1);
    fs::path base = folder;
    if (!parent.empty() && parent != "\\") {
        base = plat::paths::ResolveRelative(folder, parent)
                   .value_or(plat::paths::Join(folder, parent));
    }
    return base / std::string(name);
}

// Nothing when the test holds; else its failure text (which may be empty).
std::optional<std::string> Failure(const fs::path& folder, const FileTest& test) {
    switch (test.kind) {
        case FileTest::Kind::Has:
            return Exists(folder, test.path) ? std::nullopt : std::optional(std::string(test.text));
        case FileTest::Kind::Gone:
            return Exists(folder, test.path) ? std::optional(std::string(test.text)) : std::nullopt;
        case FileTest::Kind::Link: {
            // The shortcut, a .lnk file or a symbolic link, lies in the task folder and leads to a
            // file in it: one that leads out of the folder (itself or through a folder on its
            // way) is refused before anything reads it.
            if (auto shortcut = FindShortcut(ShortcutPath(folder, test.path))) {
                if (auto refusal = RefuseAnswerFile(folder, *shortcut)) {
                    return refusal;
                }
            }
            const int result = ShortcutResult(folder, test);
            if (result == 0) {
                return std::nullopt;
            }
            return std::string(result == -1 ? kNoShortcut : kWrongShortcut);
        }
    }
    return std::string();
}

}  // namespace

int ShortcutResult(const fs::path& task_folder, const FileTest& test) {
    const std::string link = ShortcutPath(task_folder, test.path).string();
    int result = -2;
    if (!test.suffix83.empty()) {
        result = Globals::CheckShortcut(link, std::string(test.suffix83));
    }
    if (result != 0) {
        result = Globals::CheckShortcut(link, std::string(test.suffix));
    }
    // A shortcut to a target that is not there is no right shortcut, whatever its path says.
    if (result == 0) {
        auto target = plat::paths::ResolveRelative(task_folder, test.suffix);
        std::error_code ec;
        if (!target || !fs::exists(*target, ec)) {
            result = -2;
        }
    }
    return result;
}

int RunFileTask(const std::string& root, int code) {
    const auto folder = TaskFolder(root, code);
    if (!folder) {
        return 0;
    }
    int number = 0;
    for (const FileItem& item : FileItems(code)) {
        CCheckPoint& point = AppendItem(code, ++number, item.points);
        bool passed = true;
        for (const FileTest& test : item.tests) {
            if (auto failure = Failure(*folder, test)) {
                passed = false;
                if (!failure->empty()) {
                    point.m_strMessage = *failure;
                }
            }
        }
        if (passed) {
            point.m_bPassed = 1;
            point.m_strMessage = item.pass;
        }
    }
    return 0;
}

}  // namespace graders::files
