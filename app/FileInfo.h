#pragma once
// One entry of a pack's file list: name (UTF-8, converted from the pack's GBK), data size, absolute
// data offset and flags (bit 7: a folder whose data ends with a nested list).

#include <cstdint>
#include <string>
#include <utility>

class FileInfo {
public:
    static constexpr std::uint8_t kFolder = 0x80;

    FileInfo() = default;
    FileInfo(std::string name, std::int32_t size, std::int32_t offset, std::uint8_t flags)
        : m_strName(std::move(name)), m_nSize(size), m_nOffset(offset), m_nFlags(flags) {}

    bool IsFolder() const { return (m_nFlags & kFolder) != 0; }

    std::string m_strName;
    std::int32_t m_nSize = -1;
    std::int32_t m_nOffset = -1;
    std::uint8_t m_nFlags = 0;
};
