/*
 * Rounds a time span to whole seconds and splits it into labelled parts, with the unit tables
 * deciding the wording, whether seconds appear and what an empty result shows.
 */
#include "stats/Duration.h"

#include <charconv>
#include <cmath>

namespace stats {

const DurationUnits kExerciseUnits{"天", "小时", "分钟", "秒", "&nbsp;"};
const DurationUnits kExamUnits{"天", "小时", "分", "秒", "&nbsp;"};
const DurationUnits kRunUnits{"天", "小时", "分", nullptr, "不足1分"};
const DurationUnits kSessionUnits{"天", "小时", "分钟", nullptr, "&nbsp;"};

std::int64_t RoundedSeconds(const CDateTimeSpan& span) {
    const double seconds = span.GetTotalSeconds();
    // Converting an infinity or NaN to an integer is undefined, so such a span counts as 0.
    if (!std::isfinite(seconds)) {
        return 0;
    }
    return static_cast<std::int64_t>(seconds >= 0 ? seconds + 0.5 : seconds - 0.5);
}

std::string DurationText(const CDateTimeSpan& span, const DurationUnits& units) {
    const std::int64_t total = RoundedSeconds(span);
    // A total of 90061 gives 1, 1, 1, 1; 3605 gives 0, 1, 0, 5, and its zero parts are skipped. A
    // negative total has no part above 0, so it yields the empty text.
    const std::int64_t parts[] = {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
    const char* names[] = {units.day, units.hour, units.minute, units.second};
    std::string text;
    for (int i = 0; i < 4; ++i) {
        if (names[i] != nullptr && parts[i] > 0) {
            text += std::to_string(parts[i]) + names[i];
        }
    }
    return text.empty() ? units.empty : text;
}

std::string OneDecimal(double value) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 1);
    return result.ec == std::errc() ? std::string(buf, result.ptr) : std::string("0.0");
}

}  // namespace stats
