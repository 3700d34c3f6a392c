/*
 * Entries are queued on a libzip handle in the order given, and zip_close does the actual writing,
 * so a write error can surface as late as that call. Once the handle is open, each early return
 * discards it first.
 */
#include "tools/content/ZipWriter.h"

#include <zip.h>

#include <system_error>

namespace content {

std::string WriteZip(const std::filesystem::path& file,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
    std::error_code ec;
    // ZIP_EXCL makes zip_open fail on an existing file, so the old one has to go first.
    std::filesystem::remove(file, ec);
    int err = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_EXCL, &err);
    if (zip == nullptr) {
        return "cannot create " + file.string();
    }
    for (const auto& [name, bytes] : entries) {
        zip_int64_t index = -1;
        if (!name.empty() && name.back() == '/') {
            index = zip_dir_add(zip, name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The buffer is read when the archive is closed; `entries` outlives that.
            zip_source_t* src = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
            if (src == nullptr) {
                zip_discard(zip);
                return "cannot add " + name;
            }
            // On success the archive owns `src`; it is freed here only after a failure. A repeated
            // name replaces the earlier entry.
            index = zip_file_add(zip, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (index < 0) {
                zip_source_free(src);
            }
        }
        if (index < 0) {
            // The text belongs to the handle, so it is copied before zip_discard.
            std::string why = zip_strerror(zip);
            zip_discard(zip);
            return "cannot add " + name + ": " + why;
        }
    }
    if (zip_close(zip) != 0) {
        std::string why = zip_strerror(zip);
        zip_discard(zip);
        return "cannot write " + file.string() + ": " + why;
    }
    return {};
}

}  // namespace content
