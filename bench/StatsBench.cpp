// The statistics page over a learner's database of 100,000 question visits, against the bare
// grouped query of the visits' time per chapter that the page cannot do without.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CZhangjie.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/db/Connection.h"
#include "platform/ui/testing/Desktop.h"
#include "stats/StatsScreen.h"
#include "tests/support/FakeScreenHost.h"

namespace fs = std::filesystem;

namespace {

constexpr int kVisits = 100000;
constexpr int kChapters = 20;

// The time difference is in days, as julianday counts them. The filter on 'op%' drops the visits
// that StatsData stores under an 'xx' prefix.
const char* const kGrouped =
    "select f_zjid, sum(julianday(f_end) - julianday(f_start)) as diff from tb_op_tm where "
    "f_opid like 'op%' group by f_zjid";

// A program folder with a learner's database of kVisits visits over kChapters chapters, 40
// papers with their exams, and 300 runs; the subject and 2,000 questions in memory.
class StatsData {
public:
    // Builds everything in a fixed order: folder, database, then the catalogue in the globals. A
    // failed open, schema or transaction aborts the program, since timings over a partly filled
    // database would mean nothing.
    StatsData() {
        // The process id keeps two runs at the same time out of each other's folder; a leftover
        // folder of the same name is removed first.
        folder_ = fs::temp_directory_path() / ("vestro-bench-stats-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "resource");
        Globals::s_strExePath = folder_.string();
        auto db = std::make_shared<plat::db::Connection>();
        if (!db->Open(folder_ / "data.mdb", plat::db::Connection::Mode::ReadWriteCreate)) {
            std::abort();
        }
        const auto schema = plat::ReadFile(fs::path(VESTRO_SOURCE_DIR) / "res/db/schema.sql");
        // One transaction spans all the inserts below; without it SQL would commit each of the
        // 100,000 rows on its own.
        if (!schema || !db->ExecuteScript(*schema) || !db->Execute("BEGIN")) {
            std::abort();
        }
        // Visit 125 shows the pattern: day 1 + 125 % 28 = 14 and minute 125 give a start of
        // 2015-02-14 10:05:00 and an end 30 seconds later. Its chapter is 1 + 125 % 20 = 6 and its
        // question 1126. As 125 % 7 is 6, it gets the 'xx' prefix and stays out of the grouped
        // query. 7 and 20 share no factor, so every chapter still keeps visits with 'op'.
        for (int i = 0; i < kVisits; ++i) {
            const int day = 1 + i % 28;
            const int minute = i % 600;
            char start[32];
            char end[32];
            std::snprintf(start, sizeof start, "2015-02-%02d %02d:%02d:00", day, 8 + minute / 60,
                          minute % 60);
            std::snprintf(end, sizeof end, "2015-02-%02d %02d:%02d:30", day, 8 + minute / 60,
                          minute % 60);
            (void)db->Execute(
                "insert into tb_op_tm (f_sessionid, f_opid, f_kmid, f_zjid, f_zsdid, f_id, "
                "f_start, f_end, f_result) values ('vq', ?, 7, ?, 1, ?, ?, ?, 2)",
                {std::string(i % 7 == 6 ? "xx" : "op") + start, 1 + i % kChapters, 1001 + i % 2000,
                 start, end});
        }
        // The 300 exam rows go round the papers 1 to 40, so papers 1 to 20 get eight each and the
        // others seven.
        for (int i = 0; i < 300; ++i) {
            (void)db->Execute(
                "insert into tb_op_login (f_sessionid, f_start, f_end) values ('vq', ?, ?)",
                {"2015-02-01 08:00:00", "2015-02-01 09:00:00"});
            (void)db->Execute(
                "insert into tb_op_test (f_id, f_start, f_end) values (?, ?, ?)",
                {1 + i % 40, "2015-02-01 10:00:00", "2015-02-01 10:40:00"});
        }
        if (!db->Execute("COMMIT")) {
            std::abort();
        }
        Globals::s_pConnection = db;

        auto km = std::make_unique<CKM>();
        for (int zj = 1; zj <= kChapters; ++zj) {
            auto chapter = std::make_unique<CZhangjie>();
            chapter->m_nID = zj;
            km->m_arrZhangjie.push_back(std::move(chapter));
        }
        // The ids match the f_id values 1 to 40 of the exam rows; the kinds run through 0 to 4,
        // eight papers each.
        for (int id = 1; id <= 40; ++id) {
            auto test = std::make_shared<CTest>();
            test->m_nTestID = id;
            test->m_nKind = id % 5;
            test->m_nScore = id * 2;
            km->m_arrTest.push_back(test);
        }
        // The raw pointer is taken before the move empties km; the object itself stays where it
        // is, owned by s_arrKM.
        Globals::s_pCurKM = km.get();
        Globals::s_arrKM.push_back(std::move(km));
        for (int i = 0; i < 2000; ++i) {
            auto tm = std::make_unique<CTM>();
            // Ids 1001 to 3000 are the same range the visits' f_id uses, so each visit has its
            // question in memory.
            tm->m_nID = 1001 + i;
            tm->m_bMastered = i % 3 == 0;
            Globals::s_arrTM.push_back(std::move(tm));
        }
    }
    // The connection is closed and released before the folder with its database file is deleted.
    ~StatsData() {
        Globals::s_pConnection->Close();
        Globals::s_pConnection.reset();
        Globals::FreeCatalogue();
        fs::remove_all(folder_);
    }

private:
    fs::path folder_;
};

void BM_StatisticsPage(benchmark::State& state) {
    // Locals go in reverse order, so the screen and its host are destroyed while the data's
    // globals and the desktop still exist.
    plat::ui::testing::Desktop desk;
    StatsData data;
    test_support::FakeScreenHost host;
    StatsScreen screen(host);
    for (auto _ : state) {
        if (screen.ShowStatistics() != 0) {
            state.SkipWithError("the page was not written");
            break;
        }
    }
}
BENCHMARK(BM_StatisticsPage)->Unit(benchmark::kMillisecond);

void BM_GroupedVisitQuery(benchmark::State& state) {
    StatsData data;
    for (auto _ : state) {
        plat::db::Recordset rs = Globals::s_pConnection->Query(kGrouped);
        int rows = 0;
        // Reading the field of every row makes the loop pay for fetching the whole result, as the
        // page would.
        while (rs.ok() && !rs.IsEOF()) {
            benchmark::DoNotOptimize(rs.Field("diff").AsDouble());
            ++rows;
            (void)rs.MoveNext();
        }
        // A failed query yields no rows and would look very fast; the count of 20 chapters catches
        // that.
        if (rows != kChapters) {
            state.SkipWithError("wrong row count");
            break;
        }
    }
}
BENCHMARK(BM_GroupedVisitQuery)->Unit(benchmark::kMillisecond);

}  // namespace
