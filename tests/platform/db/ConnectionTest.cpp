/*
 * Runs Connection, Recordset and Variant against a real database file. Each DbTest test starts
 * with db_ open on its own data.mdb holding two empty tables, writes through bound statements or a
 * table recordset, and reads back through queries. Failures come back as results to be checked,
 * but reading a field without a current row throws DbError. Several tests close db_ themselves or
 * open further connections to the same file, to show what a closed, locked or unusable database
 * does.
 */
#include "platform/db/Connection.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/db/DbError.h"

namespace fs = std::filesystem;
using plat::db::Connection;
using plat::db::DbError;
using plat::db::Recordset;
using plat::db::Variant;

namespace {

class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep tests apart when several run at once in
        // separate processes.
        dir_ = fs::temp_directory_path() /
               ("vestro-db-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by a run that was cut short may already have
        // this name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "data.mdb";
        // The mode has to be named: opening without one does not create a missing file, as a later
        // test shows.
        ASSERT_TRUE(db_.Open(file_, Connection::Mode::ReadWriteCreate).ok());
        ASSERT_TRUE(db_.ExecuteScript("CREATE TABLE t(f_id INTEGER, f_name TEXT, f_data BLOB);"
                                      "CREATE TABLE raw(f_id INTEGER, f_data BLOB);")
                        .ok());
    }
    void TearDown() override {
        // Closed before its file is deleted. Some tests have closed the connection already, so
        // this must also work on a closed one.
        db_.Close();
        // Deleting the entries needs the owner's rights on the folder, so they are added back
        // first.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    // The table name is pasted into the statement, since a name cannot be bound as a value; pass
    // only fixed names.
    int Count(const char* table) {
        Recordset rs = db_.Query(std::string("SELECT count(*) AS n FROM ") + table);
        EXPECT_TRUE(rs.ok()) << rs.error();
        return rs.Field("n").AsInt32();
    }

    fs::path dir_, file_;
    Connection db_;
};

TEST_F(DbTest, BoundValuesOfEveryKindComeBackUnchanged) {
    const std::string quoted = "it's a \"name\"; DROP TABLE t; --";
    const std::string bytes("\x00\x01\xff", 3);
    // One value of each kind, chosen to break careless handling: 2 to the power 40 does not fit 32
    // bits, the quoted text would end a pasted literal, and the blob holds a zero byte and a byte
    // that is not UTF-8.
    const std::vector<Variant> values = {Variant(),       Variant(std::int64_t{1} << 40),
                                         Variant(2.5),    Variant(quoted),
                                         Variant("题库"), Variant::Blob(bytes)};
    for (const Variant& v : values) {
        ASSERT_TRUE(db_.Execute("INSERT INTO t(f_id, f_data) VALUES(1, ?)", {v}).ok());
    }
    Recordset rs = db_.Query("SELECT f_data FROM t");
    ASSERT_TRUE(rs.ok()) << rs.error();
    // The rows are expected in the order they were inserted, so each is compared with the value at
    // the same place in the list.
    for (const Variant& v : values) {
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.Field("F_DATA"), v);  // names match without regard to case
        ASSERT_TRUE(rs.MoveNext().ok());
    }
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(Count("t"), static_cast<int>(values.size()));
}

TEST_F(DbTest, ExecuteReportsFailuresAndRunsOnlyOneStatement) {
    EXPECT_FALSE(db_.Execute("INSERT INTO nowhere VALUES(1)").ok());
    EXPECT_FALSE(db_.Execute("this is not sql").ok());
    // One placeholder with two values is an error; the extra value is not ignored.
    EXPECT_FALSE(db_.Execute("INSERT INTO t(f_id) VALUES(?)", {1, 2}).ok());  // count differs
    plat::db::Result two = db_.Execute("INSERT INTO t(f_id) VALUES(1); DROP TABLE t");
    EXPECT_FALSE(two.ok());
    EXPECT_NE(two.error().find("one statement"), std::string::npos);
    // Counting also proves that t still exists, so the DROP did not run either.
    EXPECT_EQ(Count("t"), 0);  // neither statement ran
    // A comment after the semicolon is not a second statement and is allowed.
    EXPECT_TRUE(db_.Execute("INSERT INTO t(f_id) VALUES(1); -- trailing note\n").ok());

    db_.Close();
    EXPECT_FALSE(db_.IsOpen());
    EXPECT_FALSE(db_.Execute("INSERT INTO t(f_id) VALUES(1)").ok());
    EXPECT_FALSE(db_.Query("SELECT * FROM t").ok());
}

TEST_F(DbTest, RecordsetWalksRowsInInsertionOrder) {
    // Without rows the recordset is at its beginning and its end at once, and there is no current
    // row to read.
    Recordset empty = db_.Query("SELECT * FROM t");
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty.IsBOF());
    EXPECT_TRUE(empty.IsEOF());
    EXPECT_THROW(empty.Field("f_id"), DbError);

    for (int id : {5, 3, 9, 1}) {
        ASSERT_TRUE(db_.Execute("INSERT INTO t(f_id) VALUES(?)", {id}).ok());
    }
    // The rows 5, 3, 9, 1 have the rowids 1 to 4. With the third deleted, the new row still goes
    // after the highest, so 7 comes last and does not fill the gap.
    ASSERT_TRUE(db_.Execute("DELETE FROM t WHERE f_id = 9").ok());
    ASSERT_TRUE(db_.Execute("INSERT INTO t(f_id) VALUES(7)").ok());
    std::vector<int> seen;
    Recordset rs = db_.Query("SELECT * FROM t ORDER BY rowid");
    EXPECT_FALSE(rs.IsBOF());
    while (!rs.IsEOF()) {
        seen.push_back(rs.Field("f_id").AsInt32());
        EXPECT_TRUE(rs.Field("f_name").IsNull());
        ASSERT_TRUE(rs.MoveNext().ok());
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 3, 1, 7}));
    // Moving on from the end is an error, not a silent no-op, so loops must test IsEOF first.
    EXPECT_FALSE(rs.MoveNext().ok());
    EXPECT_THROW(rs.Field("f_id"), DbError);
    EXPECT_FALSE(rs.HasField("f_missing"));
}

// Large integers keep only their low 32 bits: 0x100000001 leaves 1, and 0x80000000 leaves just the
// sign bit, which is INT32_MIN. Fractions are cut toward zero, text is read up to the first
// character that does not belong to the number, and text without a number or an empty value gives
// 0.
TEST(Variant, IntegersReadAs32BitKeepTheLowBitsWithTheirSign) {
    struct Case {
        Variant v;
        std::int32_t expect;
    } cases[] = {
        {Variant(std::int64_t{0x100000001}), 1},
        {Variant(std::int64_t{0x80000000}), INT32_MIN},
        {Variant(std::int64_t{-5}), -5},
        {Variant(3.9), 3},
        {Variant(" -12abc"), -12},
        {Variant("abc"), 0},
        {Variant(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.AsInt32(), c.expect) << c.v.AsText();
    }
    EXPECT_EQ(Variant().AsText(), "");
}

TEST_F(DbTest, AddingABlobRowThroughATableRecordset) {
    Recordset rs = db_.OpenTable("raw");
    ASSERT_TRUE(rs.ok()) << rs.error();
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    const std::string handle("\x2a\x00\x00\x80", 4);
    // AddNew starts a row, SetField fills it and Update stores it. The refused unknown field in
    // between must not spoil the pending row.
    ASSERT_TRUE(rs.AddNew().ok());
    ASSERT_TRUE(rs.SetField("f_id", 0).ok());
    ASSERT_TRUE(rs.SetField("f_data", Variant::Blob(handle)).ok());
    EXPECT_FALSE(rs.SetField("f_other", 1).ok());
    ASSERT_TRUE(rs.Update().ok());
    rs.Close();

    Recordset back = db_.Query("SELECT f_data FROM raw WHERE f_id = ?", {0});
    ASSERT_FALSE(back.IsEOF());
    EXPECT_EQ(back.Field("f_data").AsBytes(), handle);

    // OpenTable takes a table's name and not SQL, so text that goes on after the name is refused.
    EXPECT_FALSE(db_.OpenTable("raw; DROP TABLE t").ok());
    // Rows can be added only through OpenTable; a recordset from a query refuses it.
    Recordset query = db_.Query("SELECT * FROM raw");
    EXPECT_FALSE(query.AddNew().ok());
}

TEST_F(DbTest, ClosingTheConnectionUnderAnOpenRecordset) {
    ASSERT_TRUE(db_.Execute("INSERT INTO t(f_id) VALUES(1)").ok());
    ASSERT_TRUE(db_.Execute("INSERT INTO t(f_id) VALUES(2)").ok());
    Recordset rs = db_.Query("SELECT * FROM t");
    ASSERT_FALSE(rs.IsEOF());
    // The recordset stands on the first of two rows, so the failure below comes from the closing
    // and not from reaching the end.
    db_.Close();
    EXPECT_FALSE(rs.MoveNext().ok());
}

TEST_F(DbTest, FilesThatCannotBeUsedFailToOpen) {
    ASSERT_TRUE(db_.Execute("INSERT INTO t(f_id) VALUES(1)").ok());
    db_.Close();
    Connection c;

    // The failed open must not leave an empty file behind, which a later open could take for a
    // database.
    EXPECT_FALSE(c.Open(dir_ / "missing.mdb").ok());
    EXPECT_FALSE(fs::exists(dir_ / "missing.mdb"));

    std::ofstream(dir_ / "junk.mdb") << std::string(4096, 'x');
    EXPECT_FALSE(c.Open(dir_ / "junk.mdb").ok());

    if (::geteuid() != 0) {  // root writes any file
        // Opening without a mode asks for writing, so a read-only file fails there and opens only
        // in ReadOnly mode. The write right is given back because the steps below open the same
        // file for writing.
        fs::permissions(file_, fs::perms::owner_read);
        EXPECT_FALSE(c.Open(file_).ok());
        EXPECT_TRUE(c.Open(file_, Connection::Mode::ReadOnly).ok());
        c.Close();
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    }

    Connection holder;
    ASSERT_TRUE(holder.Open(file_).ok());
    // The exclusive transaction stays open on purpose. Opening the file from c must itself report
    // the lock, and succeed once the rollback frees it.
    ASSERT_TRUE(holder.ExecuteScript("BEGIN EXCLUSIVE; DELETE FROM t;").ok());
    plat::db::Result locked = c.Open(file_);
    EXPECT_FALSE(locked.ok());
    EXPECT_NE(locked.error().find("locked"), std::string::npos) << locked.error();
    ASSERT_TRUE(holder.ExecuteScript("ROLLBACK;").ok());
    EXPECT_TRUE(c.Open(file_).ok());
}

TEST_F(DbTest, StatementsFromSeveralThreadsShareOneConnection) {
    // Both threads use db_ at the same time without a lock of their own, so the connection has to
    // keep their calls apart. 100 rows from each make the 200 counted after both have been joined.
    auto writer = [this](int base) {
        for (int i = 0; i < 100; ++i) {
            EXPECT_TRUE(db_.Execute("INSERT INTO t(f_id) VALUES(?)", {base + i}).ok());
        }
    };
    std::thread a(writer, 0), b(writer, 1000);
    a.join();
    b.join();
    EXPECT_EQ(Count("t"), 200);
}

}  // namespace
