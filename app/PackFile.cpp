/*
 * Reads a file backwards from a position that starts at its end and drops with each successful
 * read. The typed reads go through ReadBack and then ReadAt, where Holds checks the range before
 * any bytes are fetched. A failed read leaves the position unchanged.
 */
#include "app/PackFile.h"

#include <system_error>

PackFile::PackFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return;
    }
    m_in.open(path, std::ios::binary);
    if (!m_in) {
        return;
    }
    m_in.seekg(0, std::ios::end);
    std::streamoff end = m_in.tellg();
    if (end < 0) {
        return;
    }
    m_size = end;
    m_pos = end;
    m_open = true;
}

bool PackFile::SeekTo(std::int64_t pos) {
    if (!m_open || pos < 0 || pos > m_size) {
        return false;
    }
    m_pos = pos;
    return true;
}

bool PackFile::Holds(std::int64_t offset, std::int64_t size) const {
    // Compares against the space left instead of adding offset and size, which could overflow. In
    // a 10-byte file, offset 8 leaves 2, so size 3 is refused.
    return m_open && offset >= 0 && size >= 0 && offset <= m_size && size <= m_size - offset;
}

bool PackFile::ReadAt(std::int64_t offset, std::int64_t size, std::string& out) {
    if (!Holds(offset, size)) {
        return false;
    }
    out.assign(static_cast<std::size_t>(size), '\0');
    // Error flags left by an earlier failed read would make the seek fail too.
    m_in.clear();
    m_in.seekg(offset);
    if (size > 0 && !m_in.read(out.data(), size)) {
        return false;
    }
    return true;
}

bool PackFile::ReadBack(std::size_t n, std::string& out) {
    auto width = static_cast<std::int64_t>(n);
    if (!m_open || width > m_pos) {
        return false;
    }
    if (!ReadAt(m_pos - width, width, out)) {
        return false;
    }
    m_pos -= width;
    return true;
}

bool PackFile::ReadBackUInt32(std::uint32_t& value) {
    std::string bytes;
    if (!ReadBack(4, bytes)) {
        return false;
    }
    value = 0;
    // The stored order is little-endian, so the last byte goes in first: 04 03 02 01 becomes
    // 0x01020304.
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return true;
}

bool PackFile::ReadBackInt32(std::int32_t& value) {
    std::uint32_t raw = 0;
    if (!ReadBackUInt32(raw)) {
        return false;
    }
    value = static_cast<std::int32_t>(raw);
    return true;
}

bool PackFile::ReadBackByte(std::uint8_t& value) {
    std::string bytes;
    if (!ReadBack(1, bytes)) {
        return false;
    }
    value = static_cast<unsigned char>(bytes[0]);
    return true;
}
