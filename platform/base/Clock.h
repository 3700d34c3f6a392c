#pragma once
// Time as the system sees it. The program runs on RealClock; tests run on ManualClock, whose time
// moves only when the test advances it, and whose sleepers wake when it does.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <mutex>

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, never going backwards (the tick count).
    virtual std::int64_t NowMs() const = 0;
    // Seconds since 1970 (wall time).
    virtual std::time_t WallTime() const = 0;
    // Blocks the calling thread until NowMs() >= deadline_ms.
    virtual void SleepUntil(std::int64_t deadline_ms) = 0;
    void SleepFor(std::int64_t ms) { SleepUntil(NowMs() + ms); }
};

class RealClock final : public Clock {
public:
    std::int64_t NowMs() const override;
    std::time_t WallTime() const override;
    void SleepUntil(std::int64_t deadline_ms) override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::time_t wall_start = 1700000000, std::int64_t tick_start = 100000)
        : wall_start_(wall_start), now_ms_(tick_start), tick_start_(tick_start) {}

    std::int64_t NowMs() const override;
    std::time_t WallTime() const override;
    void SleepUntil(std::int64_t deadline_ms) override;

    // Moves time forward and wakes every sleeper whose deadline has come.
    void Advance(std::int64_t ms);
    // Sets the wall time (the tick count is left alone).
    void SetWallTime(std::time_t t);
    // Number of threads sleeping in SleepUntil right now.
    int Sleepers() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::time_t wall_start_;
    std::int64_t now_ms_;
    std::int64_t tick_start_;
    int sleepers_ = 0;
};

}  // namespace plat
