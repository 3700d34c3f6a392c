/*
 * Writes small tables into a temporary folder and checks how a scan finds the file, orders its
 * records and reports a failure. The fixture makes the folder before each test and removes it
 * afterwards. A test builds a table's bytes with the writer, puts them on disk, scans by folder,
 * file name and optional sort field, and compares one column of the result as text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/AtomicFile.h"
#include "platform/dbf/Scan.h"
#include "tools/content/DbfWriter.h"

using namespace plat::dbf;
using content::DbfWriter;
namespace fs = std::filesystem;

class ScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("dbf-scan-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> Column(const ScanResult& r, int field) {
        std::vector<std::string> out;
        for (const auto& rec : r.table.records) {
            // A value that is neither text nor number, such as a null, comes out as NULL; text
            // keeps its padding.
            const std::string* t = TextOf(rec[field]);
            auto n = NumberOf(rec[field]);
            out.push_back(t ? *t : n ? n->ToString() : "NULL");
        }
        return out;
    }

    fs::path dir;
};

TEST_F(ScanTest, SortsStablyWithNullFirstAndTextsByTheirGbkBytes) {
    DbfWriter w({{"名", 'C', 2}, {"数", 'N', 4, 0, true}, {"序", 'C', 1}});
    // In GBK 啊 (B0A1) comes before 中 (D6D0); in UTF-8 it is the other way round.
    w.Record({"中", "2", "a"})
        .Record({"啊", std::nullopt, "b"})
        .Record({"中", "1", "c"})
        .Record({"b", "2", "d"})
        .Record({"啊", "1", "e"}, true);
    ASSERT_TRUE(plat::ReplaceFile(dir / "T.DBF", w.Build()));

    ScanResult by_name = ScanTable(dir, "t.dbf", "名");
    ASSERT_TRUE(by_name.problem.Ok()) << by_name.problem.reason;
    EXPECT_EQ(by_name.file, dir / "T.DBF");
    // "b" is padded to the field's 2 bytes, and its 0x62 sorts before the B0 of 啊. The deleted
    // record e is absent.
    EXPECT_EQ(Column(by_name, 0), (std::vector<std::string>{"b ", "啊", "中", "中"}));
    EXPECT_EQ(Column(by_name, 2), (std::vector<std::string>{"d", "b", "a", "c"}));  // stable

    ScanResult by_number = ScanTable(dir, "T.DBF", "数");
    // In file order a, b, c, d hold 2, null, 1, 2, so b leads, c follows and a stays ahead of d.
    EXPECT_EQ(Column(by_number, 1), (std::vector<std::string>{"NULL", "1", "2", "2"}));
    EXPECT_EQ(Column(by_number, 2), (std::vector<std::string>{"b", "c", "a", "d"}));

    ScanResult unsorted = ScanTable(dir, "T.DBF");
    EXPECT_EQ(Column(unsorted, 2), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(ScanTest, NamesWhatIsMissing) {
    ASSERT_TRUE(plat::ReplaceFile(dir / "T.DBF", DbfWriter({{"名", 'C', 2}}).Build()));
    ASSERT_TRUE(plat::ReplaceFile(dir / "X.DBF", "not a table"));
    EXPECT_EQ(ScanTable(dir, "T.DBF", "企业编号").problem.status, ReadStatus::MissingField);
    EXPECT_EQ(ScanTable(dir, "U.DBF").problem.status, ReadStatus::CannotOpen);
    EXPECT_EQ(ScanTable(dir, "X.DBF").problem.status, ReadStatus::NotATable);
    EXPECT_EQ(ScanTable(dir, "../T.DBF").problem.status, ReadStatus::CannotOpen);
}
