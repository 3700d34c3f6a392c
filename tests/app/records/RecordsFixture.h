#pragma once
// A program folder in a temporary directory, with the run id set so that the trace log can be
// read, the template database and the catalogue written by the content builder, and the Globals
// of the records reset before and after each test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/db/Connection.h"
#include "tools/content/CatalogueWriter.h"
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
        Globals::FreeCatalogue();
        Globals::s_pfnRecordMessage = [this](const std::string& text) { messages.push_back(text); };
    }
    void TearDown() override {
        Globals::CloseConnection();
        Globals::s_pConnection.reset();
        Globals::FreeCatalogue();
        Globals::s_pfnRecordMessage = nullptr;
        Globals::s_strExePath.clear();
        Globals::s_strSessionId.clear();
        std::filesystem::remove_all(home);
    }

    // The catalogue of the record tests: subject 7 with questions 1001..1004 (1004 twice, the
    // second in subject 8), videos "第一课.avi" and "it's.avi", papers 1 (slots 1001, 1002) and
    // 2 (slot 1003). Written by the content builder and loaded; loading again starts afresh, as
    // the next run would.
    void LoadCatalogue() {
        Globals::FreeCatalogue();
        content::CatalogueWriter w;
        w.Subject(7, "OrvixOffice办公组合")
            .Chapter(7, 1, "文档操作")
            .Point(7, 1, 1, 1, "新建文档")
            .Chapter(7, 2, "表格")
            .Point(7, 2, 3, 1, "插入表格");
        for (int id : {1001, 1002, 1003, 1004}) {
            content::QuestionLine q;
            q.tmid = id;
            q.zjid = id < 1003 ? 1 : 2;
            q.zsdid = id < 1003 ? 1 : 3;
            q.tmdesc = "题目" + std::to_string(id);
            w.Question(q);
        }
        w.Video(7, 1, "第一课.avi", 300, 1, "第一课").Video(7, 2, "it's.avi", 200, 1, "引号");
        w.Slot(7, 1, 1, 1001).Slot(7, 1, 2, 1002).Slot(7, 2, 1, 1003);
        w.Subject(8, "其他").Chapter(8, 1, "x").Point(8, 1, 1, 1, "y");
        content::QuestionLine other;
        other.tmid = 1004;
        other.kmid = 8;
        other.tmdesc = "另一科目";
        w.Question(other);
        ASSERT_TRUE(w.WriteEnciphered(home));
        Globals::LoadKMFromXML();
        ASSERT_NE(Globals::s_pCurKM, nullptr);
        ASSERT_EQ(Globals::s_arrTM.size(), 5u);
    }
    static CTM* Question(int id, int kmid = 7) {
        for (auto& tm : Globals::s_arrTM) {
            if (tm->m_nID == id && tm->m_nKMID == kmid) {
                return tm.get();
            }
        }
        return nullptr;
    }
    static CTest* Paper(int id) {
        for (auto& test : Globals::s_pCurKM->m_arrTest) {
            if (test->m_nTestID == id) {
                return test.get();
            }
        }
        return nullptr;
    }
    static CVideo* Video(const std::string& name) {
        for (auto& video : Globals::s_pCurKM->m_arrVideo) {
            if (video->m_strFileName == name) {
                return video.get();
            }
        }
        return nullptr;
    }
    void WriteRes(const std::string& name, const std::string& utf8) {
        ASSERT_TRUE(plat::ReplaceFile(home / "resource" / name, plat::text::to_gbk(utf8)));
    }
    void OpenDatabase() {
        WriteTemplate();
        Globals::OpenConnection();
        ASSERT_TRUE(Globals::s_pConnection);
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
    std::vector<std::string> messages;  // shown by the record loaders
};
