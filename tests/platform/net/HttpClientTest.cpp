/*
 * Runs HttpClient against a real httplib server in the same process and checks the error, status,
 * body and headers it reports. The fixture gives each test a server of its own, whose routes each
 * provoke one outcome: a plain reply, an error status, a redirect, too much data, a cut-off body,
 * a slow or a silent peer. Handlers run on the server's threads and leave what they saw in fixture
 * members, which a test reads once its call has returned. The two tests at the end need no server:
 * one covers requests refused before they are sent, the other a connection that cannot be made.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/Text.h"

namespace {

using namespace std::chrono_literals;
using plat::net::HttpClient;
using plat::net::HttpError;
using plat::net::HttpLimits;

// An HTTP server on 127.0.0.1 and an ephemeral port, run on a thread of its own.
class TestServer {
public:
    TestServer() {
        // The port is bound before the thread starts, so host() gives the real port as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~TestServer() {
        // Set before the stop and the join, because the join waits for handlers still at work. The
        // slow routes poll this flag; without it /silent could hold up the end of a test for up to
        // 2 s.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    httplib::Server& operator*() { return server_; }
    httplib::Server* operator->() { return &server_; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    bool stopping() const { return stopping_; }

private:
    httplib::Server server_;
    int port_ = 0;
    // Written by the thread that destroys the server and read by handlers on the server's threads,
    // hence atomic.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// Sends `total` bytes of 'x' a byte at a time with `pause` between them; `sent` counts them.
void Trickle(httplib::Response& res, const TestServer& server, std::size_t total,
             std::chrono::milliseconds pause, std::atomic<std::size_t>& sent) {
    // httplib announces `total` as the Content-Length and calls the provider again and again, with
    // the offset moved on, until that many bytes are out. The provider runs after the route's
    // handler has returned, so what it captures by reference must outlive the handler.
    res.set_content_provider(
        total, "application/octet-stream",
        [&server, &sent, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            // Returning false makes httplib give up the reply, so a server being stopped does not
            // play out the rest of the trickle.
            if (server.stopping())
                return false;
            std::this_thread::sleep_for(pause);
            sink.write("x", 1);
            // The offset counts the bytes sent before this call: at offset 0 the first byte has
            // just gone, which makes 1.
            sent = offset + 1;
            return true;
        });
}

// Registers the routes anew for each test. The limits from Limits() and the sizes and delays of
// the routes are chosen together, so a change to one can turn a test's expected error into
// another.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_->Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "a=1");
            res.set_content("hello", "text/plain");
        });
        server_->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no", "text/plain");
        });
        server_->Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/ok");
        });
        // The 2000 bytes are twice the default cap of 1000, and set_content announces them in
        // Content-Length, so the excess is known before the body is read.
        server_->Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2000, 'b'), "application/octet-stream");
        });
        // A chunked reply announces no length. The four pieces of 500 bytes make 2000, and the
        // client can find that this passes the cap of 1000 only by counting as it reads.
        server_->Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](std::size_t, httplib::DataSink& sink) {
                                                 const std::string piece(500, 'c');
                                                 for (int i = 0; i < 4; ++i) {
                                                     sink.write(piece.data(), piece.size());
                                                 }
                                                 // Sends the closing chunk, so the reply is well
                                                 // formed and its size is the one thing wrong with
                                                 // it.
                                                 sink.done();
                                                 return true;
                                             });
        });
        server_->Get("/short", [](const httplib::Request&, httplib::Response& res) {
            // Announces 100 bytes, sends 10 and ends the connection.
            res.set_content_provider(100, "application/octet-stream",
                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // The second call comes with offset 10. Refusing it ends
                                         // the reply with 90 of the announced bytes unsent.
                                         if (offset > 0)
                                             return false;
                                         sink.write("0123456789", 10);
                                         return true;
                                     });
        });
        // The 50 ms between bytes is far below the read time-out of 1000 ms, so that limit does
        // not end this reply; the total time or a cancel has to.
        server_->Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            Trickle(res, server_, kTrickleBytes, 50ms, trickled_);
        });
        server_->Get("/silent", [this](const httplib::Request&, httplib::Response&) {
            // Holds the reply back for about 100 x 20 ms = 2 s, longer than the client's read
            // time-out of 1 s, and looks at the flag between the short sleeps.
            for (int i = 0; i < 100 && !server_.stopping(); ++i)
                std::this_thread::sleep_for(20ms);
        });
        // The three strings are filled before the reply goes out, so a test may read them after
        // Post has returned with that reply.
        server_->Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            posted_ = req.body;
            posted_type_ = req.get_header_value("Content-Type");
            posted_cookie_ = req.get_header_value("Cookie");
            res.set_content("0", "text/plain");
        });
    }

    // The defaults let "hello" through and stop the 2000-byte replies. The total of 5 s is well
    // above the read time-out of 1 s, so a silent server meets the read limit first.
    HttpLimits Limits(int total_ms = 5000, std::uint64_t max_bytes = 1000) {
        HttpLimits limits;
        limits.connect_ms = 2000;
        limits.read_ms = 1000;
        limits.total_ms = total_ms;
        limits.max_bytes = max_bytes;
        return limits;
    }

    static constexpr std::size_t kTrickleBytes = 200;  // 10 s of /trickle
    TestServer server_;
    std::string posted_, posted_type_, posted_cookie_;
    std::atomic<std::size_t> trickled_{0};  // the bytes /trickle has sent
};

// A failure still reports the status the server sent, but no body: the "no" of the 404 and the ten
// bytes of /short are both withheld from the caller.
TEST_F(HttpClientTest, AWhole200ReplyIsTheOnlySuccess) {
    struct Case {
        const char* target;
        HttpError error;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {"/ok", HttpError::None, 200, "hello"},     {"/missing", HttpError::Status, 404, ""},
        {"/moved", HttpError::Status, 302, ""},      // never followed
        {"/big", HttpError::TooLarge, 200, ""},      // announced past the cap
        {"/chunked", HttpError::TooLarge, 200, ""},  // read past the cap
        {"/short", HttpError::Truncated, 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        HttpClient client(server_.host(), Limits());
        const auto result = client.Get(c.target);
        EXPECT_EQ(result.error, c.error)
            << plat::net::ToString(result.error) << " " << result.detail;
        EXPECT_EQ(result.reply.status, c.status);
        EXPECT_EQ(result.reply.body, c.body);
    }
}

TEST_F(HttpClientTest, ReadsTheRepliesHeaders) {
    HttpClient client(server_.host(), Limits());
    const auto result = client.Get("/ok");
    ASSERT_TRUE(result.ok());
    // The server sent the name as Set-Cookie; the lower-case and upper-case lookups show that
    // letter case does not matter. A header that is absent reads as an empty string.
    EXPECT_EQ(result.reply.Header("set-cookie"), "a=1");
    EXPECT_EQ(result.reply.Headers("SET-COOKIE").size(), 1u);
    EXPECT_EQ(result.reply.Header("X-None"), "");
}

TEST_F(HttpClientTest, PostsTheBodyAndHeadersAsGiven) {
    HttpClient client(server_.host(), Limits());
    // The value holds the characters that would break a form if sent raw: & and = separate fields,
    // + and % have meanings of their own, and a line break and a multi-byte character follow.
    const std::string body = "fkinfo=" + plat::text::percent_encode("A&B=C 100%+1\r\n中");
    const auto result =
        client.Post("/form", body, "application/x-www-form-urlencoded", {{"Cookie", "s=2"}});
    ASSERT_TRUE(result.ok()) << result.detail;
    EXPECT_EQ(result.reply.body, "0");
    // The body arrives with its escapes untouched. A space is %20 and not +, a real + is %2B, and
    // the last character is its three UTF-8 bytes. A second encoding by the client would show up
    // as %25 before each escape.
    EXPECT_EQ(posted_, "fkinfo=A%26B%3DC%20100%25%2B1%0D%0A%E4%B8%AD");
    EXPECT_EQ(posted_type_, "application/x-www-form-urlencoded");
    EXPECT_EQ(posted_cookie_, "s=2");
    // Skips the 7 characters of "fkinfo=" and decodes the rest with httplib's decoder, a check
    // independent of percent_encode. The false keeps + from being read as a space.
    EXPECT_EQ(httplib::detail::decode_url(posted_.substr(7), false), "A&B=C 100%+1\r\n中");
}

TEST_F(HttpClientTest, TimeOutsEndSlowAndSilentServers) {
    {
        // Bytes keep coming, each within the read time-out, but the whole takes too long.
        // The client gives up with most of the trickle still to come (the trickle is the clock:
        // on a busy machine it slows too).
        HttpClient client(server_.host(), Limits(600));
        // In 600 ms at 50 ms a byte about 12 bytes can arrive, far below the 100 allowed by the
        // next check.
        EXPECT_EQ(client.Get("/trickle").error, HttpError::Timeout);
        EXPECT_LT(trickled_.load(), kTrickleBytes / 2);
    }
    {
        HttpClient client(server_.host(), Limits());
        EXPECT_EQ(client.Get("/silent").error, HttpError::Timeout);
    }
}

TEST_F(HttpClientTest, CancelEndsTheExchangeAtOnceAndEveryLaterOne) {
    // A total of 20 s outlasts the 10 s trickle and the cap is far above its 200 bytes, so neither
    // limit can end this exchange before the cancel does.
    HttpClient client(server_.host(), Limits(20000, 100000));
    std::thread canceller([&] {
        std::this_thread::sleep_for(300ms);
        client.Cancel();
    });
    const auto result = client.Get("/trickle");
    // The thread uses `client` by reference, so it is joined before the client is used again or
    // destroyed.
    canceller.join();
    // The cancel ended the exchange with most of the trickle still to come.
    EXPECT_EQ(result.error, HttpError::Cancelled);
    EXPECT_LT(trickled_.load(), kTrickleBytes / 2);
    // The cancel sticks to the client: /ok, which succeeds for a fresh client, is refused here
    // too.
    EXPECT_EQ(client.Get("/ok").error, HttpError::Cancelled);
}

TEST_F(HttpClientTest, AFileIsLeftOnlyForAWholeReply) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "http_client_files";
    std::filesystem::create_directories(folder);
    const auto file = folder / "download.bin";
    HttpClient client(server_.host(), Limits());

    // Leaves a complete file at the path, so the first failing download below also shows that an
    // older file does not survive a failure.
    ASSERT_TRUE(client.GetToFile("/ok", file).ok());
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "hello");

    for (const char* target : {"/short", "/chunked", "/missing"}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(client.GetToFile(target, file).ok());
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // The folders "no/such" do not exist, so the file cannot be opened; this is reported as File,
    // apart from any network error.
    EXPECT_EQ(client.GetToFile("/ok", folder / "no" / "such" / "x").error, HttpError::File);
    std::filesystem::remove_all(folder);
}

TEST(HttpClientRequest, RefusesWhatCannotBeSentAsGiven) {
    // In turn: empty, a space, port 0, a port above 65535, no digits after the colon, a letter in
    // the port, a leading hyphen, a path, and two ports.
    for (const char* host : {"", "a b", "h:0", "h:70000", "h:", "h:8x", "-h", "a/b", "h:80:1"}) {
        SCOPED_TRACE(host);
        EXPECT_FALSE(HttpClient::IsValidHost(host));
        // Constructing a client with a bad host does not fail; the refusal comes with the first
        // request.
        EXPECT_EQ(HttpClient(host).Get("/").error, HttpError::BadRequest);
    }
    for (const char* host : {"localhost", "update.example.com:8080", "127.0.0.1:1"}) {
        EXPECT_TRUE(HttpClient::IsValidHost(host)) << host;
    }
    // Nothing listens at this address, so BadRequest rather than Connect shows that the requests
    // below are refused before a connection is tried.
    HttpClient client("127.0.0.1:1");
    EXPECT_EQ(client.Get("no-slash").error, HttpError::BadRequest);
    // A line break in the target, or in a header value as below, would end its line early and let
    // the rest pass as a header of its own.
    EXPECT_EQ(client.Get("/a\r\nX: y").error, HttpError::BadRequest);
    EXPECT_EQ(client.Get("/", {{"X", "a\r\nInjected: 1"}}).error, HttpError::BadRequest);
}

TEST(HttpClientRequest, AClosedPortCannotConnect) {
    // Port 1 on the loopback address has no listener here.
    HttpLimits limits;
    limits.connect_ms = 2000;
    // The same host passes IsValidHost above, so the failure comes from connecting and not from
    // the check of the request.
    EXPECT_EQ(HttpClient("127.0.0.1:1", limits).Get("/").error, HttpError::Connect);
}

}  // namespace
