#pragma once
// A point in time by which a network wait must end, and the milliseconds left until it.

#include <chrono>

namespace plat::net {

using SteadyClock = std::chrono::steady_clock;

// The whole milliseconds from now until `deadline`; 0 once it has passed.
inline int MsLeft(SteadyClock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now())
            .count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace plat::net
