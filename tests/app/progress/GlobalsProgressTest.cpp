/*
 * Runs the progress exchange through the Globals entry points against a loopback server: the
 * download on a worker thread, the merge that the caller asks for afterwards, and the usage
 * report. The exchange tests write a cfg.ini into a temporary program folder, and the calls take
 * host, port and identifiers from it. Globals is static state shared by the whole process, so the
 * fixture fills it before a test and empties it afterwards. A download is started, awaited through
 * its ready callback and then merged; at shut-down it is stopped before the report goes out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"
#include "app/ProgressDownload.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Clock.h"
#include "platform/base/TimeFormat.h"
#include "tests/platform/net/LoopbackServer.h"

using testing_net::LoopbackServer;

namespace {

// A program folder whose cfg.ini names the report server; the catalogue holds two questions and
// one paper.
class GlobalsProgress : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so test processes running side by
    // side do not share a folder.
    void SetUp() override {
        home = std::filesystem::temp_directory_path() /
               ("progress-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "resource");
        Globals::s_strExePath = home.string();
        Globals::FreeCatalogue();
        for (int id : {1001, 1002}) {
            Globals::s_arrTM.push_back(std::make_unique<CTM>());
            Globals::s_arrTM.back()->m_nID = id;
        }
        Globals::s_arrKM.push_back(std::make_unique<CKM>());
        // A plain pointer into s_arrKM: it is valid only while that entry lives.
        Globals::s_pCurKM = Globals::s_arrKM.back().get();
        auto paper = std::make_shared<CTest>();
        paper->m_nTestID = 7;
        Globals::s_pCurKM->m_arrTest.push_back(paper);
        Globals::SetClock(&clock);
    }
    void TearDown() override {
        // The worker is stopped first, so that no reply can arrive after the hand-over has been
        // emptied. Take() then discards a reply that a test left unmerged, which a later test
        // would otherwise merge.
        Globals::StopProgressDownload();
        Globals::Progress().HandOver().Take();
        // The clock is a member of the fixture, so Globals must let go of its address before the
        // fixture is destroyed.
        Globals::SetClock(nullptr);
        Globals::FreeCatalogue();
        Globals::s_strExePath.clear();
        std::filesystem::remove_all(home);
    }

    void WriteCfg(const std::string& server) {
        ASSERT_TRUE(plat::ReplaceFile(home / "cfg.ini", "[Server]\r\n" + server));
    }

    std::filesystem::path home;
    // Stands 3600 s after the 1700000000 that the usage test sets as its start, hence the
    // <len:3600> expected there.
    plat::ManualClock clock{1700003600};
};

}  // namespace

TEST_F(GlobalsProgress, DownloadsOnAWorkerAndMergesWhenTheUiThreadAsks) {
    LoopbackServer server(LoopbackServer::Mode::ReplyAfterLine,
                          {"+OK<xxm:k><tm><1001:3></tm><test><7:1700000000:60:90></test>"
                           "<fav>1002,</fav>\n"});
    // The download connects to ReportPort too, although its host comes from ProgressHost.
    WriteCfg("ProgressHost=localhost\r\nReportPort=" + std::to_string(server.port()) +
             "\r\nSerial=SN\r\nXxm=XM\r\n");
    // Atomic, because another thread sets it while this one polls.
    std::atomic<bool> ready{false};
    ASSERT_TRUE(Globals::StartProgressDownload([&] { ready = true; }));
    const auto start = std::chrono::steady_clock::now();
    while (!ready && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(ready);
    EXPECT_EQ(Globals::s_arrTM[0]->m_nResult, TMRESULT_NONE);  // nothing merged on the worker

    EXPECT_TRUE(Globals::MergeDownloadedProgress());
    EXPECT_EQ(Globals::s_arrTM[0]->m_nResult, TMRESULT_RIGHT);
    EXPECT_EQ(Globals::s_arrTM[1]->m_bFavorite, 1);
    EXPECT_EQ(Globals::s_pCurKM->m_arrTest[0]->m_nScore, 90);
    // The first merge took the reply out of the hand-over, so a second call finds nothing and
    // returns false.
    EXPECT_FALSE(Globals::MergeDownloadedProgress());

    const auto got = server.WaitForConnections(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "<code:2><km:OrvixOffice><serial:SN><xxm:XM><ver:" +
                          std::to_string(Globals::s_nDataVersion) + ">\n");
}

TEST_F(GlobalsProgress, UsageReportMeasuresTheUseAndSendsTheRecords) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    WriteCfg("ReportHost=127.0.0.1\r\nReportPort=" + std::to_string(server.port()) +
             "\r\nSerial=SN\r\nXxm=XM\r\nDisk=DK\r\n");
    // Partial is reported as code 2. Question 1001 has no result and therefore does not appear in
    // <tm>.
    Globals::s_arrTM[1]->m_nResult = TMRESULT_PARTIAL;
    Globals::s_tmUsageStart = 1700000000;
    EXPECT_TRUE(Globals::SendUsageReport());
    EXPECT_EQ(Globals::s_tmUsageEnd, 1700003600);
    const auto got = server.WaitForConnections(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "<code:1><km:OrvixOffice><serial:SN><xxm:XM><disk:DK><start:" +
                          plat::timefmt::LocalDateTime(1700000000) +
                          "><len:3600><ver:" + std::to_string(Globals::s_nDataVersion) +
                          "><tm><1002:2></tm><fav></fav>\n");
}

TEST_F(GlobalsProgress, EmptyHostsSkipBothExchangesQuietly) {
    // An empty host switches an exchange off: the download ends as Skipped, not as a failure, and
    // the report returns false.
    WriteCfg("ReportHost=\r\nReportAddress=\r\nProgressHost=\r\n");
    EXPECT_FALSE(Globals::DownloadProgress());
    EXPECT_EQ(Globals::Progress().LastOutcome(), ProgressDownload::Outcome::Skipped);
    EXPECT_FALSE(Globals::SendUsageReport());
}

TEST_F(GlobalsProgress, ShutDownIsNotHeldByAServerThatNeverAnswers) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    WriteCfg("ProgressHost=127.0.0.1\r\nReportHost=127.0.0.1\r\nReportPort=" +
             std::to_string(server.port()) + "\r\nReceiveTimeout=60000\r\n");
    ASSERT_TRUE(Globals::StartProgressDownload(nullptr));
    const auto wait_start = std::chrono::steady_clock::now();
    // The stop must meet a download that is already connected, otherwise the test would not show
    // that a waiting receive is interrupted.
    while (server.Accepted() == 0 &&
           std::chrono::steady_clock::now() - wait_start < std::chrono::seconds(60)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(server.Accepted(), 1u);

    // The shut-down order: stop the download, then the report (which reads no reply).
    const auto start = std::chrono::steady_clock::now();
    Globals::StopProgressDownload();
    EXPECT_TRUE(Globals::SendUsageReport());
    // The stop ended the download (not its time-out), long before that 60 s time-out would have.
    EXPECT_EQ(Globals::Progress().LastOutcome(), ProgressDownload::Outcome::Cancelled);
    // A quarter of the time-out is 15 s, so a stop that merely waited for the receive to expire
    // would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60) / 4);
    EXPECT_FALSE(Globals::MergeDownloadedProgress());
}
