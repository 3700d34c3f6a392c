#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/AtomicFile.h"
#include "platform/base/Clock.h"
#include "platform/base/MsvcRand.h"
#include "platform/base/TimeFormat.h"

#include <thread>

TEST(TimeFormat, LocalTextsAndRunId) {
    setenv("TZ", "UTC", 1);
    tzset();
    std::time_t t = 1420113845;  // 2015-01-01 12:04:05 UTC
    EXPECT_EQ(plat::timefmt::LocalDateTime(t), "2015-01-01 12:04:05");
    EXPECT_EQ(plat::timefmt::RunId(t), "vq20150101-120405");
    EXPECT_EQ(plat::timefmt::OperationId(t), "op2015-01-01 12:04:05");
    EXPECT_EQ(plat::timefmt::ParseLocalDateTime("2015-01-01 12:04:05"), t);
    EXPECT_EQ(plat::timefmt::ParseLocalDateTime("garbage"), -1);
}

TEST(MsvcRand, MatchesTheSystemsGenerator) {
    plat::MsvcRand r;  // seed 1
    EXPECT_EQ(r.rand(), 41);
    EXPECT_EQ(r.rand(), 18467);
    EXPECT_EQ(r.rand(), 6334);
}

TEST(Lines, ReadersAcceptLfAndCrLf) {
    auto lines = plat::SplitLines("a\r\nb\nc");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], "b");
    EXPECT_EQ(lines[2], "c");
    EXPECT_EQ(plat::JoinCrLf({"a", "b"}), "a\r\nb\r\n");
    EXPECT_TRUE(plat::SplitLines("").empty());
}

TEST(ManualClock, SleepersWakeWhenTimeIsAdvanced) {
    plat::ManualClock clock;
    bool woke = false;
    std::thread worker([&] {
        clock.SleepFor(500);
        woke = true;
    });
    while (clock.Sleepers() == 0) std::this_thread::yield();
    clock.Advance(499);
    EXPECT_EQ(clock.Sleepers(), 1);
    clock.Advance(1);
    worker.join();
    EXPECT_TRUE(woke);
    std::time_t before = clock.WallTime();
    clock.Advance(2000);
    EXPECT_EQ(clock.WallTime(), before + 2);
}
