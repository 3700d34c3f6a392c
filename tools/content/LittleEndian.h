#pragma once
// Little-endian numbers written in place into a file image that is already long enough, as the
// FoxPro tables and their indexes store them.

#include <cstddef>
#include <cstdint>
#include <string>

namespace content {

inline void PutU16(std::string& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

inline void PutU32(std::string& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

inline void PutU64(std::string& out, std::size_t at, std::uint64_t v) {
    PutU32(out, at, static_cast<std::uint32_t>(v));
    PutU32(out, at + 4, static_cast<std::uint32_t>(v >> 32));
}

}  // namespace content
