/*
 * Reads a regular file into memory in one piece; an empty file gives an empty string, not nothing.
 */
#include "platform/dbf/FileBytes.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace plat::dbf {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    // With ec passed, a failed lookup gives false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace plat::dbf
