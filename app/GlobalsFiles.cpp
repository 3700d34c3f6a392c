/*
 * Deletes and copies folder trees and supplies the contact footer for pages. Both tree walks test
 * entries without following symbolic links, list a folder completely before touching its entries,
 * and call themselves for subfolders. The footer is looked up in the settings files, kept in
 * s_strFooter for later calls, and converted to GBK when written to a page.
 */
#include <system_error>

#include "app/DataCipher.h"
#include "app/Globals.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"

namespace fs = std::filesystem;

std::string Globals::s_strFooter;

namespace {

// symlink_status looks at the link itself, so a link to a folder gives false, as does a missing
// path or a failed query.
bool IsRealFolder(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() == fs::file_type::directory;
}

}  // namespace

// Returns 1 when the folder itself went. Results for single entries are not collected: fs::remove
// refuses a folder that still holds something, so one undeletable entry makes the last call fail
// and gives 0.
int Globals::DeleteDirectory(const std::string& folder) {
    fs::path root(folder);
    if (folder.empty() || !IsRealFolder(root)) {
        return 0;
    }
    std::error_code ec;
    // Gathered first because the standard does not say whether a running directory_iterator
    // notices entries removed under it.
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    for (const auto& entry : entries) {
        if (IsRealFolder(entry)) {
            DeleteDirectory(entry.string());
        } else {
            std::error_code ignored;
            fs::remove(entry, ignored);  // a link goes, never what it points to
        }
    }
    return fs::remove(root, ec) && !ec ? 1 : 0;
}

// Stops at the first entry that fails and returns 0; what was copied before stays. An existing
// target folder is merged into even with fail_if_exists, which guards files and links only. An
// empty source folder gives 1.
int Globals::CopyDirectory(std::string source, std::string target, bool fail_if_exists) {
    if (source.empty()) {
        std::fprintf(stderr, "%s\n", "源文件名为空，无法进行拷贝!");
        return 0;
    }
    fs::path src(source), dst(target);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(dst, ec))) {
        if (!fs::create_directory(dst, ec) || ec) {
            return 0;
        }
    }
    if (!IsRealFolder(src)) {
        return 0;
    }
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(src, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    int result = 1;
    for (const auto& entry : entries) {
        fs::path to = dst / entry.filename();
        auto type = fs::symlink_status(entry, ec).type();
        if (type == fs::file_type::directory) {
            result = CopyDirectory(entry.string(), to.string(), fail_if_exists);
        } else if (type == fs::file_type::symlink) {
            // Copied as a link; the copy never reaches outside through it.
            if (fs::exists(fs::symlink_status(to, ec))) {
                if (fail_if_exists) {
                    result = 0;
                } else {
                    fs::remove(to, ec);
                }
            }
            // result is still 1 on reaching this branch, since the loop ends at the first failure;
            // 0 here means that the target exists and may not be replaced.
            if (result) {
                fs::copy_symlink(entry, to, ec);
                result = ec ? 0 : 1;
            }
        } else {
            auto opts = fail_if_exists ? fs::copy_options::none
                                       : fs::copy_options::overwrite_existing;
            result = fs::copy_file(entry, to, opts, ec) && !ec ? 1 : 0;
        }
        if (!result) {
            break;
        }
    }
    return result;
}

namespace {

// The built-in footer when no setting names one.
const char* const kDefaultFooter =
    "<div class=\"text2\">"
    "<a href=\"https://www.lomarin.example/\" target=\"_blank\">www.lomarin.example</a>"
    " &nbsp;|&nbsp; <a href=\"mailto:support@lomarin.example\">在线客服</a>"
    " &nbsp;|&nbsp; 服务热线：400-000-0000</div>";

constexpr std::size_t kFooterBuffer = 1024;

}  // namespace

std::string Globals::FooterText() {
    if (!s_strFooter.empty()) {
        return s_strFooter;
    }
    s_strFooter = plat::ReadIniString(ExePath() / "cfg.ini", "Version", "Contact", kDefaultFooter,
                                      kFooterBuffer);
    fs::path contactDat = ExePath() / "contact.dat";
    fs::path contactIni = ResPath() / "contact.ini";
    std::error_code ec;
    if (fs::exists(contactDat, ec)) {
        if (!fs::exists(contactIni, ec)) {
            auto cipher = MakeDataFileCipher(ExePath());
            DecryptDataFile(contactDat, contactIni, cipher.get());
        }
        s_strFooter = plat::ReadIniString(contactIni, "Version", "Contact", kDefaultFooter,
                                          kFooterBuffer);
    }
    fs::remove(contactIni, ec);
    return s_strFooter;
}

// False for a null page or a short write. The text is fetched before the page is tested, so even a
// null page fills the cache.
bool Globals::WriteFooter(std::FILE* page) {
    std::string gbk = plat::text::to_gbk(FooterText());
    return page && std::fwrite(gbk.data(), 1, gbk.size(), page) == gbk.size();
}

void Globals::ResetFooterForTest() { s_strFooter.clear(); }
