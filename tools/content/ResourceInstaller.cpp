#include "tools/content/ResourceInstaller.h"

#include <system_error>

namespace fs = std::filesystem;

namespace content {

namespace {

std::string CopyTree(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        return "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
    }
    return {};
}

}  // namespace

std::string InstallResources(const fs::path& folder, const fs::path& source_root,
                             const fs::path& jquery) {
    std::string err = CopyTree(source_root / "res" / "resource", folder / "resource");
    if (err.empty()) {
        err = CopyTree(source_root / "res" / "web", folder / "web");
    }
    if (!err.empty()) {
        return err;
    }
    std::error_code ec;
    fs::create_directories(folder / "resource" / "js", ec);
    fs::copy_file(jquery, folder / "resource" / "js" / "jquery-1.7.1.min.js",
                  fs::copy_options::overwrite_existing, ec);
    if (ec) {
        return "cannot install jQuery from " + jquery.string() +
               " (package libjs-jquery): " + ec.message();
    }
    return {};
}

}  // namespace content
