/*
 * Prepares the folders a learner works in by copying them from the installation's db folder, and
 * finds the answer and help files there. Ids given as text pass a plain-name check before they
 * become part of a path.
 */
#include "graders/TaskFolders.h"

#include <string>
#include <system_error>

#include "app/Globals.h"
#include "platform/base/Paths.h"

namespace graders {

namespace fs = std::filesystem;

namespace {

bool PlainOrTraced(std::string_view id) {
    if (plat::paths::IsPlainName(id)) {
        return true;
    }
    Globals::WriteLog("真题按钮的标识不是文件名，不予处理：" + std::string(id));
    return false;
}

// Falls back to the joined path when nothing is found, so the copy always gets a source; the
// callers then test whether the target folder came to be.
fs::path DbPath(const fs::path& program, std::string_view rel) {
    return plat::paths::ResolveRelative(program, rel).value_or(plat::paths::Join(program, rel));
}

}  // namespace

std::optional<fs::path> RenewQuestionFolder(const fs::path& root, const fs::path& program,
                                            int question_id) {
    const std::string id = std::to_string(question_id);
    std::error_code ec;
    fs::create_directories(root, ec);
    const fs::path folder = root / id;
    // The status of the entry itself is read, not that of a link's target, so a link in the
    // folder's place is removed as a link and what it points to stays.
    if (fs::exists(fs::symlink_status(folder, ec))) {
        if (fs::is_directory(fs::symlink_status(folder, ec))) {
            Globals::DeleteDirectory(folder.string());
        } else {
            fs::remove(folder, ec);
        }
    }
    Globals::CopyDirectory(DbPath(program, "db\\" + id + "\\SRC").string(), folder.string(), false);
    // The copy reports nothing here; a missing source shows only as a missing folder.
    if (!fs::is_directory(folder, ec)) {
        return std::nullopt;
    }
    return folder;
}

std::vector<fs::path> PrepareTaskFolder(const fs::path& root, const fs::path& program,
                                        std::string_view element_id) {
    if (!PlainOrTraced(element_id)) {
        return {};
    }
    const std::string id(element_id);
    std::error_code ec;
    fs::create_directories(root, ec);
    fs::path folder = plat::paths::Resolve(root, id).value_or(root / id);
    // Copying only when nothing is there is what keeps the learner's work.
    if (!fs::exists(fs::symlink_status(folder, ec))) {
        Globals::CopyDirectory(DbPath(program, "db\\SRC\\" + id).string(), folder.string(), false);
    }
    if (!fs::is_directory(folder, ec)) {
        return {};
    }
    std::vector<fs::path> opens{folder};
    // "internet_0" has 10 characters, so id[10] is the last digit: "internet_03" gets its page,
    // "internet_07" only the folder.
    if (id.size() == 11 && id.starts_with("internet_0") && id[10] >= '1' && id[10] <= '6') {
        opens.push_back(plat::paths::Resolve(folder, "index.htm").value_or(folder / "index.htm"));
    }
    return opens;
}

std::optional<fs::path> StandardAnswer(const fs::path& program, std::string_view element_id) {
    if (!PlainOrTraced(element_id)) {
        return std::nullopt;
    }
    return plat::paths::ResolveRelative(program, "db\\KEY\\" + std::string(element_id));
}

std::optional<fs::path> OperationSteps(const fs::path& program, std::string_view element_id) {
    if (!PlainOrTraced(element_id)) {
        return std::nullopt;
    }
    const std::string id(element_id);
    if (auto video = plat::paths::ResolveRelative(program, "db\\CZTS\\" + id + ".wmv")) {
        return video;
    }
    return plat::paths::ResolveRelative(program, "db\\CZTS\\" + id + ".htm");
}

}  // namespace graders
