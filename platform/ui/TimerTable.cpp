/*
 * Keeps repeating window timers and one-shot calls, measured against a clock time the caller
 * passes in. TakeDue picks a due timer and moves its deadline, leaving delivery to the caller;
 * RunDueCall runs a due call itself. Both take one entry at a time, the earliest first, and
 * next_order_ numbers entries of both kinds to settle equal times.
 */
#include "platform/ui/TimerTable.h"

#include <algorithm>

namespace plat::ui {

void TimerTable::Set(Hwnd hwnd, UINT id, UINT interval_ms, std::int64_t now_ms) {
    interval_ms = std::max(interval_ms, kMinimumMs);
    // Setting a live timer overwrites its entry and gives it a new order number, so it also goes
    // behind others with the same deadline.
    timers_[{hwnd, id}] = Timer{interval_ms, now_ms + interval_ms, next_order_++};
}

bool TimerTable::Kill(Hwnd hwnd, UINT id) {
    return timers_.erase({hwnd, id}) > 0;
}

void TimerTable::KillAll(Hwnd hwnd) {
    std::erase_if(timers_, [hwnd](const auto& entry) { return entry.first.first == hwnd; });
}

void TimerTable::Clear() {
    timers_.clear();
    calls_.clear();
}

std::optional<TimerTable::Due> TimerTable::TakeDue(std::int64_t now_ms) {
    auto best = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->second.deadline_ms > now_ms) {
            continue;
        }
        if (best == timers_.end() || it->second.deadline_ms < best->second.deadline_ms ||
            (it->second.deadline_ms == best->second.deadline_ms &&
             it->second.order < best->second.order)) {
            best = it;
        }
    }
    if (best == timers_.end()) {
        return std::nullopt;
    }
    // Counted from now, not from the old deadline: an interval of 100 due at 1000 but taken at
    // 1350 is next due at 1450.
    best->second.deadline_ms = now_ms + best->second.interval_ms;
    return Due{best->first.first, best->first.second};
}

std::vector<TimerTable::Info> TimerTable::TimersOf(Hwnd hwnd) const {
    std::vector<Info> out;
    for (const auto& [key, t] : timers_) {
        if (key.first == hwnd) {
            out.push_back(Info{key.second, t.interval_ms, t.deadline_ms});
        }
    }
    return out;
}

void TimerTable::CallAt(std::int64_t when_ms, std::function<void()> fn) {
    calls_.push_back(Call{when_ms, next_order_++, std::move(fn)});
}

bool TimerTable::RunDueCall(std::int64_t now_ms) {
    auto best = calls_.end();
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
        if (it->when_ms <= now_ms && (best == calls_.end() || it->when_ms < best->when_ms ||
                                      (it->when_ms == best->when_ms && it->order < best->order))) {
            best = it;
        }
    }
    if (best == calls_.end()) {
        return false;
    }
    auto fn = std::move(best->fn);
    // Removed before it runs: fn may call CallAt, which can reallocate calls_ and leave best
    // dangling.
    calls_.erase(best);
    fn();
    return true;
}

std::optional<std::int64_t> TimerTable::NextDeadline() const {
    std::optional<std::int64_t> next;
    for (const auto& [key, t] : timers_) {
        if (!next || t.deadline_ms < *next) {
            next = t.deadline_ms;
        }
    }
    for (const auto& c : calls_) {
        if (!next || c.when_ms < *next) {
            next = c.when_ms;
        }
    }
    return next;
}

}  // namespace plat::ui
