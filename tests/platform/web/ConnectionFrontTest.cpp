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

// A server with the front's rules made small, so that its bounds show quickly.
class ConnectionFrontTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrontRules rules;
        rules.head_time = 400ms;
        rules.idle_time = 3s;
        rules.max_strangers = 4;
        rules.max_idle = 2;
        rules.workers = 2;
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
        server_->stop();
        thread_.join();
        server_->front().Stop();
    }

    std::unique_ptr<FrontedServer> server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(ConnectionFrontTest, AHeadMustComeWholeWithinOneDeadlineHoweverItTrickles) {
    int fd = testing::Connect(port_);
    ASSERT_GE(fd, 0);
    const auto start = std::chrono::steady_clock::now();
    const std::string head = "GET / HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(40, 'a');
    bool closed = false;
    for (char c : head) {
        if (::send(fd, &c, 1, MSG_NOSIGNAL) != 1) {
            closed = true;  // the front has closed it
            break;
        }
        std::this_thread::sleep_for(25ms);  // each byte well within any per-byte time-out
    }
    closed = closed || testing::ClosedByServer(fd);
    const auto took = std::chrono::steady_clock::now() - start;
    ::close(fd);
    EXPECT_TRUE(closed);
    EXPECT_LT(took, 1500ms);
    // Meanwhile and afterwards, a whole request is answered.
    EXPECT_NE(testing::Exchange(port_, "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                  .find("hello"),
              std::string::npos);
}

TEST_F(ConnectionFrontTest, KeepsOnlyTheNewestStrangersAndIdleConnections) {
    // Served, and kept alive after it: idle connections.
    std::vector<int> idle;
    for (int i = 0; i < 4; ++i) {
        int fd = testing::Connect(port_);
        const std::string get = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
        ASSERT_EQ(::send(fd, get.data(), get.size(), MSG_NOSIGNAL), ssize_t(get.size()));
        char buf[512];
        ASSERT_GT(::recv(fd, buf, sizeof buf, 0), 0);
        idle.push_back(fd);
        std::this_thread::sleep_for(5ms);
    }
    // Connected, and nothing sent yet: strangers.
    std::vector<int> strangers;
    for (int i = 0; i < 8; ++i) {
        strangers.push_back(testing::Connect(port_));
        std::this_thread::sleep_for(5ms);  // an order the front can tell
    }
    std::this_thread::sleep_for(150ms);  // well within the deadlines
    auto open = [](int fd) {             // what is left of a response is read; an end is not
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
