#pragma once
// Writes table files (.DBF) as Visual FoxPro writes them (signature 0x30, the 263-byte backlink
// after the field descriptors, a _NullFlags field when a field may hold NULL) or in the older
// dBase III layout that LibreOffice writes (signature 0x03, no backlink). Cells are given as
// texts and written in the field's own form:
//   C  text (UTF-8, written in GBK, padded with blanks)   N F  "3580.50", right-aligned
//   I  "42"   B  "2.5"   Y  "12.3456"   D  "20070518"   T  "20070518 13:45:00"   L  "T" "F" "?"
// An empty text is a blank field; a missing cell (std::nullopt) is NULL.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct DbfField {
    std::string name;  // UTF-8, at most 10 bytes in GBK
    char type = 'C';
    int length = 10;
    int decimals = 0;
    bool nullable = false;
};

using DbfCell = std::optional<std::string>;

class DbfWriter {
public:
    explicit DbfWriter(std::vector<DbfField> fields);

    // dBase III layout: signature 0x03, no backlink, no null flags.
    DbfWriter& DBase3();
    DbfWriter& Record(std::vector<DbfCell> cells, bool deleted = false);
    // The header's record count, when it should differ from the records written (a cut file).
    DbfWriter& ClaimRecords(std::uint32_t count);

    std::string Build() const;

    // Field lengths of the fixed-size types.
    static DbfField Integer(std::string name, bool nullable = false);
    static DbfField Double(std::string name, bool nullable = false);
    static DbfField Currency(std::string name, bool nullable = false);
    static DbfField Date(std::string name, bool nullable = false);
    static DbfField DateTime(std::string name, bool nullable = false);
    static DbfField Logical(std::string name, bool nullable = false);

private:
    struct Row {
        std::vector<DbfCell> cells;
        bool deleted = false;
    };
    std::vector<DbfField> m_fields;
    std::vector<Row> m_rows;
    bool m_dbase3 = false;
    std::optional<std::uint32_t> m_claimed;
};

}  // namespace content
