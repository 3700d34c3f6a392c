/*
 * Decodes a table file into a layout and typed records. ReadLayout runs first, because it checks
 * the header and works out each field's offset and null bit; ReadTable relies on these and checks
 * only that each record lies inside the file. LoadTable puts the file read in front. The first
 * problem stops the decoding and is returned, while records decoded before it stay in the output,
 * so the status decides whether the table is complete.
 */
#include "platform/dbf/Table.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/Text.h"
#include "platform/dbf/FileBytes.h"

namespace plat::dbf {

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kBacklinkSize = 263;
constexpr char kTerminator = 0x0D;

bool KnownVersion(unsigned char v) {
    switch (v) {
        case 0x02:
        case 0x03:
        case 0x04:
        case 0x05:
        case 0x30:
        case 0x31:
        case 0x32:
        case 0x43:
        case 0x63:
        case 0x83:
        case 0x8B:
        case 0x8C:
        case 0xCB:
        case 0xF5:
        case 0xFB:
            return true;
        default:
            return false;
    }
}

ReadProblem Problem(ReadStatus status, std::string reason) {
    return {status, std::move(reason)};
}

// fmt must hold one %lld and no other conversion, as a is the only argument passed.
std::string Format(const char* fmt, long long a) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a);
    return buf;
}

// The fixed length a field of this type must have, or 0 when any length will do.
int FixedLength(char type) {
    // ReadValue loads four or eight bytes for the binary types without checking the length, so
    // these numbers keep its loads inside the field.
    switch (type) {
        case 'I':
            return 4;
        case 'B':
        case 'Y':
        case 'T':
        case 'D':
            return 8;
        case 'L':
            return 1;
        default:
            return 0;
    }
}

bool AllOf(std::string_view s, char c) {
    return std::all_of(s.begin(), s.end(), [c](char x) { return x == c; });
}

bool Blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char x) { return x == ' ' || x == '\0'; });
}

std::string FieldProblem(long long record, const Field& f, const char* what) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "第%lld条记录的字段“%s”%s", record, f.name.c_str(), what);
    return buf;
}

// The value of one field of one record; false with `why` set when its bytes are not a value of
// its type.
bool ReadValue(const Field& f, std::string_view bytes, Value& out, const char*& why) {
    switch (f.type) {
        case 'C':
            // The stored bytes are kept beside the UTF-8 text, because a lossy conversion cannot
            // be turned back into them and sorting goes by them.
            out = Text{text::from_gbk_lossy(bytes), std::string(bytes)};
            return true;
        case 'N':
        case 'F': {
            // A blank field reads as 0; NULL for a number comes from the null flags in ReadTable.
            auto d = Decimal::Parse(bytes);
            if (!d) {
                why = "不是有效的数值";
                return false;
            }
            out = *d;
            return true;
        }
        case 'I':
            out = static_cast<std::int32_t>(LoadU32(bytes, 0));
            return true;
        case 'B':
            out = LoadDouble(bytes, 0);
            return true;
        case 'Y':
            // The integer counts ten-thousandths, so 35805000 is 3580.5000.
            out = Decimal(static_cast<std::int64_t>(LoadU64(bytes, 0)), 4);
            return true;
        case 'D': {
            // An empty date may be stored as blanks or as zeros; both give the default Date.
            if (Blank(bytes) || AllOf(bytes, '0')) {
                out = Date{};
                return true;
            }
            if (!std::all_of(bytes.begin(), bytes.end(),
                             [](char c) { return c >= '0' && c <= '9'; })) {
                why = "不是有效的日期";
                return false;
            }
            auto num = [&](std::size_t at, std::size_t n) {
                int v = 0;
                for (std::size_t i = at; i < at + n; ++i) {
                    v = v * 10 + (bytes[i] - '0');
                }
                return v;
            };
            // "20240315" splits into 2024, 3 and 15.
            out = Date{num(0, 4), num(4, 2), num(6, 2)};
            return true;
        }
        case 'T': {
            std::uint32_t day = LoadU32(bytes, 0);
            std::uint32_t ms = LoadU32(bytes, 4);
            // Blanks need their own test: four of them load as 0x20202020, which would pass for a
            // day number.
            if (Blank(bytes) || (day == 0 && ms == 0)) {
                out = DateTime{};
                return true;
            }
            out = DateTime{DateFromJulianDay(static_cast<std::int32_t>(day)),
                           static_cast<std::int32_t>(ms)};
            return true;
        }
        case 'L':
            switch (bytes[0]) {
                case 'T':
                case 't':
                case 'Y':
                case 'y':
                    out = true;
                    return true;
                case 'F':
                case 'f':
                case 'N':
                case 'n':
                    out = false;
                    return true;
                default:
                    out = Null{};
                    return true;  // '?' or blank: not set
            }
        default:
            // Types without a case above, such as V, Q and the null flags' own type 0, keep their
            // stored bytes undecoded.
            out = Raw{std::string(bytes)};
            return true;
    }
}

}  // namespace

// The pointers lead into fields, so they hold only while this layout exists and fields is not
// changed.
std::vector<const Field*> TableLayout::UserFields() const {
    std::vector<const Field*> out;
    for (const auto& f : fields) {
        if (!f.System()) {
            out.push_back(&f);
        }
    }
    return out;
}

// System fields are passed over but still counted, so the index fits both fields and a record's
// values.
int TableLayout::FieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].System() && text::iequals(fields[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ReadProblem ReadLayout(std::string_view bytes, TableLayout& out) {
    out = TableLayout{};
    if (bytes.size() < kHeaderSize || !KnownVersion(static_cast<unsigned char>(bytes[0]))) {
        return Problem(ReadStatus::NotATable, "不是数据表文件");
    }
    out.version = static_cast<unsigned char>(bytes[0]);
    out.record_count = LoadU32(bytes, 4);
    out.header_length = static_cast<std::uint16_t>(LoadU16(bytes, 8));
    out.record_length = static_cast<std::uint16_t>(LoadU16(bytes, 10));
    // Once this holds, the header view below covers exactly the declared length, and the
    // descriptor loop checks against that view.
    if (out.header_length > bytes.size()) {
        return Problem(ReadStatus::Damaged, "文件不完整（表头缺失）");
    }
    std::string_view header = bytes.substr(0, out.header_length);

    std::size_t at = kHeaderSize;
    std::size_t record_offset = 1;  // after the deletion flag
    while (true) {
        if (at >= header.size()) {
            return Problem(ReadStatus::Damaged, "表头没有字段结束标记");
        }
        // No field count is stored; this byte in place of a descriptor's first one ends the list.
        if (header[at] == kTerminator) {
            break;
        }
        if (at + kDescriptorSize > header.size()) {
            return Problem(ReadStatus::Damaged, "表头没有字段结束标记");
        }
        std::string_view d = header.substr(at, kDescriptorSize);
        Field f;
        std::string_view name = d.substr(0, 11);
        // A name that fills all 11 bytes has no NUL; min then turns npos into the full size.
        f.name_bytes = std::string(name.substr(0, std::min(name.find('\0'), name.size())));
        f.name = text::from_gbk_lossy(f.name_bytes);
        f.type = d[11];
        f.length = static_cast<unsigned char>(d[16]);
        f.decimals = static_cast<unsigned char>(d[17]);
        f.flags = static_cast<unsigned char>(d[18]);
        // Offsets are summed from the lengths: fields of 10 and 8 bytes start at 1 and 11, and the
        // next at 19.
        f.offset = record_offset;
        int fixed = FixedLength(f.type);
        if (f.length == 0 || (fixed != 0 && f.length != fixed)) {
            return Problem(ReadStatus::Damaged,
                           "字段“" + f.name + "”的长度" + std::to_string(f.length) + "不对");
        }
        record_offset += f.length;
        if (f.type == '0') {
            out.null_flags = static_cast<int>(out.fields.size());
        }
        out.fields.push_back(std::move(f));
        at += kDescriptorSize;
    }
    if (out.fields.empty()) {
        return Problem(ReadStatus::Damaged, "数据表没有字段");
    }
    // A record may be longer than its fields but not shorter, which keeps the field slices in
    // ReadTable inside the record. As there is at least one field, a record also has its flag
    // byte.
    if (record_offset > out.record_length) {
        return Problem(ReadStatus::Damaged, "记录长度与字段不符");
    }
    out.backlink = at + 1 + kBacklinkSize <= header.size();

    // Null flags: one bit per field that may hold NULL, in field order; a varying-length field
    // takes a bit of its own for its length first.
    int bit = 0;
    // For a nullable C, a nullable V and a plain N, C gets bit 0, V's length takes bit 1, V's null
    // bit is 2 and N keeps none.
    for (auto& f : out.fields) {
        if (f.type == 'V' || f.type == 'Q') {
            ++bit;
        }
        if (f.Nullable()) {
            f.null_bit = bit++;
        }
    }
    if (bit > 0) {
        if (out.null_flags < 0) {
            return Problem(ReadStatus::Damaged, "数据表缺少空值标记字段");
        }
        // bit is now the number of bits in use, so 9 bits need a flags field of two bytes.
        // ReadTable indexes the flags without a check of its own.
        if (bit > 8 * out.fields[out.null_flags].length) {
            return Problem(ReadStatus::Damaged, "空值标记字段太短");
        }
    }
    return ReadProblem::None();
}

ReadProblem ReadTable(std::string_view bytes, Table& out) {
    out = Table{};
    if (auto p = ReadLayout(bytes, out.layout); !p.Ok()) {
        return p;
    }
    const TableLayout& layout = out.layout;
    std::uint64_t length = layout.record_length;
    for (std::uint64_t n = 0; n < layout.record_count; ++n) {
        // In 64 bits the product cannot wrap, even with the largest record count and length.
        std::uint64_t start = layout.header_length + n * length;
        // Tested record by record, so a count larger than the file is reported with the number of
        // the first record missing.
        if (start + length > bytes.size()) {
            return Problem(ReadStatus::Damaged, Format("文件不完整（从第%lld条记录起缺失）",
                                                       static_cast<long long>(n + 1)));
        }
        std::string_view rec = bytes.substr(start, length);
        // A deleted record is skipped but still counted in n, so the numbers in messages are
        // positions in the file.
        if (rec[0] == '*') {
            continue;
        }
        std::string_view flags;
        if (layout.null_flags >= 0) {
            const Field& nf = layout.fields[layout.null_flags];
            flags = rec.substr(nf.offset, nf.length);
        }
        // System fields get a slot too, which keeps value indexes equal to field indexes.
        Record values(layout.fields.size());
        for (std::size_t i = 0; i < layout.fields.size(); ++i) {
            const Field& f = layout.fields[i];
            // Tested before decoding, since the bytes of a NULL field need not form a value of its
            // type. Null bit 10 is bit 2 of flags byte 1. A field with a null bit implies a flags
            // field, as ReadLayout refuses the table otherwise.
            if (f.null_bit >= 0 &&
                (static_cast<unsigned char>(flags[f.null_bit / 8]) >> (f.null_bit % 8)) & 1) {
                values[i] = Null{};
                continue;
            }
            const char* why = "";
            if (!ReadValue(f, rec.substr(f.offset, f.length), values[i], why)) {
                return Problem(ReadStatus::Damaged,
                               FieldProblem(static_cast<long long>(n + 1), f, why));
            }
        }
        out.records.push_back(std::move(values));
    }
    return ReadProblem::None();
}

ReadProblem LoadTable(const std::filesystem::path& path, Table& out) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        // ReadTable, which empties the output on the other path, is not reached from here.
        out = Table{};
        return Problem(ReadStatus::CannotOpen, "无法打开文件");
    }
    return ReadTable(*bytes, out);
}

}  // namespace plat::dbf
