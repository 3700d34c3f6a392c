/*
 * Checks the text of the usage report and its sending over a loopback connection. BuildUsageReport
 * returns pieces that form one line when joined: a head with the identifiers and the time of use,
 * then question results, papers and favourites, and a final LF. The tests compare the joined text
 * where the content counts and single pieces where the split does. SendUsageReport then takes
 * those pieces and tells whether it connected, without needing an answer.
 */
#include "app/UsageReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "app/CKM.h"
#include "app/CTM.h"
#include "platform/base/Text.h"
#include "platform/base/TimeFormat.h"
#include "tests/platform/net/LoopbackServer.h"

using testing_net::LoopbackServer;

namespace {

constexpr std::int64_t kStart = 1700000000;

UsageReportInput Input() {
    UsageReportInput in;
    in.subject_key = "OrvixOffice";
    in.start = kStart;
    // An hour, two minutes and five seconds of use, which the head must show as <len:3725>.
    in.end = kStart + 3725;
    in.data_version = 20150402;
    return in;
}

ReportServerSettings Identity() {
    ReportServerSettings s;
    s.serial = "S1";
    s.xxm = "X2";
    s.disk = "D3";
    return s;
}

// The start is written in local time, so the expected text uses the same formatter and holds in
// whatever time zone the test runs.
std::string FirstPiece() {
    return "<code:1><km:OrvixOffice><serial:S1><xxm:X2><disk:D3><start:" +
           plat::timefmt::LocalDateTime(kStart) + "><len:3725><ver:20150402>";
}

std::string Joined(const std::vector<std::string>& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), std::string());
}

struct Records {
    std::vector<std::unique_ptr<CTM>> questions;
    std::vector<std::unique_ptr<CKM>> subjects;

    CTM& Question(int id, int result, int favourite = 0) {
        questions.push_back(std::make_unique<CTM>());
        questions.back()->m_nID = id;
        questions.back()->m_nResult = result;
        questions.back()->m_bFavorite = favourite;
        return *questions.back();
    }
    void Paper(std::size_t subject, int id, std::int64_t last_change, int used, int score) {
        // Creates the subjects up to the requested index, so a test can name subject 1 without
        // preparing it.
        while (subjects.size() <= subject) {
            subjects.push_back(std::make_unique<CKM>());
        }
        auto test = std::make_shared<CTest>();
        test->m_nTestID = id;
        test->m_tLastChange = last_change;
        test->m_nTimeUsed = used;
        test->m_nScore = score;
        subjects[subject]->m_arrTest.push_back(test);
    }
};

}  // namespace

TEST(UsageReport, WithNothingToReportHoldsTheHeadAndAnEmptyFavouriteList) {
    Records rec;
    rec.Question(1001, TMRESULT_NONE);
    rec.Paper(0, 1, 0, -1, -1);
    const auto pieces = BuildUsageReport(Input(), Identity(), rec.questions, rec.subjects);
    // Without a result or a paper taken, the <tm> and <test> sections are missing altogether, but
    // the <fav> pair is written even when empty.
    EXPECT_EQ(pieces, (std::vector<std::string>{FirstPiece(), "<fav>", "</fav>", "\n"}));
}

TEST(UsageReport, ReportsResultsPapersAndFavouritesInCatalogueOrder) {
    Records rec;
    rec.Question(1001, TMRESULT_RIGHT);
    rec.Question(1002, TMRESULT_NONE, 1);
    rec.Question(1003, TMRESULT_WRONG);
    rec.Question(1004, TMRESULT_PARTIAL, 1);
    rec.Paper(0, 1, 1700000100, 600, 85);
    rec.Paper(0, 2, 0, -1, -1);              // never taken
    rec.Paper(0, 3, -20, 10, 10);            // no valid time
    rec.Paper(1, 9, 0x100000005LL, 30, 40);  // the server keeps the low 32 bits
    const auto pieces = BuildUsageReport(Input(), Identity(), rec.questions, rec.subjects);
    // Right, wrong and partial become 3, 0 and 2, and a question without a result is skipped.
    // Papers of both subjects share one <test> section. The time 0x100000005 is cut to its low 32
    // bits, which leaves 5.
    EXPECT_EQ(Joined(pieces), FirstPiece() +
                                  "<tm><1001:3><1003:0><1004:2></tm>"
                                  "<test><1:1700000100:600:85><9:5:30:40></test>"
                                  "<fav>1002,1004,</fav>\n");
    // Tags and items are separate pieces, with the head as piece 0.
    EXPECT_EQ(pieces[1], "<tm>");
    EXPECT_EQ(pieces[2], "<1001:3>");
}

TEST(UsageReport, KeepsEachPieceWithinItsBoundWithoutCuttingACharacter) {
    ReportServerSettings id = Identity();
    id.serial = std::string(3000, 'a') + "<>";
    // Two bytes per character in GBK, so a cut in this value can fall in the middle of a
    // character. Giving up that half character costs one byte, which is why the size may be one
    // below the bound.
    id.xxm = "学习机学习机学习机学习机学习机学习机学习机学习机学习机学习机";
    const auto pieces = BuildUsageReport(Input(), id, {}, {});
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces[0].size(), kMaxUsageReportPiece);
    EXPECT_GE(pieces[0].size(), kMaxUsageReportPiece - 1);
    // The '<' and '>' of the serial were dropped: only the tags remain.
    EXPECT_EQ(std::count(pieces[0].begin(), pieces[0].end(), '<'), 4);
    // One fewer than the '<': code, km and serial are closed, while the cut lies inside the xxm
    // value.
    EXPECT_EQ(std::count(pieces[0].begin(), pieces[0].end(), '>'), 3);
    // Half a character at the end would make the conversion throw.
    EXPECT_NO_THROW(plat::text::from_gbk(pieces[0]));
}

TEST(UsageReport, SendsTheExactBytesAndReportsWhetherItConnected) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    Records rec;
    rec.Question(1001, TMRESULT_RIGHT, 1);
    ReportServerSettings settings = Identity();
    settings.report_host = "127.0.0.1";
    settings.port = server.port();
    const auto pieces = BuildUsageReport(Input(), settings, rec.questions, rec.subjects);
    // The silent server sends nothing back, so true here means that the connection was made.
    EXPECT_TRUE(SendUsageReport(settings, pieces));
    const auto got = server.WaitForConnections(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], FirstPiece() + "<tm><1001:3></tm><fav>1001,</fav>\n");

    settings.report_host.clear();
    EXPECT_FALSE(SendUsageReport(settings, pieces));
    // Still the one connection from before: with an empty host none is opened.
    EXPECT_EQ(server.Accepted(), 1u);
}
