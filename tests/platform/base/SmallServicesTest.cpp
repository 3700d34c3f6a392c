/*
 * Feeds fixed inputs to small base services and compares the results with known ones: time texts,
 * a seeded number generator, line splitting, the removal of leftover temporary copies and a clock
 * moved by hand. The tests share no objects, but the first sets the time zone for the whole
 * process. The removal test works on real files and needs a child process that has ended, and the
 * clock test needs a second thread.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/Clock.h"
#include "platform/base/MsvcRand.h"
#include "platform/base/TimeFormat.h"

#include <thread>

TEST(TimeFormat, LocalTextsAndRunId) {
    // The texts are in local time, so the zone is fixed to UTC; tzset makes the C library take up
    // the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    std::time_t t = 1420113845;  // 2015-01-01 12:04:05 UTC
    EXPECT_EQ(plat::timefmt::LocalDateTime(t), "2015-01-01 12:04:05");
    EXPECT_EQ(plat::timefmt::RunId(t), "vq20150101-120405");
    EXPECT_EQ(plat::timefmt::OperationId(t), "op2015-01-01 12:04:05");
    EXPECT_EQ(plat::timefmt::ParseLocalDateTime("2015-01-01 12:04:05"), t);
    // -1 is the answer for text that is not a date and time.
    EXPECT_EQ(plat::timefmt::ParseLocalDateTime("garbage"), -1);
}

TEST(MsvcRand, MatchesTheSystemsGenerator) {
    // The Microsoft C runtime's generator computes 1 * 214013 + 2531011 = 2745024 from seed 1, and
    // 2745024 >> 16 gives the first value, 41.
    plat::MsvcRand r;  // seed 1
    EXPECT_EQ(r.rand(), 41);
    EXPECT_EQ(r.rand(), 18467);
    EXPECT_EQ(r.rand(), 6334);
}

TEST(Lines, ReadersAcceptLfAndCrLf) {
    // The last line counts although nothing ends it, while empty text has no lines. JoinCrLf ends
    // every line, the last one too.
    auto lines = plat::SplitLines("a\r\nb\nc");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], "b");
    EXPECT_EQ(lines[2], "c");
    EXPECT_EQ(plat::JoinCrLf({"a", "b"}), "a\r\nb\r\n");
    EXPECT_TRUE(plat::SplitLines("").empty());
}

// What a replace killed half-way leaves goes at the next start; copies of running processes,
// other files and sub-folders stay.
TEST(ReplaceCopies, OnlyThoseOfEndedProcessesAreRemoved) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("vestro-replace-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "sub");
    // This child exists only to supply the id of a process that has ended.
    const pid_t ended = fork();
    if (ended == 0) {
        // _exit skips the exit handlers and stream buffers that the child inherited from the test
        // program.
        _exit(0);
    }
    // Without this wait the child would stay a zombie, whose id still counts as existing.
    waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    const std::string self = std::to_string(getpid());
    const std::string parent = std::to_string(getppid());
    // Only the first two names are to be removed. The others belong to a running process, lack the
    // id or the closing number, have "x" for an id, or lie in a sub-folder.
    for (const std::string& name : std::vector<std::string>{
             ".test.st.tmp-" + dead + "-0", "cfg.ini.tmp-" + dead + "-12",
             ".test.st.tmp-" + self + "-1", ".tm.st.tmp-" + parent + "-3", ".test.st",
             "notes.tmp-" + dead, "a.tmp-x-1", "sub/.tm.st.tmp-" + dead + "-2"}) {
        std::ofstream(folder / name) << "x";
    }
    EXPECT_EQ(plat::RemoveOrphanedReplaceCopies(folder), 2);
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_regular_file()) {
            left.push_back(fs::relative(e.path(), folder).string());
        }
    }
    // Directory iteration has no fixed order, so the names are sorted before the comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{
                        ".test.st", ".test.st.tmp-" + self + "-1", ".tm.st.tmp-" + parent + "-3",
                        "a.tmp-x-1", "notes.tmp-" + dead, "sub/.tm.st.tmp-" + dead + "-2"}));
    fs::remove_all(folder);
}

TEST(ManualClock, SleepersWakeWhenTimeIsAdvanced) {
    plat::ManualClock clock;
    bool woke = false;
    std::thread worker([&] {
        clock.SleepFor(500);
        woke = true;
    });
    // Time may move only once the worker is asleep. If it moved earlier, the worker's 500 would
    // start afterwards and join would not return.
    while (clock.Sleepers() == 0)
        std::this_thread::yield();
    // 499 is one short of the 500 asked for, so the sleeper must stay; the next step of 1 reaches
    // it exactly.
    clock.Advance(499);
    EXPECT_EQ(clock.Sleepers(), 1);
    clock.Advance(1);
    // join also orders the worker's write to woke before the read below, so a plain bool is
    // enough.
    worker.join();
    EXPECT_TRUE(woke);
    std::time_t before = clock.WallTime();
    // 2000 milliseconds are exactly two seconds, so the part of a second already passed cannot
    // change the difference.
    clock.Advance(2000);
    EXPECT_EQ(clock.WallTime(), before + 2);
}
