#pragma once
// A time span as the statistics pages and reports show it: rounded to the second and split into
// days, hours, minutes and seconds, each part that is above 0 written with its unit.

#include <cstdint>
#include <string>

#include "app/CDateTimeSpan.h"

namespace stats {

struct DurationUnits {
    const char* day;
    const char* hour;
    const char* minute;
    const char* second;  // null: seconds are left out
    const char* empty;   // the text when no part is shown
};

// Exercise time: 天, 小时, 分钟, 秒; "&nbsp;" when empty.
extern const DurationUnits kExerciseUnits;
// Exam time and the report tables: 天, 小时, 分, 秒; "&nbsp;" when empty.
extern const DurationUnits kExamUnits;
// Total run time: 天, 小时, 分, no seconds; "不足1分" under a minute (a first run just begun).
extern const DurationUnits kRunUnits;
// A run's length in the activity report: 天, 小时, 分钟, no seconds; "&nbsp;" when empty.
extern const DurationUnits kSessionUnits;

// The span in whole seconds, rounded half away from zero.
std::int64_t RoundedSeconds(const CDateTimeSpan& span);

std::string DurationText(const CDateTimeSpan& span, const DurationUnits& units);

// A real number with one decimal ("56.7").
std::string OneDecimal(double value);

}  // namespace stats
