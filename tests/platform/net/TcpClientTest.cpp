/*
 * Drives TcpClient over real loopback sockets against a LoopbackServer whose mode sets how the
 * peer behaves: it replies, closes or stays silent. Each test makes a call, checks its result and
 * then asks LastError for the reason, before another call can replace it. Receive gives a positive
 * count for data, 0 when the peer has closed and -1 for a time-out or a cancel. The cancel test
 * shares one CancelToken between the client and a second thread.
 */
#include "platform/net/TcpClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/net/CancelToken.h"
#include "tests/platform/net/LoopbackServer.h"

using plat::net::CancelToken;
using plat::net::NetError;
using plat::net::TcpClient;
using plat::net::TcpTimeouts;
using testing_net::LoopbackServer;
using SteadyClock = std::chrono::steady_clock;

namespace {

// A name that the system resolver refuses at once, without asking the network (empty label).
const char* const kUnresolvable = "report..invalid";

// Only the receive time-out is short, since some tests wait it out in full; the other three merely
// bound how long a broken run can take.
TcpTimeouts ShortTimeouts() {
    TcpTimeouts t;
    t.resolve_ms = 2000;
    t.connect_ms = 2000;
    t.send_ms = 2000;
    t.receive_ms = 300;
    return t;
}

// Reads until a LF arrives or a call fails.
std::string ReadLine(TcpClient& client) {
    std::string got;
    char buf[64];
    // TCP may deliver a line in several parts, so this goes on until the last byte is a LF: after
    // "+OK hel" it reads again and gets "lo\n". A LF with more text behind it in the same read
    // would not end the loop.
    while (got.empty() || got.back() != '\n') {
        const auto n = client.Receive(buf);
        // Both the peer's close (0) and a failure (-1) end the loop; the caller gets whatever came
        // before.
        if (n <= 0) {
            break;
        }
        got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
}

// A port on 127.0.0.1 where nothing listens.
std::uint16_t ClosedPort() {
    // Port 0, left by the zeroed address, asks the kernel for a free port, and getsockname tells
    // which one it gave. The socket never listens and is closed again, so a connection to that
    // port is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Uses the steady clock, so a change of the system time cannot bend a measurement. Part
// milliseconds are cut off, so 299.9 ms gives 299.
long long MsSince(SteadyClock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - t).count();
}

}  // namespace

TEST(TcpClient, ExchangesALineWithTheServerByAddressNameOrFallback) {
    struct Case {
        const char* host;
        const char* fallback;
    };
    // The last case can succeed only through the fallback, since its host name does not resolve.
    const Case cases[] = {
        {"127.0.0.1", ""},
        {"localhost", ""},
        {kUnresolvable, "127.0.0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        // The reply comes in two pieces: the client reads until the LF.
        LoopbackServer server(LoopbackServer::Mode::ReplyAfterLine, {"+OK hel", "lo\n"});
        TcpClient client(ShortTimeouts());
        ASSERT_TRUE(client.Connect(c.host, server.port(), c.fallback));
        ASSERT_TRUE(client.SendAll("ping\n"));
        EXPECT_EQ(ReadLine(client), "+OK hello\n");
        // In this mode the server reads on after its reply and records a connection only when it
        // ends. Without this close, the wait below would run its full 10 s and return nothing.
        client.Close();
        const auto got = server.WaitForConnections(1);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], "ping\n");
    }
}

TEST(TcpClient, ConnectFailsWithoutAnAddressOrAListener) {
    TcpClient client(ShortTimeouts());
    // The port does not matter here: with no address found, there is nothing to connect to.
    EXPECT_FALSE(client.Connect(kUnresolvable, 25));
    EXPECT_EQ(client.LastError(), NetError::Resolve);
    // A fallback that is not an address does not help, and the error is still that of the name.
    EXPECT_FALSE(client.Connect(kUnresolvable, 25, "not-an-address"));
    EXPECT_EQ(client.LastError(), NetError::Resolve);
    EXPECT_FALSE(client.Connect("", 25));
    EXPECT_FALSE(client.IsConnected());

    // The address is good but has no listener, so the error changes from Resolve to Refused.
    EXPECT_FALSE(client.Connect("127.0.0.1", ClosedPort()));
    EXPECT_EQ(client.LastError(), NetError::Refused);
    // After the failed connects there is no connection to send on, and LastError now tells of this
    // call instead of the refused one.
    EXPECT_FALSE(client.SendAll("x"));
    EXPECT_EQ(client.LastError(), NetError::NotConnected);
}

TEST(TcpClient, ReceiveFromAServerThatNeverAnswersEndsAtTheTimeOut) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    TcpClient client(ShortTimeouts());
    ASSERT_TRUE(client.Connect("127.0.0.1", server.port()));
    ASSERT_TRUE(client.SendAll("hello?\n"));
    char buf[16];
    auto start = SteadyClock::now();
    EXPECT_EQ(client.Receive(buf), -1);
    EXPECT_EQ(client.LastError(), NetError::Timeout);
    const auto configured = MsSince(start);
    // The bound sits 50 ms under the configured 300 ms to leave room for rounding and timer slack.
    EXPECT_GE(configured, 250);
    // An explicit wait replaces the configured one: a wait four times as long takes longer (on a
    // busy machine both take longer; the configured one still ends first).
    start = SteadyClock::now();
    // Waits 4 x 300 = 1200 ms. That it ends in Timeout again also shows that the first time-out
    // did not close the connection.
    EXPECT_EQ(client.Receive(buf, 4 * ShortTimeouts().receive_ms), -1);
    EXPECT_EQ(client.LastError(), NetError::Timeout);
    EXPECT_LT(configured, MsSince(start));
    // A wait of 0 is accepted too, and with nothing to read it counts as a time-out.
    EXPECT_EQ(client.Receive(buf, 0), -1);
    EXPECT_EQ(client.LastError(), NetError::Timeout);
}

TEST(TcpClient, ReceiveSeesThePeerClose) {
    LoopbackServer server(LoopbackServer::Mode::CloseAfterLine);
    TcpClient client(ShortTimeouts());
    ASSERT_TRUE(client.Connect("127.0.0.1", server.port()));
    // The LF makes the server close. It has read the whole line by then, so the client sees an
    // orderly end of the stream: 0, with Closed as the reason, and not -1.
    ASSERT_TRUE(client.SendAll("bye\n"));
    char buf[16];
    EXPECT_EQ(client.Receive(buf), 0);
    EXPECT_EQ(client.LastError(), NetError::Closed);
}

TEST(TcpClient, CancelEndsABlockedReceiveAtOnceAndRefusesNewConnections) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    CancelToken cancel;
    TcpTimeouts timeouts = ShortTimeouts();
    // A minute is far longer than the test should take, so a Receive that ends early can only owe
    // it to the cancel.
    timeouts.receive_ms = 60000;
    // The client is given the token's address, so the token is declared first and destroyed after
    // the client.
    TcpClient client(timeouts, &cancel);
    ASSERT_TRUE(client.Connect("127.0.0.1", server.port()));

    std::thread canceller([&] {
        // Gives the main thread time to be blocked in Receive before the cancel comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel.Cancel();
    });
    char buf[16];
    const auto start = SteadyClock::now();
    EXPECT_EQ(client.Receive(buf), -1);
    // The cancel ended it, long before the time-out it waited for.
    EXPECT_EQ(client.LastError(), NetError::Cancelled);
    // The limit is 60000 / 4 = 15000 ms, loose enough for a busy machine yet far from the
    // time-out.
    EXPECT_LT(MsSince(start), timeouts.receive_ms / 4);
    canceller.join();

    EXPECT_TRUE(cancel.IsCancelled());
    // The token stays cancelled until Reset, so a connect fails although the server is there.
    EXPECT_FALSE(client.Connect("127.0.0.1", server.port()));
    EXPECT_EQ(client.LastError(), NetError::Cancelled);
    cancel.Reset();
    EXPECT_FALSE(cancel.IsCancelled());
    // The same client works again after the reset. The kernel completes the connection from the
    // listen queue, so it does not matter whether the server is done with the first one.
    EXPECT_TRUE(client.Connect("127.0.0.1", server.port()));
}
