/*
 * Checks a download from connecting to hand-over, against a loopback server that replies, closes
 * or stays silent. Run does the exchange on the calling thread and returns its outcome; Start does
 * it on a worker, which reports through LastOutcome and an optional ready callback. An accepted
 * reply waits in the hand-over until Take removes it, while the refused and broken replies tried
 * here leave it empty. Tests that stop a worker first wait until the server has accepted its
 * connection.
 */
#include "app/ProgressDownload.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/base/Text.h"
#include "tests/platform/net/LoopbackServer.h"

using Outcome = ProgressDownload::Outcome;
using testing_net::LoopbackServer;
using SteadyClock = std::chrono::steady_clock;

namespace {

// Settings for a server on this machine. Only the receive time-out varies between tests, because
// it decides how long a silent server is waited for.
ReportServerSettings Local(std::uint16_t port, int receive_ms = 2000) {
    ReportServerSettings s;
    s.progress_host = "127.0.0.1";
    s.port = port;
    s.timeouts.resolve_ms = 2000;
    s.timeouts.connect_ms = 2000;
    s.timeouts.send_ms = 2000;
    s.timeouts.receive_ms = receive_ms;
    return s;
}

// Measured on the steady clock, so a change of the system time cannot distort a wait.
long long MsSince(SteadyClock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - t).count();
}

// A reply of exactly `total` bytes with its LF, padded inside the xxm value.
std::string ReplyOfSize(std::size_t total) {
    // Head and tail take 8 and 43 bytes, so `total` must be at least 51; a smaller value would
    // wrap the unsigned subtraction. For 50000 the padding is 49949 bytes.
    const std::string head = "+OK<xxm:";
    const std::string tail = "><tm><1001:3></tm><test></test><fav></fav>\n";
    return head + std::string(total - head.size() - tail.size(), 'x') + tail;
}

}  // namespace

TEST(ProgressDownload, SendsTheRequestAndHandsTheCheckedReplyOver) {
    // The break falls inside the <test> tag, so the reply parses only if the received parts are
    // joined up to the LF.
    LoopbackServer server(LoopbackServer::Mode::ReplyAfterLine,
                          {"+OK<xxm:k><tm><1001:3><1002:0></tm><te",
                           "st><7:1700000000:60:90></test><fav>1003,</fav>\n"});
    ReportServerSettings settings = Local(server.port());
    settings.serial = "S-1";
    settings.xxm = "学习机";
    const std::string request = ProgressDownload::RequestLine("OrvixOffice", settings, "20150402");

    ProgressDownload download;
    EXPECT_EQ(download.Run(settings, request, nullptr), Outcome::HandedOver);
    const auto got = server.WaitForConnections(1);
    ASSERT_EQ(got.size(), 1u);
    // The identifier is UTF-8 in the settings, but the server must receive the line in GBK.
    EXPECT_EQ(got[0], plat::text::to_gbk(
                          "<code:2><km:OrvixOffice><serial:S-1><xxm:学习机><ver:20150402>\n"));

    auto reply = download.HandOver().Take();
    ASSERT_TRUE(reply.has_value());
    ASSERT_EQ(reply->questions.size(), 2u);
    EXPECT_EQ(reply->questions[0].id, 1001);
    EXPECT_EQ(reply->papers.size(), 1u);
    EXPECT_EQ(reply->favourites, (std::vector<std::int32_t>{1003}));
    EXPECT_FALSE(download.HandOver().Take().has_value());  // handed out once
}

TEST(ProgressDownload, RequestKeepsIdentifiersFromBreakingTheLine) {
    ReportServerSettings settings;
    // '<', '>', CR and LF are dropped from the values, because they would end a tag or the line
    // early. Other characters stay, so "<tm><1:3></tm>" becomes "tm1:3/tm" and can no longer pass
    // for a section.
    settings.serial = "a<b>c\r\n";
    settings.xxm = "<tm><1:3></tm>";
    EXPECT_EQ(ProgressDownload::RequestLine("OrvixOffice", settings, "1>"),
              "<code:2><km:OrvixOffice><serial:abc><xxm:tm1:3/tm><ver:1>\n");
}

TEST(ProgressDownload, RefusesAReplyOverTheSizeBound) {
    struct Case {
        std::size_t size;
        Outcome outcome;
    };
    // The bound is inclusive and counts the LF: a reply of exactly kMaxReply bytes is handed over,
    // one byte more is TooLong.
    const Case cases[] = {
        {ProgressDownload::kMaxReply, Outcome::HandedOver},
        {ProgressDownload::kMaxReply + 1, Outcome::TooLong},
        {50000, Outcome::TooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The split below calls substr(4000), which throws on a shorter string, so the sizes in
        // the table must be at least 4000.
        const std::string reply = ReplyOfSize(c.size);
        // Sent in pieces, so the bound holds across receives.
        LoopbackServer server(LoopbackServer::Mode::ReplyAfterLine,
                              {reply.substr(0, 4000), reply.substr(4000)});
        ProgressDownload download;
        EXPECT_EQ(download.Run(Local(server.port()), "<code:2>\n", nullptr), c.outcome);
        EXPECT_EQ(download.HandOver().HasReply(), c.outcome == Outcome::HandedOver);
    }
}

TEST(ProgressDownload, ChangesNothingOnARefusedOrBrokenReply) {
    struct Case {
        LoopbackServer::Mode mode;
        std::vector<std::string> pieces;
        Outcome outcome;
        // What Run should pass to the log callback: the refused line without its LF, and nothing
        // for a missing tag or a closed connection.
        std::string logged;
    };
    const Case cases[] = {
        {LoopbackServer::Mode::ReplyAfterLine, {"-ERR busy\n"}, Outcome::NotOk, "-ERR busy"},
        {LoopbackServer::Mode::ReplyAfterLine,
         {"+OK<xxm:k><tm><1:3></tm><fav></fav>\n"},
         Outcome::MissingTag,
         ""},
        // The connection closes before the LF.
        {LoopbackServer::Mode::CloseAfterLine, {}, Outcome::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        LoopbackServer server(c.mode, c.pieces);
        std::string logged;
        ProgressDownload download;
        EXPECT_EQ(download.Run(Local(server.port()), "<code:2>\n",
                               [&](const std::string& text) { logged += text; }),
                  c.outcome);
        EXPECT_EQ(logged, c.logged);
        EXPECT_FALSE(download.HandOver().HasReply());
    }
}

TEST(ProgressDownload, SkipsWithoutAHostAndGivesUpOnAnUnreachableServer) {
    ProgressDownload download;
    ReportServerSettings settings = Local(25);
    // The empty host decides the outcome, so the port given here does not matter.
    settings.progress_host.clear();
    EXPECT_EQ(download.Run(settings, "<code:2>\n", nullptr), Outcome::Skipped);

    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);  // a port where nothing listens
    // The zeroed address asks for port 0, so bind picks a free port and getsockname reads it back.
    // The socket never listens and is closed, hence a connection to that port is refused.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    EXPECT_EQ(download.Run(Local(ntohs(a.sin_port)), "<code:2>\n", nullptr), Outcome::NoConnection);
}

// The receive time-out decides the wait. A download with a one-minute time-out starts first and
// is still waiting when one with a short time-out, started after it, has ended: a client that
// waited any fixed time would end the first one first. Nothing ends a wait before its time-out.
TEST(ProgressDownload, AServerThatNeverAnswersEndsAtTheReceiveTimeOut) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    // Start returns at once, which lets this long wait run beside the short one that Run makes on
    // the test's own thread.
    ProgressDownload waiting;
    ASSERT_TRUE(waiting.Start(Local(server.port(), 60000), "<code:2>\n", nullptr, nullptr));
    const auto accepted = SteadyClock::now();
    while (server.Accepted() == 0 && MsSince(accepted) < 60000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(server.Accepted(), 1u);

    ProgressDownload download;
    const auto start = SteadyClock::now();
    EXPECT_EQ(download.Run(Local(server.port(), 300), "<code:2>\n", nullptr), Outcome::Failed);
    // The limit lies 50 ms under the 300 ms time-out, which tolerates a wait that ends slightly
    // early.
    EXPECT_GE(MsSince(start), 250);
    EXPECT_FALSE(download.HandOver().HasReply());
    EXPECT_TRUE(waiting.Running()) << "the longer time-out, started first, ended first";
    waiting.Stop();
    // Cancelled tells the stop apart from an expired time-out, which would have given Failed.
    EXPECT_EQ(waiting.LastOutcome(), Outcome::Cancelled);
}

TEST(ProgressDownload, StopEndsAWaitingWorkerAtOnce) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    ProgressDownload download;
    std::atomic<bool> ready{false};
    ASSERT_TRUE(
        download.Start(Local(server.port(), 60000), "<code:2>\n", nullptr, [&] { ready = true; }));
    // While a worker is running a second Start returns false and the first download goes on
    // undisturbed.
    EXPECT_FALSE(download.Start(Local(server.port()), "<code:2>\n", nullptr, nullptr));
    const auto wait_start = SteadyClock::now();
    while (server.Accepted() == 0 && MsSince(wait_start) < 60000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(server.Accepted(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the worker waits for the reply

    const auto stop_start = SteadyClock::now();
    // Stop returns only when the worker is over, so Running() and LastOutcome() can be checked
    // straight away.
    download.Stop();
    EXPECT_LT(MsSince(stop_start), 60000 / 4);  // long before the 60 s time-out it waited for
    EXPECT_FALSE(download.Running());
    EXPECT_EQ(download.LastOutcome(), Outcome::Cancelled);
    // A stopped download does not call the ready callback, so nobody is told to fetch a reply that
    // did not come.
    EXPECT_FALSE(ready);
    download.Stop();  // again: nothing to do
}

TEST(ProgressDownload, StartsAgainAfterAWorkerHasEnded) {
    LoopbackServer server(LoopbackServer::Mode::ReplyAfterLine,
                          {"+OK<xxm:k><tm><5:3></tm><test></test><fav></fav>\n"});
    ProgressDownload download;
    for (int run = 0; run < 2; ++run) {
        std::atomic<bool> ready{false};
        ASSERT_TRUE(
            download.Start(Local(server.port()), "<code:2>\n", nullptr, [&] { ready = true; }));
        const auto start = SteadyClock::now();
        while (!ready && MsSince(start) < 60000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(ready);
        // Taking the reply in each round proves that the second worker delivered one of its own,
        // not the first one's left over.
        EXPECT_TRUE(download.HandOver().Take().has_value());
        // Must come before the round ends: the callback refers to this round's `ready`, and the
        // next Start is refused while a worker still runs.
        download.Stop();
    }
}
