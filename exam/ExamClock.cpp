#include "exam/ExamClock.h"

#include <algorithm>
#include <cstdio>

#include "exam/PanelSteps.h"

namespace exam {

std::string PanelLeftText(std::int64_t end, std::int64_t now) {
    return "剩余" + std::to_string(PanelMinutesLeft(end, now)) + "分钟";
}

std::string ExamLeftTime(std::int64_t start, std::int64_t now) {
    const std::int64_t left = std::max<std::int64_t>(start + kExamSeconds - now, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / 3600),
                  static_cast<int>(left % 3600 / 60), static_cast<int>(left % 60));
    return text;
}

}  // namespace exam
