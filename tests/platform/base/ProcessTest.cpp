// This process, others, and the requests to end it.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "platform/base/Process.h"

TEST(Process, KnowsItselfAndWhichProcessesRun) {
    // The expected value is widened to long because CurrentId is compared as one here, while pid_t
    // is a narrower type.
    EXPECT_EQ(static_cast<long>(::getpid()), plat::process::CurrentId());
    EXPECT_TRUE(plat::process::Runs(plat::process::CurrentId()));
    EXPECT_TRUE(plat::process::Runs(static_cast<long>(::getppid())));
    // To kill(), 0 means the caller's own process group and -1 every process it may signal, so
    // neither may count as a running process.
    EXPECT_FALSE(plat::process::Runs(0));
    EXPECT_FALSE(plat::process::Runs(-1));
}

TEST(Process, ARequestToEndReachesItsHandlerInsteadOfEndingTheProcess) {
    std::promise<int> taken;
    std::future<int> signal = taken.get_future();
    // The handler refers to this local promise and can set it only once: a second set_value would
    // throw.
    plat::process::HandleEndRequests([&taken](int sig) { taken.set_value(sig); });
    ASSERT_EQ(0, ::kill(::getpid(), SIGTERM));
    // The time limit turns a handler that is not called into a failure instead of an endless wait.
    ASSERT_EQ(std::future_status::ready, signal.wait_for(std::chrono::seconds(10)));
    EXPECT_EQ(SIGTERM, signal.get());
}
