// The progress exchange as the running program makes it: the download starts with the main
// window, its reply is merged on the UI thread, the report goes out at exit, and a server that
// never answers does not hold the exit.

#include <chrono>

#include "app/CTM.h"
#include "app/Globals.h"
#include "app/ProgressDownload.h"
#include "tests/mainwnd/StartupFixture.h"
#include "tests/platform/net/LoopbackServer.h"

using testing_net::LoopbackServer;

namespace {

CTM* FindTM(int id) {
    for (auto& tm : Globals::s_arrTM) {
        if (tm->m_nID == id) {
            return tm.get();
        }
    }
    return nullptr;
}

}  // namespace

class ProgressExchange : public StartupFixture {
protected:
    void NameServer(int port, bool report) {
        const auto cfg = home / "cfg.ini";
        plat::WriteIniString(cfg, "Server", "ProgressHost", "127.0.0.1");
        plat::WriteIniString(cfg, "Server", "ReportHost", report ? "127.0.0.1" : "");
        plat::WriteIniString(cfg, "Server", "ReportPort", std::to_string(port));
        plat::WriteIniString(cfg, "Server", "ReceiveTimeout", "60000");
    }
};

TEST_F(ProgressExchange, TheDownloadIsMergedWhileTheWindowRunsAndTheReportSentAtExit) {
    SetUseDB("0");
    LoopbackServer server(LoopbackServer::Mode::ReplyAfterLine,
                          {"+OK<xxm:abc><tm><1001:3><1002:0></tm><test></test><fav>1003,</fav>\n"});
    NameServer(server.port(), true);
    bool merged = false;
    RunApp([&](CVestroDlg&) {
        merged = desk.pump_until(
            [] { return FindTM(1001) != nullptr && FindTM(1001)->m_nResult == 2; }, 10000);
        EXPECT_EQ(-1, FindTM(1002)->m_nResult);  // wrong ranks above none
        EXPECT_EQ(1, FindTM(1003)->m_bFavorite);
    });
    EXPECT_TRUE(merged);

    const std::vector<std::string> got = server.WaitForConnections(2);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(0u, got[0].rfind("<code:2><km:OrvixOffice>", 0));
    EXPECT_EQ(0u, got[1].rfind("<code:1><km:OrvixOffice>", 0));
    EXPECT_NE(std::string::npos, got[1].find("<tm><1001:3><1002:0></tm>"));
    EXPECT_NE(std::string::npos, got[1].find("<fav>1003,</fav>\n"));
    // The report went out, so the catalogue was freed after it.
    EXPECT_TRUE(Globals::s_arrTM.empty());
}

TEST_F(ProgressExchange, AServerThatNeverAnswersDoesNotHoldTheExit) {
    SetUseDB("0");
    LoopbackServer server(LoopbackServer::Mode::Silent);
    NameServer(server.port(), false);
    std::chrono::steady_clock::time_point closing;
    RunApp([&](CVestroDlg&) {
        const auto start = std::chrono::steady_clock::now();
        while (server.Accepted() == 0 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
            desk.pump();
        }
        EXPECT_EQ(1u, server.Accepted());
        closing = std::chrono::steady_clock::now();
    });
    // The exit stopped the download (not its time-out), long before that 60 s time-out would have.
    EXPECT_EQ(Globals::Progress().LastOutcome(), ProgressDownload::Outcome::Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(60) / 4);
    EXPECT_FALSE(Globals::MergeDownloadedProgress());
}
