#pragma once
// Whole-file reads and little-endian numbers of the table and index readers.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat::dbf {

// The bytes of a regular file; nothing when it is missing, not a file or unreadable.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Callers check that [at, at + N) lies inside `bytes` first.
inline std::uint32_t LoadU16(std::string_view bytes, std::size_t at) {
    auto b = [&](std::size_t i) {
        return std::uint32_t(static_cast<unsigned char>(bytes[at + i]));
    };
    return b(0) | b(1) << 8;
}
inline std::uint32_t LoadU32(std::string_view bytes, std::size_t at) {
    auto b = [&](std::size_t i) {
        return std::uint32_t(static_cast<unsigned char>(bytes[at + i]));
    };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}
inline std::uint32_t LoadU32BigEndian(std::string_view bytes, std::size_t at) {
    auto b = [&](std::size_t i) {
        return std::uint32_t(static_cast<unsigned char>(bytes[at + i]));
    };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}
inline std::uint64_t LoadU64(std::string_view bytes, std::size_t at) {
    return std::uint64_t(LoadU32(bytes, at)) | std::uint64_t(LoadU32(bytes, at + 4)) << 32;
}
inline double LoadDouble(std::string_view bytes, std::size_t at) {
    std::uint64_t bits = LoadU64(bytes, at);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

}  // namespace plat::dbf
