#pragma once
// A table file (.DBF) as dBase III, FoxPro and Visual FoxPro write it: the 32-byte header, the
// field descriptors up to the 0x0D terminator (Visual FoxPro adds a 263-byte backlink after
// it, older tables and LibreOffice's dBase tables do not) and the records. Every offset and
// size is checked against the file before it is used; nothing is guessed from the header
// length.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/ReadStatus.h"
#include "platform/dbf/Value.h"

namespace plat::dbf {

struct Field {
    std::string name;        // UTF-8, up to the first NUL of the descriptor's name bytes
    std::string name_bytes;  // as stored (GBK)
    char type = 'C';         // C N F I B Y D T L M G ... and '0' for the null flags
    std::uint8_t length = 0;
    std::uint8_t decimals = 0;
    std::uint8_t flags = 0;  // 0x01 system field, 0x02 may hold NULL, 0x04 binary
    std::size_t offset = 0;  // in the record, counting the deletion flag at 0
    int null_bit = -1;       // its bit in the null flags when it may hold NULL

    bool System() const { return (flags & 0x01) != 0; }
    bool Nullable() const { return (flags & 0x02) != 0; }
};

struct TableLayout {
    std::uint8_t version = 0;  // first byte: 0x03 dBase III, 0x30 Visual FoxPro, ...
    std::uint32_t record_count = 0;
    std::uint16_t header_length = 0;
    std::uint16_t record_length = 0;
    bool backlink = false;      // the header holds room for the 263-byte backlink
    std::vector<Field> fields;  // every descriptor before the terminator, in order
    int null_flags = -1;        // index of the null flags field, or -1

    // The user's fields (system fields such as the null flags left out), in order.
    std::vector<const Field*> UserFields() const;
    // Index of the user field of that name (ASCII case ignored), or -1.
    int FieldIndex(std::string_view name) const;
};

using Record = std::vector<Value>;  // one value per field of the layout

struct Table {
    TableLayout layout;
    std::vector<Record> records;  // the records not marked deleted, in file order
};

// Header and field descriptors only.
ReadProblem ReadLayout(std::string_view bytes, TableLayout& out);
// Header, descriptors and every record not marked deleted.
ReadProblem ReadTable(std::string_view bytes, Table& out);
// ReadTable on a file; CannotOpen when it cannot be read.
ReadProblem LoadTable(const std::filesystem::path& path, Table& out);

}  // namespace plat::dbf
