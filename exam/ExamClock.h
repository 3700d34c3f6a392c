#pragma once
// The exam's one clock: a running exam ends at one second, which the panel shows in minutes and
// the exam pages in hours, minutes and seconds.

#include <cstdint>
#include <string>

class CTest;

namespace exam {

// A paper of operation and objective questions is sat in 50 minutes; a real-task paper, whose
// tasks are done in the office applications, in 90.
inline constexpr std::int64_t kPanelSeconds = 3000;
inline constexpr std::int64_t kExamSeconds = 5400;
// The panel shows the minutes left every 5 seconds.
inline constexpr unsigned kPanelTickMs = 5000;

// How long an exam on a paper of `kind` lasts, in seconds.
std::int64_t ExamSeconds(int kind);
// The second at which the exam on `paper`, started at its m_tStart, ends.
std::int64_t ExamEnd(const CTest& paper);

// "剩余%d分钟" with the minutes left until `end`, rounded up.
std::string PanelLeftText(std::int64_t end, std::int64_t now);
// Whether the exam is over: `now` is past `end`.
inline bool PanelTimeUp(std::int64_t end, std::int64_t now) {
    return now > end;
}
// "%02d:%02d:%02d" of the time left until `end`; 00:00:00 once it is over.
std::string ExamLeftTime(std::int64_t end, std::int64_t now);

}  // namespace exam
