// The display's video route GET /media/TOKEN?from=MS on the sample's lesson: who may fetch it,
// what it sends, and that no run outlives its reader.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "FakeSource.h"
#include "platform/web/ChunkQueue.h"
#include "platform/web/DisplayServer.h"
#include "tests/support/SampleHome.h"

namespace plat::web {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using End = plat::media::RunResult::End;

// How long a wait for something the server does gives up: it only decides when, far beyond what
// a loaded machine takes.
constexpr auto kRunGiveUp = 60s;

const std::string kToken = "0123456789abcdef0123456789abcdef";

class MediaRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::path sample = test_support::PreparedSample();
        ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
        source_.media[kToken] = sample / "video" / "1003.wmv";
        server_ = std::make_unique<DisplayServer>(
            source_, DisplayServerOptions{0, sample / "resource", {sample}});
        ASSERT_TRUE(server_->Start());
        httplib::Client c("127.0.0.1", server_->port());
        const std::string url = server_->NewLaunchUrl();
        auto res = c.Get(url.substr(url.find("/launch")));
        ASSERT_TRUE(res);
        const std::string set = res->get_header_value("Set-Cookie");
        cookie_ = set.substr(0, set.find(';'));
    }

    // Streams `path`, handing each chunk to `take` until it returns false.
    httplib::Result Stream(const std::string& path,
                           std::function<bool(const char*, std::size_t)> take) {
        httplib::Client c("127.0.0.1", server_->port());
        return c.Get(path, httplib::Headers{{"Cookie", cookie_}}, std::move(take));
    }

    // Waits up to `limit` for the run of the token to be reported ended `count` times.
    bool WaitForEndedRuns(std::size_t count, std::chrono::milliseconds limit) {
        std::unique_lock lock(source_.mutex);
        return source_.run_ended.wait_for(lock, limit,
                                          [&] { return source_.runs_ended.size() >= count; });
    }

    testing::FakeSource source_;
    std::unique_ptr<DisplayServer> server_;
    std::string cookie_;
};

TEST_F(MediaRouteTest, OnlyTheSessionGetsAVideoAndOnlyWhileItsTokenStands) {
    httplib::Client c("127.0.0.1", server_->port());
    const std::string path = server_->root() + "media/" + kToken + "?from=0";
    EXPECT_EQ(c.Get(path)->status, 403);  // no cookie
    const httplib::Headers cookie{{"Cookie", cookie_}};
    EXPECT_EQ(c.Get(server_->root() + "media/" + std::string(32, 'a'), cookie)->status, 404);
    EXPECT_EQ(c.Get(server_->root() + "media/" + kToken + "?from=-5", cookie)->status, 400);
    EXPECT_EQ(c.Get(server_->root() + "media/" + kToken + "?from=..%2F1", cookie)->status, 400);

    // A token the program withdraws is gone, and so is its run.
    std::promise<void> streaming;
    bool told = false;
    auto reader = std::async(std::launch::async, [&] {
        return Stream(path, [&](const char*, std::size_t) {
            if (!std::exchange(told, true)) {
                streaming.set_value();
            }
            return true;
        });
    });
    ASSERT_EQ(streaming.get_future().wait_for(kRunGiveUp), std::future_status::ready);
    {
        std::lock_guard lock(source_.mutex);
        source_.media.clear();
    }
    source_.on_media_withdrawn(kToken);
    // Ended by the withdrawal: a run left to go on reads its lesson to the end (Finished), as
    // its reader takes everything.
    ASSERT_TRUE(WaitForEndedRuns(1, kRunGiveUp));
    EXPECT_EQ(source_.runs_ended[0].end, End::Cancelled);
    ASSERT_EQ(reader.wait_for(kRunGiveUp), std::future_status::ready);  // its response ends
    EXPECT_EQ(c.Get(path, cookie)->status, 404);
}

TEST_F(MediaRouteTest, AVideoComesAsChunkedWebmFromTheAskedTimeToItsEnd) {
    std::string body;
    auto res = Stream(server_->root() + "media/" + kToken + "?from=15000",
                      [&](const char* data, std::size_t n) {
                          body.append(data, n);
                          return true;
                      });
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "video/webm");
    EXPECT_EQ(res->get_header_value("Transfer-Encoding"), "chunked");
    ASSERT_GT(body.size(), 4u);
    EXPECT_EQ(body.substr(0, 4), "\x1A\x45\xDF\xA3");  // EBML
    ASSERT_TRUE(WaitForEndedRuns(1, kRunGiveUp));
    EXPECT_EQ(source_.runs_ended[0].end, End::Finished);
}

// Each run is ended by what the test does to it: left to go on, the first (its reader slow) and
// the second (its reader gone) would each transcode the lesson to its end (Finished).
TEST_F(MediaRouteTest, ANewerRequestOrADroppedConnectionEndsARun) {
    std::promise<void> first_streaming;
    bool told = false;
    auto first = std::async(std::launch::async, [&] {
        return Stream(server_->root() + "media/" + kToken + "?from=0",
                      [&](const char*, std::size_t) {
                          if (!std::exchange(told, true)) {
                              first_streaming.set_value();
                          }
                          std::this_thread::sleep_for(50ms);  // a slow reader: its run waits for it
                          return true;
                      });
    });
    ASSERT_EQ(first_streaming.get_future().wait_for(kRunGiveUp), std::future_status::ready);

    // The newer request reads one chunk and hangs up.
    auto second = Stream(server_->root() + "media/" + kToken + "?from=5000",
                         [](const char*, std::size_t) { return false; });
    ASSERT_TRUE(WaitForEndedRuns(2, kRunGiveUp));
    EXPECT_EQ(source_.runs_ended[0].end, End::Cancelled);
    EXPECT_EQ(source_.runs_ended[1].end, End::Cancelled);
    ASSERT_EQ(first.wait_for(kRunGiveUp), std::future_status::ready);
}

TEST(ChunkQueueTest, AFullQueueHoldsItsWriterUntilReadOrClosed) {
    ChunkQueue queue(4);
    const std::uint8_t bytes[] = {1, 2, 3};
    ASSERT_TRUE(queue.Push(bytes, 3));
    std::atomic<bool> pushed{false};
    std::thread writer([&] {
        pushed = queue.Push(bytes, 3);  // 6 > 4: waits
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(pushed);
    std::string out;
    EXPECT_EQ(queue.TakeAll(out, 0ms), ChunkQueue::Take::Data);
    EXPECT_EQ(out.size(), 3u);
    writer.join();
    EXPECT_TRUE(pushed);

    std::thread blocked([&] {
        queue.Push(bytes, 3);  // waits again
        pushed = queue.Push(bytes, 3);
    });
    std::this_thread::sleep_for(50ms);
    queue.Close();  // the reader went: the writer is let go
    blocked.join();
    EXPECT_FALSE(pushed);
    EXPECT_EQ(queue.TakeAll(out, 0ms), ChunkQueue::Take::Ended);

    ChunkQueue finished(8);
    finished.Push(bytes, 3);
    finished.Finish();
    EXPECT_EQ(finished.TakeAll(out, 0ms), ChunkQueue::Take::Data);  // what is left first
    EXPECT_EQ(finished.TakeAll(out, 0ms), ChunkQueue::Take::Ended);
}

}  // namespace
}  // namespace plat::web
