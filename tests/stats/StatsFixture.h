/*
 * Prepares the global program state that the statistics screen works on, and wraps it in helpers
 * to add records and read results. SetUp fills Globals with the folder, the connection, the
 * subject and the questions before each test. Papers are then added in memory under the current
 * subject, while visits, exams and logins go through Sql into the database. They have to be there
 * before ShowStatistics is called, since the page is written during that call; Page and Boxes then
 * give back what came out.
 */
#pragma once
// A program folder of its own with an empty learner's database made from the schema, a subject
// of three chapters and seven questions, and the statistics screen on a host of its own. Tests
// add the papers and rows they need and read the pages the screen writes.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CZhangjie.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/db/Connection.h"
#include "platform/ui/testing/Desktop.h"
#include "stats/StatsScreen.h"
#include "tests/support/FakeScreenHost.h"
#include "tests/support/ProgramGlobals.h"

// Date-time texts as the records keep them.
inline std::string Time(int y, int mo, int d, int h, int mi, int s) {
    char buf[32];
    // The zero padding gives every field a fixed width, so these texts sort in time order for
    // years of four digits. Such a text takes 19 characters and the final null.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return buf;
}

class StatsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, so that nothing a former test left in the globals reaches this one.
        test_support::ResetProgramGlobals();
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders.
        home = std::filesystem::temp_directory_path() /
               ("stats-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are used again, so a folder left by an aborted run may still be here.
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "resource");
        Globals::s_strExePath = home.string();
        Globals::s_hMainWnd = host.window.GetSafeHwnd();

        auto db = std::make_shared<plat::db::Connection>();
        // A failed ASSERT only leaves SetUp; googletest then skips the test body but still calls
        // TearDown.
        ASSERT_TRUE(db->Open(home / "data.mdb", plat::db::Connection::Mode::ReadWriteCreate));
        const auto schema =
            plat::ReadFile(std::filesystem::path(VESTRO_SOURCE_DIR) / "res" / "db" / "schema.sql");
        ASSERT_TRUE(schema.has_value());
        ASSERT_TRUE(db->ExecuteScript(*schema));
        Globals::s_pConnection = db;

        auto km = std::make_unique<CKM>();
        for (int i = 1; i <= 3; ++i) {
            auto zj = std::make_unique<CZhangjie>();
            zj->m_nID = i;
            zj->m_strName = "第" + std::to_string(i) + "章";
            // A plain pointer back to the owner; it stays valid when km is moved below, because
            // the move does not relocate the object.
            zj->m_pKM = km.get();
            km->m_arrZhangjie.push_back(std::move(zj));
        }
        // Has to be taken before the move, which leaves km empty.
        Globals::s_pCurKM = km.get();
        Globals::s_arrKM.push_back(std::move(km));
        for (int i = 0; i < 7; ++i) {
            auto tm = std::make_unique<CTM>();
            tm->m_nID = 1001 + i;
            // Deals the questions out to chapters 1, 2, 3, 1, 2, 3, 1, so chapter 1 gets three and
            // the others two each.
            tm->m_nZJID = i % 3 + 1;
            tm->m_bMastered = i < 3 ? 1 : 0;  // three mastered
            Globals::s_arrTM.push_back(std::move(tm));
        }
    }
    void TearDown() override {
        // The globals go before the folder they refer to.
        test_support::ResetProgramGlobals();
        Globals::s_hMainWnd = {};
        std::filesystem::remove_all(home);
    }

    CKM& km() { return *Globals::s_pCurKM; }

    // A paper with its attempts (time, score).
    CTest& AddPaper(int id, int kind, int score,
                    const std::vector<std::pair<int, int>>& attempts = {}) {
        auto test = std::make_shared<CTest>();
        test->m_nTestID = id;
        test->m_nKind = kind;
        test->m_nScore = score;
        // Attempts stay in the order given, not sorted by time; tests use this to pass them out of
        // order.
        for (auto [time, value] : attempts) {
            auto record = std::make_unique<CTestRecord>();
            record->m_nTestID = id;
            record->m_nLastChange = time;
            record->m_nScore = value;
            test->m_arrRecord.push_back(std::move(record));
        }
        // The list shares ownership, so the returned reference holds until the paper is removed
        // from it.
        km().m_arrTest.push_back(test);
        return *test;
    }

    void Sql(const std::string& sql, std::initializer_list<plat::db::Variant> params = {}) {
        // The failed ASSERT only leaves this helper: the test is marked as failed and shows the
        // statement, but goes on.
        ASSERT_TRUE(Globals::s_pConnection->Execute(sql, params)) << sql;
    }
    void Visit(const std::string& opid, std::optional<int> zjid, const std::string& start,
               std::optional<std::string> end) {
        // An absent chapter or end is passed as an empty Variant, which is how a test writes a
        // visit that is still open.
        Sql("insert into tb_op_tm (f_opid, f_zjid, f_start, f_end) values (?, ?, ?, ?)",
            {opid, zjid ? plat::db::Variant(*zjid) : plat::db::Variant(), start,
             end ? plat::db::Variant(*end) : plat::db::Variant()});
    }
    void Exam(int id, const std::string& start, const std::string& end) {
        Sql("insert into tb_op_test (f_id, f_start, f_end) values (?, ?, ?)", {id, start, end});
    }
    void Login(const std::string& start, std::optional<std::string> end,
               const std::string& session = "vq") {
        Sql("insert into tb_op_login (f_sessionid, f_start, f_end) values (?, ?, ?)",
            {session, start, end ? plat::db::Variant(*end) : plat::db::Variant()});
    }

    std::string Page(const std::string& file) const {
        // The page is stored in GBK and converted here for comparison with the tests' own
        // literals. A file that can't be read gives an empty text instead of an error.
        return plat::text::from_gbk(plat::ReadFile(home / "resource" / file).value_or(""));
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& m : desk.message_boxes()) {
            texts.push_back(m.request.text);
        }
        return texts;
    }

    plat::ui::testing::Desktop desk;
    test_support::FakeScreenHost host;
    // Takes host when constructed, so host has to be declared before it.
    StatsScreen screen{host};
    std::filesystem::path home;
};

// Seconds of a naive date-time text pair, as the test computes them.
inline long long SecondsBetween(int y1, int mo1, int d1, int h1, int mi1, int s1, int y2, int mo2,
                                int d2, int h2, int mi2, int s2) {
    std::tm a{};
    // tm counts years from 1900 and months from 0, so 2015-02 becomes 115 and 1.
    a.tm_year = y1 - 1900;
    a.tm_mon = mo1 - 1;
    a.tm_mday = d1;
    a.tm_hour = h1;
    a.tm_min = mi1;
    a.tm_sec = s1;
    std::tm b{};
    b.tm_year = y2 - 1900;
    b.tm_mon = mo2 - 1;
    b.tm_mday = d2;
    b.tm_hour = h2;
    b.tm_min = mi2;
    b.tm_sec = s2;
    // timegm reads both times as UTC, so neither the machine's time zone nor a change to summer
    // time alters the difference. It is negative when the second time is the earlier one.
    return static_cast<long long>(timegm(&b) - timegm(&a));
}
