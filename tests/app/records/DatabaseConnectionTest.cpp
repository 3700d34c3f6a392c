#include <fstream>

#include "platform/base/IniFile.h"
#include "tests/support/SampleHome.h"

#include "tests/app/records/RecordsFixture.h"

namespace fs = std::filesystem;

using DatabaseConnection = RecordsFixture;

TEST_F(DatabaseConnection, FirstStartCopiesTheTemplateAndLaterStartsKeepTheData) {
    WriteTemplate();
    Globals::OpenConnection();
    ASSERT_TRUE(Globals::s_pConnection);
    EXPECT_TRUE(fs::exists(home / "data.mdb"));
    Globals::ExecuteSQL("insert into tb_st_tm(f_userid,f_id,f_status) values('default',1001,1)");
    Globals::CloseConnection();
    EXPECT_TRUE(Globals::s_pConnection);  // closed, not released

    Globals::s_pConnection.reset();
    Globals::OpenConnection();  // data.mdb exists: the template is not copied again
    ASSERT_TRUE(Globals::s_pConnection);
    EXPECT_EQ(Scalar("select f_status from tb_st_tm where f_id = 1001"), 1);
    EXPECT_EQ(Log().find("打开题库oprecord.mdb失败"), std::string::npos);
}

TEST_F(DatabaseConnection, ADatabaseThatCannotBeOpenedLeavesTheRunOnTheFiles) {
    Globals::OpenConnection();  // neither data.mdb nor the template
    EXPECT_FALSE(Globals::s_pConnection);
    EXPECT_FALSE(fs::exists(home / "data.mdb"));
    EXPECT_NE(Log().find("打开题库oprecord.mdb失败\r\n"), std::string::npos);

    std::ofstream(home / "data.mdb") << std::string(2048, 'x');  // damaged
    Globals::OpenConnection();
    EXPECT_FALSE(Globals::s_pConnection);

    fs::remove(home / "data.mdb");
    WriteTemplate();
    fs::copy_file(home / "db" / "data.dll", home / "data.mdb");
    plat::db::Connection other;  // another program holds the file
    ASSERT_TRUE(other.Open(home / "data.mdb").ok());
    ASSERT_TRUE(other.ExecuteScript("BEGIN EXCLUSIVE; DELETE FROM tb_st_tm;").ok());
    Globals::OpenConnection();
    EXPECT_FALSE(Globals::s_pConnection);
}

TEST_F(DatabaseConnection, ExecuteSqlSwallowsFailuresButTracesThem) {
    Globals::ExecuteSQL("delete from tb_st_tm");  // no database: nothing happens
    EXPECT_EQ(Log(), "");

    WriteTemplate();
    Globals::OpenConnection();
    ASSERT_TRUE(Globals::s_pConnection);
    Globals::ExecuteSQL("insert into tb_missing values(1)");
    EXPECT_NE(Log().find("SQL执行失败"), std::string::npos);
    EXPECT_NE(Log().find("tb_missing"), std::string::npos);

    const std::string name = "it's \"mine\".avi";
    Globals::ExecuteSQL("insert into tb_st_video(f_filename,f_status) values(?,?)", {name, 1});
    EXPECT_EQ(Scalar("select count(*) from tb_st_video"), 1);

    Globals::CloseConnection();
    Globals::ExecuteSQL("delete from tb_st_video");  // closed: no effect, no crash
    Globals::s_pConnection.reset();
    Globals::OpenConnection();
    EXPECT_EQ(Scalar("select count(*) from tb_st_video"), 1);
}

// A full disk: the write that finds no room is said to the learner in Chinese, naming what was
// not saved, once until a write to that table succeeds again; what was written before stays.
TEST_F(DatabaseConnection, AFullDiskIsSaidOnceNamingWhatWasNotSavedAndKeepsTheRowsBefore) {
    WriteTemplate();
    Globals::OpenConnection();
    ASSERT_TRUE(Globals::s_pConnection);
    Globals::ExecuteSQL("insert into tb_st_tm(f_userid,f_id,f_status) values('default',1001,1)");
    // The file may not grow beyond its pages now: SQLite's own "disk is full".
    ASSERT_TRUE(Globals::s_pConnection->Execute("PRAGMA max_page_count = " +
                                                std::to_string(Scalar("PRAGMA page_count"))));
    const std::string big(3000, 'x');
    auto insert = [&big] {
        Globals::ExecuteSQL("insert into tb_op_tm(f_sessionid) values(?)", {big});
    };
    for (int i = 0; i < 5; ++i) {
        insert();
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "磁盘空间不足，做题记录未能保存到 data.mdb。之前保存的记录没有丢失。");
    EXPECT_EQ(Scalar("select f_status from tb_st_tm where f_id = 1001"), 1);
    Globals::ExecuteSQL("delete from tb_op_tm");  // a write that goes through
    for (int i = 0; i < 3; ++i) {
        insert();
    }
    EXPECT_EQ(messages.size(), 2u);
    Globals::ExecuteSQL("insert into tb_missing values(1)");  // not about the disk: traced only
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(DatabaseConnection, StatementsRunInOneTransactionAreCommittedTogether) {
    bool ran = false;
    Globals::ExecuteInOneTransaction([&] { ran = true; });  // no database: the work still runs
    EXPECT_TRUE(ran);

    OpenDatabase();
    plat::db::Connection other;  // another reader of the file
    ASSERT_TRUE(other.Open(home / "data.mdb", plat::db::Connection::Mode::ReadOnly).ok());
    auto seen = [&other] {
        plat::db::Recordset rs = other.Query("select count(*) as n from tb_st_tm");
        return rs.ok() && !rs.IsEOF() ? rs.Field("n").AsInt32() : -1;
    };
    Globals::ExecuteInOneTransaction([&] {
        for (int id = 1001; id <= 1003; ++id) {
            Globals::ExecuteSQL(
                "insert into tb_st_tm(f_userid,f_id,f_status) values('default',?,1)", {id});
        }
        Globals::ExecuteSQL("insert into tb_missing values(1)");  // fails alone, traced
        EXPECT_EQ(seen(), 0);  // nothing is committed before the end
    });
    EXPECT_EQ(seen(), 3);
    EXPECT_NE(Log().find("tb_missing"), std::string::npos);
}

TEST_F(DatabaseConnection, TheSampleInstallationShipsTheTemplateAndUsesIt) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    EXPECT_EQ(plat::ReadIniInt(home / "cfg.ini", "Settings", "UseDB"), 1);
    Globals::OpenConnection();
    ASSERT_TRUE(Globals::s_pConnection);
    for (const char* table :
         {"tb_st_tm", "tb_st_test", "tb_st_video", "tb_st_tmmethod", "tb_randomtest",
          "tb_testerror", "tb_op_tm", "tb_op_tm_detail", "tb_op_test", "tb_op_login", "tb_rawdata",
          "tb_localversion", "tb_op_video", "tb_test", "tb_image", "tb_video"}) {
        EXPECT_EQ(Scalar(std::string("select count(*) from ") + table), 0) << table;
    }
    plat::db::Connection clips;
    ASSERT_TRUE(clips.Open(home / "dat" / "tmdb" / "0000.dat").ok());
    EXPECT_TRUE(clips.Query("select f_filename, f_video from tb_videodata").ok());
}
