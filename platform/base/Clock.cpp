/*
 * Supplies a real and a hand-driven time source behind one interface. RealClock takes its ticks
 * from steady_clock, so changing the system's date does not shift deadlines. In ManualClock one
 * mutex guards the tick, the wall start and the sleeper count, and Advance wakes the threads
 * waiting in SleepUntil, which check their deadlines again.
 */
#include "platform/base/Clock.h"

#include <thread>

namespace plat {

std::int64_t RealClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::time_t RealClock::WallTime() const { return std::time(nullptr); }

void RealClock::SleepUntil(std::int64_t deadline_ms) {
    std::int64_t now = NowMs();
    if (deadline_ms > now) {
        std::this_thread::sleep_for(std::chrono::milliseconds(deadline_ms - now));
    }
}

std::int64_t ManualClock::NowMs() const {
    std::lock_guard lock(mutex_);
    return now_ms_;
}

std::time_t ManualClock::WallTime() const {
    std::lock_guard lock(mutex_);
    return wall_start_ + static_cast<std::time_t>((now_ms_ - tick_start_) / 1000);
}

void ManualClock::SleepUntil(std::int64_t deadline_ms) {
    std::unique_lock lock(mutex_);
    ++sleepers_;
    cv_.wait(lock, [&] { return now_ms_ >= deadline_ms; });
    --sleepers_;
}

void ManualClock::Advance(std::int64_t ms) {
    {
        std::lock_guard lock(mutex_);
        now_ms_ += ms;
    }
    cv_.notify_all();
}

void ManualClock::SetWallTime(std::time_t t) {
    std::lock_guard lock(mutex_);
    // Takes off the seconds already elapsed, which WallTime adds back: setting 1000 after 5000 ms
    // stores 995.
    wall_start_ = t - static_cast<std::time_t>((now_ms_ - tick_start_) / 1000);
}

int ManualClock::Sleepers() const {
    std::lock_guard lock(mutex_);
    return sleepers_;
}

}  // namespace plat
