/*
 * Builds table files in memory with the writer, reads them back and compares layout and values,
 * then damages such files and checks that each is refused with the right status and a reason.
 * Well-formed input goes through one helper that expects success; the damaged cases call the
 * reader directly, because there the returned problem is what is tested.
 */
#include <gtest/gtest.h>

#include "platform/dbf/Table.h"
#include "tools/content/DbfWriter.h"

using namespace plat::dbf;
using content::DbfField;
using content::DbfWriter;

namespace {

// The check inside is an EXPECT because an ASSERT cannot be used in a function that returns a
// value. After a failed read the caller still gets the table, so tests assert the record count
// before they index into it.
Table Read(const std::string& bytes) {
    Table t;
    ReadProblem p = ReadTable(bytes, t);
    EXPECT_TRUE(p.Ok()) << p.reason;
    return t;
}

}  // namespace

TEST(TableTest, ReadsEveryTypeOfAVisualFoxProTableWithNulls) {
    DbfWriter w({{"产品名称", 'C', 10},
                 {"零售价", 'N', 8, 2, true},
                 {"F值", 'F', 6, 1},
                 DbfWriter::Integer("数量", true),
                 DbfWriter::Double("比例"),
                 DbfWriter::Currency("金额"),
                 DbfWriter::Date("日期"),
                 DbfWriter::DateTime("时间"),
                 DbfWriter::Logical("是否")});
    w.Record({"超薄彩电", "3580.50", "1.5", "-7", "2.5", "12.3456", "20070518", "20070518 13:45:00",
              "T"});
    w.Record({"", std::nullopt, "", std::nullopt, "0", "0", "", "", "?"});
    Table t = Read(w.Build());

    const TableLayout& l = t.layout;
    EXPECT_TRUE(l.backlink);
    ASSERT_EQ(l.fields.size(), 10u);  // the nine fields and the null flags
    // The null flags take a place in the layout, but neither the user fields nor a lookup by name
    // shows them.
    EXPECT_EQ(l.UserFields().size(), 9u);
    EXPECT_EQ(l.fields[0].name, "产品名称");
    EXPECT_EQ(l.FieldIndex("f值"), 2);  // ASCII case ignored
    EXPECT_EQ(l.FieldIndex("_NullFlags"), -1);
    EXPECT_EQ(l.fields[1].decimals, 2);
    ASSERT_EQ(t.records.size(), 2u);

    const Record& r = t.records[0];
    EXPECT_EQ(*TextOf(r[0]), "超薄彩电  ");  // GBK decoded, the blanks kept
    // 3580.50 equals 35805 with one decimal: numbers compare without regard to a trailing zero.
    EXPECT_EQ(NumberOf(r[1]), Decimal(35805, 1));
    EXPECT_EQ(NumberOf(r[2]), Decimal(15, 1));
    EXPECT_EQ(std::get<std::int32_t>(r[3]), -7);
    EXPECT_EQ(std::get<double>(r[4]), 2.5);
    EXPECT_EQ(NumberOf(r[5]), Decimal(123456, 4));
    EXPECT_EQ(DateDigits(r[6]), "20070518");
    EXPECT_EQ(DateDigits(r[7]), "20070518");
    // 13:45:00 is 49500 seconds after midnight, so 49500000 milliseconds.
    EXPECT_EQ(std::get<DateTime>(r[7]).milliseconds, (13 * 3600 + 45 * 60) * 1000);
    EXPECT_EQ(std::get<bool>(r[8]), true);

    const Record& n = t.records[1];
    EXPECT_TRUE(IsNull(n[1]));
    EXPECT_FALSE(NumberOf(n[1]));
    EXPECT_TRUE(IsNull(n[3]));
    EXPECT_EQ(NumberOf(n[2]), Decimal(0, 0));  // a blank number is 0
    EXPECT_EQ(DateDigits(n[6]), "");
    EXPECT_TRUE(std::get<Date>(n[6]).Empty());
    // An unknown logical value reads as null although this field was not declared nullable, unlike
    // the blank number and the empty dates above.
    EXPECT_TRUE(IsNull(n[8]));
}

TEST(TableTest, CountsTheFieldsOfADBase3TableByItsTerminator) {
    // 32 + 4 x 32 + 1 bytes of header: far below the Visual FoxPro header with its backlink.
    DbfWriter w({{"产品编号", 'C', 12},
                 {"产品名称", 'C', 20},
                 DbfWriter::Date("生产日期"),
                 {"合格率", 'N', 6, 2}});
    w.DBase3().Record({"A1", "电视", "20070518", "98.50"});
    Table t = Read(w.Build());
    EXPECT_FALSE(t.layout.backlink);
    // The backlink of a Visual FoxPro header takes 263 bytes, more than this whole header, so a
    // field count that first subtracted it from 161 would go below zero.
    EXPECT_EQ(t.layout.header_length, 161);
    ASSERT_EQ(t.layout.fields.size(), 4u);
    EXPECT_EQ(t.layout.fields[3].name, "合格率");
    ASSERT_EQ(t.records.size(), 1u);
    EXPECT_EQ(NumberOf(t.records[0][3]), Decimal(985, 1));
}

TEST(TableTest, LeavesOutDeletedRecords) {
    DbfWriter w({{"号", 'C', 4}});
    // The second argument marks a record as deleted. Records 1 and 3 remain, so 3 moves up to
    // index 1.
    w.Record({"1"}).Record({"2"}, true).Record({"3"});
    Table t = Read(w.Build());
    ASSERT_EQ(t.records.size(), 2u);
    EXPECT_EQ(*TextOf(t.records[1][0]), "3   ");
}

TEST(TableTest, RefusesDamagedFilesWithAReason) {
    DbfWriter good({{"号", 'C', 4}, {"数", 'N', 4}});
    good.Record({"1", "1"}).Record({"2", "2"});
    const std::string bytes = good.Build();
    // The terminator follows the 32-byte file header and two 32-byte field descriptors, at offset
    // 96.
    const std::size_t terminator = 32 + 2 * 32;

    struct Case {
        const char* what;
        std::string bytes;
        ReadStatus want;
    };
    std::string no_terminator = bytes;
    no_terminator[terminator] = 'x';
    std::string bad_number = bytes;
    // The second byte from the end falls in the last record's four-byte 数 field, where a letter
    // makes the number unreadable.
    bad_number[bytes.size() - 2] = 'z';
    std::string wrong_length = DbfWriter({{"数", 'I', 3}}).Build();
    std::string short_records = bytes;
    // A record needs 9 bytes here: the deletion mark and two fields of 4.
    short_records[10] = 2;  // record length 2 cannot hold 8 bytes of fields
    // The first 100 bytes still hold both descriptors and the terminator at 96, but not the full
    // header length that the file states.
    std::string header_past_end = bytes.substr(0, 100);
    const Case cases[] = {
        {"text file", "hello, this is not a table at all", ReadStatus::NotATable},
        {"short file", bytes.substr(0, 20), ReadStatus::NotATable},
        {"cut records", bytes.substr(0, bytes.size() - 5), ReadStatus::Damaged},
        {"more records claimed", DbfWriter({{"号", 'C', 4}}).Record({"1"}).ClaimRecords(3).Build(),
         ReadStatus::Damaged},
        {"no terminator", no_terminator, ReadStatus::Damaged},
        {"bad number", bad_number, ReadStatus::Damaged},
        {"wrong fixed length", wrong_length, ReadStatus::Damaged},
        {"record too short", short_records, ReadStatus::Damaged},
        {"header past the end", header_past_end, ReadStatus::Damaged},
    };
    for (const Case& c : cases) {
        Table t;
        ReadProblem p = ReadTable(c.bytes, t);
        EXPECT_EQ(p.status, c.want) << c.what;
        EXPECT_FALSE(p.reason.empty()) << c.what;
    }
    Table t;
    EXPECT_EQ(LoadTable("/nonexistent/x.dbf", t).status, ReadStatus::CannotOpen);
}
