#include "platform/web/ConnectionFront.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "RawHttp.h"
#include "platform/web/FrontedServer.h"

namespace plat::web {
namespace {

using namespace std::chrono_literals;

// A server with the front's rules made small, so that its bounds show quickly. Nothing here is
// held to a time: each test waits for what the front does, with a patience far beyond it.
class ConnectionFrontTest : public ::testing::Test {
protected:
    void Serve(FrontRules rules) {
        server_ = std::make_unique<FrontedServer>(std::move(rules));
        server_->Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        ASSERT_TRUE(server_->front().Start());
        port_ = server_->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    void TearDown() override {
        if (server_) {
            server_->stop();
            thread_.join();
            server_->front().Stop();
        }
    }

    static constexpr int kPatience = 60;  // s: a socket's reads and writes, and a whole test

    std::unique_ptr<FrontedServer> server_;
    std::thread thread_;
    int port_ = 0;
};

// A head that trickles in, a byte at a time well within any time-out of a read, is closed once
// its one deadline has passed: the bytes go on coming until the front closes the connection.
TEST_F(ConnectionFrontTest, AHeadMustComeWholeWithinOneDeadlineHoweverItTrickles) {
    FrontRules rules;
    rules.head_time = 400ms;
    rules.workers = 2;
    Serve(std::move(rules));
    int fd = testing::Connect(port_);
    ASSERT_GE(fd, 0);
    testing::SetPatience(fd, kPatience);
    // A header that never ends, as long as the test would wait for the front.
    const std::string head = "GET / HTTP/1.1\r\nHost: x\r\nX-Slow: ";
    ASSERT_EQ(::send(fd, head.data(), head.size(), MSG_NOSIGNAL), ssize_t(head.size()));
    bool closed = false;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(kPatience);
    while (!closed && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(25ms);
        closed = ::send(fd, "a", 1, MSG_NOSIGNAL) != 1;
    }
    closed = closed || testing::ClosedByServer(fd);
    ::close(fd);
    EXPECT_TRUE(closed) << "the trickling head was never closed";
    // Meanwhile and afterwards, a whole request is answered.
    EXPECT_NE(testing::Exchange(port_, "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                  .find("hello"),
              std::string::npos);
}

// Past its bound of strangers (connected, nothing admitted yet) and of idle connections (served,
// waiting for their next request), the front closes the oldest of the kind. The deadlines are
// far off, so only the bounds close anything; one worker gives the served connections back in
// the order they were served.
TEST_F(ConnectionFrontTest, KeepsOnlyTheNewestStrangersAndIdleConnections) {
    FrontRules rules;
    rules.head_time = std::chrono::seconds(kPatience);
    rules.idle_time = std::chrono::seconds(kPatience);
    rules.max_strangers = 4;
    rules.max_idle = 2;
    rules.workers = 1;
    Serve(std::move(rules));
    // Served, and kept alive after it: idle connections.
    std::vector<int> idle;
    for (int i = 0; i < 4; ++i) {
        int fd = testing::Connect(port_);
        testing::SetPatience(fd, kPatience);
        const std::string get = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
        ASSERT_EQ(::send(fd, get.data(), get.size(), MSG_NOSIGNAL), ssize_t(get.size()));
        std::string response;
        char buf[512];
        while (response.find("hello") == std::string::npos) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            ASSERT_GT(n, 0) << "idle " << i;
            response.append(buf, static_cast<std::size_t>(n));
        }
        idle.push_back(fd);
        std::this_thread::sleep_for(5ms);
    }
    // Connected, and nothing sent yet: strangers.
    std::vector<int> strangers;
    for (int i = 0; i < 8; ++i) {
        strangers.push_back(testing::Connect(port_));
        testing::SetPatience(strangers.back(), kPatience);
        std::this_thread::sleep_for(5ms);  // an order the front can tell
    }
    // The front closes the oldest as the newer come: once the last of the oldest is closed, it
    // has taken every connection.
    EXPECT_TRUE(testing::ClosedByServer(strangers[3]));
    EXPECT_TRUE(testing::ClosedByServer(idle[1]));
    auto open = [](int fd) {  // an end is not read
        char buf[512];
        for (;;) {
            ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return true;
            }
            if (n <= 0) {
                return false;
            }
        }
    };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(open(strangers[i]), i >= 4) << "stranger " << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(open(idle[i]), i >= 2) << "idle " << i;
    }
    for (int fd : strangers) {
        ::close(fd);
    }
    for (int fd : idle) {
        ::close(fd);
    }
}

}  // namespace
}  // namespace plat::web
