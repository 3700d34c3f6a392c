/*
 * Reads a version number from the first line of a small file. The file reader loads one bounded
 * block and passes it to the text parser, which tests the line's length before converting it.
 */
#include "update/VersionFile.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Room for the line as the system's reader had it: 3076 characters with the terminator.
constexpr std::size_t kLineRoom = 3075;

}  // namespace

VersionFileRead ParseVersionText(std::string_view text) {
    text = text.substr(0, kVersionFileCap);
    VersionFileRead read;
    read.status = VersionFileRead::Status::Rejected;
    if (text.empty()) {
        return read;
    }
    std::string line;
    for (std::size_t i = 0; i < text.size() && line.size() < kLineRoom; ++i) {
        // "1234567" with CR LF is collected as eight characters and accepted; "12345678" with CR
        // LF makes nine and is rejected.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;  // CR LF reads as one line break
        }
        line.push_back(text[i]);
        if (text[i] == '\n') {
            break;
        }
    }
    if (line.size() != 8) {
        return read;
    }
    read.status = VersionFileRead::Status::Ok;
    read.version = std::atol(line.c_str());
    return read;
}

VersionFileRead ReadVersionFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string text(kVersionFileCap, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail bits but not the bad bit, so only a
    // real read error returns here.
    if (in.bad()) {
        return {};
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParseVersionText(text);
}
