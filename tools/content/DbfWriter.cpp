/*
 * Builds a DBF table in memory, either as dBase III or in the Visual FoxPro layout, which is the
 * default. The field list is fixed at construction, rows collect through Record, and Build lays
 * out header, field descriptors and records in one string. Encode gives each cell exactly its
 * field's length, which keeps the records at the offsets the header announces. Build works on a
 * copy of the field list and changes no member, so it can be called again after more rows are
 * added.
 */
#include "tools/content/DbfWriter.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/base/Text.h"
#include "tools/content/LittleEndian.h"

namespace content {

namespace {

// Counts years from March so that the leap day falls at the end: month 3 gives a = 0 and mm = 0,
// while month 1 gives a = 1 and mm = 10 of the year before. All divisions rely on whole-number
// truncation.
std::int64_t JulianDay(int y, int m, int d) {
    std::int64_t a = (14 - m) / 12;
    std::int64_t yy = y + 4800 - a;
    std::int64_t mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

bool BinaryType(char t) {
    return t == 'I' || t == 'B' || t == 'Y' || t == 'T';
}

// The field's bytes for one cell.
std::string Encode(const DbfField& f, const std::string& cell) {
    // An empty cell stays as this filler: zero bytes for the binary types, spaces for the textual
    // ones.
    std::string out(f.length, BinaryType(f.type) ? '\0' : ' ');
    if (cell.empty()) {
        return out;
    }
    switch (f.type) {
        case 'C': {
            // Length is measured in GBK bytes, so the cut comes after the conversion; longer text
            // is shortened without an error.
            std::string gbk(plat::text::gbk_prefix(plat::text::to_gbk(cell), f.length));
            out.replace(0, gbk.size(), gbk);
            return out;
        }
        case 'N':
        case 'F':
            // Digits are never cut, since that would change the value. A number that fits is set
            // to the right: 12 in a field of 5 gets three spaces before it.
            if (cell.size() > out.size()) {
                throw std::invalid_argument("number wider than its field: " + cell);
            }
            out.replace(out.size() - cell.size(), cell.size(), cell);
            return out;
        case 'I':
            PutU32(out, 0, static_cast<std::uint32_t>(std::stol(cell)));
            return out;
        case 'B': {
            double d = std::stod(cell);
            std::uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            PutU64(out, 0, bits);
            return out;
        }
        case 'Y':
            // Currency is a whole number of ten-thousandths, so 12.5 is stored as 125000. Rounding
            // keeps a product that lands just under a whole number from losing a unit.
            PutU64(out, 0, static_cast<std::uint64_t>(std::llround(std::stod(cell) * 10000)));
            return out;
        case 'D':
            out.replace(0, std::min(cell.size(), out.size()), cell.substr(0, out.size()));
            return out;
        case 'T': {
            // The date is eight digits without separators. The time is read at positions 9, 12 and
            // 15, each pair one character after the last, and a cell shorter than 17 characters
            // means midnight.
            int y = std::stoi(cell.substr(0, 4)), m = std::stoi(cell.substr(4, 2)),
                d = std::stoi(cell.substr(6, 2));
            int h = 0, mi = 0, s = 0;
            if (cell.size() >= 17) {
                h = std::stoi(cell.substr(9, 2));
                mi = std::stoi(cell.substr(12, 2));
                s = std::stoi(cell.substr(15, 2));
            }
            PutU32(out, 0, static_cast<std::uint32_t>(JulianDay(y, m, d)));
            // Milliseconds since midnight: 01:02:03 gives 3723000.
            PutU32(out, 4, static_cast<std::uint32_t>(((h * 60 + mi) * 60 + s) * 1000));
            return out;
        }
        default:
            out.replace(0, std::min(cell.size(), out.size()), cell.substr(0, out.size()));
            return out;
    }
}

}  // namespace

DbfWriter::DbfWriter(std::vector<DbfField> fields) : m_fields(std::move(fields)) {}

DbfWriter& DbfWriter::DBase3() {
    m_dbase3 = true;
    return *this;
}

DbfWriter& DbfWriter::Record(std::vector<DbfCell> cells, bool deleted) {
    // Missing cells are filled with empty text, not null, so a short row sets no null bits;
    // surplus cells are dropped. Build can then index every row by field.
    cells.resize(m_fields.size(), std::string());
    m_rows.push_back({std::move(cells), deleted});
    return *this;
}

DbfWriter& DbfWriter::ClaimRecords(std::uint32_t count) {
    // Replaces only the count in the header; the rows written stay as they are.
    m_claimed = count;
    return *this;
}

std::string DbfWriter::Build() const {
    std::vector<DbfField> fields = m_fields;
    // Maps each field to its bit in the null flags, -1 for none. In dBase III all stay -1, so a
    // null cell is written there as an empty one.
    std::vector<int> null_bit(fields.size(), -1);
    int bits = 0;
    if (!m_dbase3) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].nullable) {
                null_bit[i] = bits++;
            }
        }
    }
    int null_field = -1;
    if (bits > 0) {
        null_field = static_cast<int>(fields.size());
        // The flags travel as a hidden last column, one bit per nullable field rounded up to
        // bytes: 9 nullable fields take 2.
        fields.push_back({"_NullFlags", '0', (bits + 7) / 8, 0, false});
    }

    // The prologue, 32 bytes per field, the terminator and, outside dBase III, a 263-byte block
    // left zero. Two plain fields give 97 bytes in dBase III and 360 otherwise.
    std::size_t header_length = 32 + 32 * fields.size() + 1 + (m_dbase3 ? 0 : 263);
    // The deletion mark takes the first byte of every record, which is also why field offsets
    // start at 1.
    std::size_t record_length = 1;
    for (const auto& f : fields) {
        record_length += f.length;
    }
    std::string out(header_length, '\0');
    out[0] = static_cast<char>(m_dbase3 ? 0x03 : 0x30);
    out[1] = 126;  // last update 2026-12-14
    out[2] = 12;
    out[3] = 14;
    PutU32(out, 4, m_claimed.value_or(static_cast<std::uint32_t>(m_rows.size())));
    PutU16(out, 8, static_cast<std::uint32_t>(header_length));
    PutU16(out, 10, static_cast<std::uint32_t>(record_length));
    out[29] = static_cast<char>(m_dbase3 ? 0x00 : 0x7A);  // code page 936

    std::size_t offset = 1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const DbfField& f = fields[i];
        std::size_t at = 32 + 32 * i;
        // At most 10 bytes of the name are used, so the eleventh stays zero and ends it.
        std::string name(plat::text::gbk_prefix(plat::text::to_gbk(f.name), 10));
        out.replace(at, name.size(), name);
        out[at + 11] = f.type;
        if (!m_dbase3) {
            PutU32(out, at + 12, static_cast<std::uint32_t>(offset));
        }
        out[at + 16] = static_cast<char>(f.length);
        out[at + 17] = static_cast<char>(f.decimals);
        if (static_cast<int>(i) == null_field) {
            out[at + 18] = 0x05;  // system, binary
        } else if (i < null_bit.size() && null_bit[i] >= 0) {
            out[at + 18] = 0x02;
        }
        offset += f.length;
    }
    out[32 + 32 * fields.size()] = 0x0D;

    for (const Row& row : m_rows) {
        std::string rec(1, row.deleted ? '*' : ' ');
        std::string flags(null_field >= 0 ? fields[null_field].length : 0, '\0');
        // Walks the caller's fields, not the extended copy, because the rows hold no cell for the
        // flags column; its bytes are appended after the loop.
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            const DbfCell& cell = row.cells[i];
            if (!cell && null_bit[i] >= 0) {
                // Bit 9 lands in byte 1 as value 2. The cell still writes its blank bytes, so
                // later columns keep their place.
                flags[null_bit[i] / 8] =
                    static_cast<char>(flags[null_bit[i] / 8] | 1 << (null_bit[i] % 8));
                rec += Encode(m_fields[i], {});
            } else {
                rec += Encode(m_fields[i], cell.value_or(std::string()));
            }
        }
        rec += flags;
        out += rec;
    }
    out += '\x1A';
    return out;
}

// The lengths in these factories must match what Encode writes for the type: 4 bytes here, 8 for
// the other binary ones.
DbfField DbfWriter::Integer(std::string name, bool nullable) {
    return {std::move(name), 'I', 4, 0, nullable};
}
DbfField DbfWriter::Double(std::string name, bool nullable) {
    return {std::move(name), 'B', 8, 2, nullable};
}
DbfField DbfWriter::Currency(std::string name, bool nullable) {
    return {std::move(name), 'Y', 8, 4, nullable};
}
DbfField DbfWriter::Date(std::string name, bool nullable) {
    return {std::move(name), 'D', 8, 0, nullable};
}
DbfField DbfWriter::DateTime(std::string name, bool nullable) {
    return {std::move(name), 'T', 8, 0, nullable};
}
DbfField DbfWriter::Logical(std::string name, bool nullable) {
    return {std::move(name), 'L', 1, 0, nullable};
}

}  // namespace content
