#pragma once
// Window timers and clock-scheduled calls of the UI thread. A timer fires when its deadline has
// come; firing moves its deadline one interval past the present, so a late loop never fires a
// burst. Setting a live timer again restarts it; killing a dead one is harmless.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/Hwnd.h"

namespace plat::ui {

class TimerTable {
public:
    static constexpr UINT kMinimumMs = 10;  // USER_TIMER_MINIMUM

    struct Due {
        Hwnd hwnd;
        UINT id;
    };
    struct Info {
        UINT id;
        UINT interval_ms;
        std::int64_t deadline_ms;
    };

    void Set(Hwnd hwnd, UINT id, UINT interval_ms, std::int64_t now_ms);
    bool Kill(Hwnd hwnd, UINT id);
    void KillAll(Hwnd hwnd);
    void Clear();

    // The timer whose deadline came first (ties: the one set first), rescheduled; none when no
    // deadline has come.
    std::optional<Due> TakeDue(std::int64_t now_ms);
    std::vector<Info> TimersOf(Hwnd hwnd) const;

    // A one-shot call at a clock time (message-box answers of the test desktop, hover checks).
    void CallAt(std::int64_t when_ms, std::function<void()> fn);
    // Runs the first scheduled call whose time has come; false when none.
    bool RunDueCall(std::int64_t now_ms);

    // The earliest deadline of a timer or a scheduled call, if any.
    std::optional<std::int64_t> NextDeadline() const;

private:
    struct Timer {
        UINT interval_ms;
        std::int64_t deadline_ms;
        std::uint64_t order;
    };
    struct Call {
        std::int64_t when_ms;
        std::uint64_t order;
        std::function<void()> fn;
    };

    std::map<std::pair<Hwnd, UINT>, Timer> timers_;
    std::vector<Call> calls_;
    std::uint64_t next_order_ = 0;
};

}  // namespace plat::ui
