#pragma once
// An open pack file read from the end backwards, with every read checked against the file's
// size: a read that would start before the file or run past its end fails instead of reading.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

class PackFile {
public:
    // Opens `path` for binary reading; is_open() tells whether it worked.
    explicit PackFile(const std::filesystem::path& path);

    bool is_open() const { return m_open; }
    std::int64_t size() const { return m_size; }

    // The backward position: the next backward read ends here.
    std::int64_t position() const { return m_pos; }
    // Places the position; false when it lies outside the file.
    bool SeekTo(std::int64_t pos);

    // Steps back n bytes, reads them into out, and leaves the position at their start.
    bool ReadBack(std::size_t n, std::string& out);
    bool ReadBackInt32(std::int32_t& value);
    bool ReadBackUInt32(std::uint32_t& value);
    bool ReadBackByte(std::uint8_t& value);

    // True when [offset, offset + size) lies inside the file.
    bool Holds(std::int64_t offset, std::int64_t size) const;
    // Reads size bytes at offset; false when they do not lie inside the file.
    bool ReadAt(std::int64_t offset, std::int64_t size, std::string& out);

private:
    std::ifstream m_in;
    bool m_open = false;
    std::int64_t m_size = 0;
    std::int64_t m_pos = 0;
};
