#pragma once
// The exam's two clocks as texts: the panel's minutes left and the exam pages' time left.

#include <cstdint>
#include <string>

namespace exam {

// The panel counts 50 minutes from its creation, in ticks of 5 seconds.
inline constexpr std::int64_t kPanelSeconds = 3000;
inline constexpr unsigned kPanelTickMs = 5000;
// The exam pages count 90 minutes from the exam's start.
inline constexpr std::int64_t kExamSeconds = 5400;

// "剩余%d分钟" with the minutes left until `end`, rounded up.
std::string PanelLeftText(std::int64_t end, std::int64_t now);
// Whether the panel's exam is over: `now` is past `end`.
inline bool PanelTimeUp(std::int64_t end, std::int64_t now) {
    return now > end;
}
// "%02d:%02d:%02d" of the time left of an exam started at `start`; 00:00:00 once it is over.
std::string ExamLeftTime(std::int64_t start, std::int64_t now);

}  // namespace exam
