#pragma once
// Builds small zip files in memory for the reader's tests: stored or deflated entries, and
// entries whose headers state other sizes than their data has (for the limit tests).

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace office_test {

class ZipBuilder {
public:
    // `declaredSize` 0: the true size.
    void Add(const std::string& name, const std::string& data, uint32_t declaredSize = 0) {
        AddCompressed(name, Deflate(data),
                      crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())),
                      declaredSize ? declaredSize : uint32_t(data.size()));
    }
    std::string Bytes() const {
        std::string out = m_local, dir;
        for (const Entry& e : m_entries) {
            dir += U32(0x02014b50) + U16(20) + U16(20) + U16(0) + U16(8) + U16(0) + U16(0) +
                   U32(e.crc) + U32(uint32_t(e.compressed)) + U32(e.size) +
                   U16(uint16_t(e.name.size())) + U16(0) + U16(0) + U16(0) + U16(0) + U32(0) +
                   U32(e.offset) + e.name;
        }
        out += dir;
        out += U32(0x06054b50) + U16(0) + U16(0) + U16(uint16_t(m_entries.size())) +
               U16(uint16_t(m_entries.size())) + U32(uint32_t(dir.size())) +
               U32(uint32_t(m_local.size())) + U16(0);
        return out;
    }

    // An entry of already deflated data, with the CRC and size of the data it inflates to.
    void AddCompressed(const std::string& name, const std::string& data, uint32_t crc,
                       uint32_t size) {
        Entry e{name, crc, size, uint32_t(m_local.size()), data.size()};
        m_local += U32(0x04034b50) + U16(20) + U16(0) + U16(8) + U16(0) + U16(0) + U32(crc) +
                   U32(uint32_t(data.size())) + U32(size) + U16(uint16_t(name.size())) + U16(0) +
                   name + data;
        m_entries.push_back(e);
    }
    static std::string Deflate(const std::string& data) {
        z_stream z{};
        deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
        std::string out(deflateBound(&z, uLong(data.size())) + 16, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z.avail_in = uInt(data.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        return out;
    }

private:
    struct Entry {
        std::string name;
        uint32_t crc, size, offset;
        std::size_t compressed;
    };
    static std::string U16(uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
    static std::string U32(uint32_t v) {
        return U16(uint16_t(v & 0xFFFF)) + U16(uint16_t(v >> 16));
    }
    std::string m_local;
    std::vector<Entry> m_entries;
};

}  // namespace office_test
