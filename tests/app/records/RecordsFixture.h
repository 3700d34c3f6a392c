#pragma once
// A program folder in a temporary directory, with the run id set so that the trace log can be
// read, the template database written by the content builder, and the Globals of the records
// reset before and after each test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/db/Connection.h"
#include "tools/content/TemplateDatabase.h"

class RecordsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::filesystem::temp_directory_path() /
               ("records-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "resource");
        std::filesystem::create_directories(home / "db");
        Globals::s_strExePath = home.string();
        Globals::s_strSessionId = "vq20150101-120405";
        Globals::s_pConnection.reset();
    }
    void TearDown() override {
        Globals::CloseConnection();
        Globals::s_pConnection.reset();
        Globals::s_strExePath.clear();
        Globals::s_strSessionId.clear();
        std::filesystem::remove_all(home);
    }

    void WriteTemplate() {
        ASSERT_EQ(content::WriteTemplateDatabase(home / "db" / "data.dll"), "");
    }
    // The trace log of the run, as UTF-8.
    std::string Log() {
        return plat::text::from_gbk_lossy(
            plat::ReadFile(home / "resource" / "vq20150101-120405.txt").value_or(""));
    }
    std::string Res(const std::string& name) {
        return plat::ReadFile(home / "resource" / name).value_or("<missing>");
    }
    // One value of a query on the open database, as an integer.
    int Scalar(const std::string& sql) {
        plat::db::Recordset rs = Globals::s_pConnection->Query(sql);
        EXPECT_TRUE(rs.ok()) << rs.error();
        return rs.IsEOF() ? -1 : rs.Field(rs.Columns().front()).AsInt32();
    }

    std::filesystem::path home;
};
