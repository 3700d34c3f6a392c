// Requests between processes of the user through a socket in a private folder: who is answered,
// whom the asking end believes, and what is left behind.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "platform/base/PrivateChannel.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
namespace channel = plat::privatechannel;

namespace {

class PrivateChannel : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("channel-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::owner_all);
        socket = folder / "run.sock";
    }
    void TearDown() override { fs::remove_all(folder); }

    // With a time-out no answer of a working listener comes near, however loaded the machine.
    std::optional<std::string> AskSelf(const std::string& request = "open") const {
        return channel::Ask(socket, ::getpid(), request, kPatience);
    }

    static constexpr std::chrono::milliseconds kPatience = 60s;

    // A peer connected to the socket that has sent the first byte of its request.
    int ConnectSlowPeer() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::send(fd, "o", 1, MSG_NOSIGNAL) != 1) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    fs::path folder;
    fs::path socket;
    const channel::Listener::Answer counter =
        [n = std::make_shared<std::atomic<int>>(0)](const std::string& request) {
            return request + " " + std::to_string(++*n);
        };
};

TEST_F(PrivateChannel, EachRequestGetsItsOwnAnswerAndNothingIsLeftBehind) {
    channel::Listener listener;
    ASSERT_TRUE(listener.Start(socket, counter));
    struct stat st {};
    ASSERT_EQ(0, ::lstat(socket.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);

    EXPECT_EQ("open 1", AskSelf());
    EXPECT_EQ("open 2", AskSelf());
    EXPECT_EQ("other 3", AskSelf("other"));
    // A request that is not one line is not sent.
    EXPECT_FALSE(AskSelf("two\nlines").has_value());
    EXPECT_FALSE(AskSelf(std::string(channel::kMaxLine + 1, 'x')).has_value());

    listener.Stop();
    EXPECT_FALSE(fs::exists(fs::symlink_status(socket)));
    EXPECT_FALSE(AskSelf().has_value());  // nobody listens
}

TEST_F(PrivateChannel, TheAskingEndBelievesOnlyTheProcessItMeant) {
    channel::Listener listener;
    ASSERT_TRUE(listener.Start(socket, counter));
    // The listener is this process, not the one the caller expects.
    EXPECT_FALSE(channel::Ask(socket, ::getppid(), "open", kPatience).has_value());

    // A folder others may use: nothing is asked there, nor listened to.
    fs::permissions(folder, fs::perms::all);
    EXPECT_FALSE(AskSelf().has_value());
    channel::Listener second;
    EXPECT_FALSE(second.Start(folder / "second.sock", counter));
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ("open 1", AskSelf());

    // A name that is not a socket.
    std::ofstream(folder / "plain") << "x";
    EXPECT_FALSE(channel::Ask(folder / "plain", ::getpid(), "open", kPatience).has_value());
    EXPECT_FALSE(second.Start(folder / "plain", counter));  // and it is not replaced
    EXPECT_TRUE(fs::is_regular_file(folder / "plain"));
}

TEST_F(PrivateChannel, ASocketLeftByAnEndedProcessIsReplacedAndASilentListenerTimesOut) {
    // A socket bound and left behind without a listener (its process ended).
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socket.c_str());
    ASSERT_EQ(0, ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
    ::close(fd);
    EXPECT_FALSE(AskSelf().has_value());

    // A listener whose first answer waits until the asking end has given up on it.
    std::promise<void> given_up;
    std::shared_future<void> release = given_up.get_future().share();
    channel::Listener listener;
    ASSERT_TRUE(listener.Start(socket, [release](const std::string&) {
        release.wait();
        return std::string("late");
    }));
    auto asked = std::async(std::launch::async,
                            [&] { return channel::Ask(socket, ::getpid(), "open", 200ms); });
    const bool ended = asked.wait_for(kPatience) == std::future_status::ready;
    given_up.set_value();
    ASSERT_TRUE(ended) << "the ask did not give up on a silent listener";
    EXPECT_FALSE(asked.get().has_value());
    EXPECT_EQ("late", AskSelf());
}

// A peer of the user that feeds the channel a byte now and then holds up no other start: another
// is answered while the slow one is still being listened to (its deadline far off).
TEST_F(PrivateChannel, ASlowPeerHoldsUpNoOther) {
    channel::Listener listener;
    ASSERT_TRUE(listener.Start(socket, counter, kPatience));
    const int slow = ConnectSlowPeer();
    ASSERT_GE(slow, 0);
    EXPECT_EQ(AskSelf(), "open 1");
    char c;
    const ssize_t n = ::recv(slow, &c, 1, MSG_DONTWAIT);
    EXPECT_TRUE(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) << n;  // still listened to
    ::close(slow);
}

// A slow peer is left, without an answer, once its request has not come whole by its deadline,
// however its bytes trickle in (each well within any time-out of one read).
TEST_F(PrivateChannel, ASlowPeerIsLeftAfterItsDeadline) {
    channel::Listener listener;
    ASSERT_TRUE(listener.Start(socket, counter));
    const int slow = ConnectSlowPeer();
    ASSERT_GE(slow, 0);
    const auto give_up = std::chrono::steady_clock::now() + kPatience;
    bool left = false;
    while (!left && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(100ms);
        left = ::send(slow, "o", 1, MSG_NOSIGNAL) != 1;
    }
    timeval tv{static_cast<time_t>(kPatience.count() / 1000), 0};
    ::setsockopt(slow, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char c;
    const ssize_t n = ::recv(slow, &c, 1, 0);
    EXPECT_TRUE(n == 0 || (n < 0 && errno == ECONNRESET)) << n;  // closed, with no answer
    ::close(slow);
    EXPECT_EQ(AskSelf(), "open 1");
}

}  // namespace
