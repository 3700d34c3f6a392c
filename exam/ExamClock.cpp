#include "exam/ExamClock.h"

#include <algorithm>
#include <cstdio>

namespace exam {

std::string PanelLeftText(std::int64_t end, std::int64_t now) {
    const std::int64_t minutes = (std::max<std::int64_t>(end - now, 0) + 59) / 60;
    return "剩余" + std::to_string(minutes) + "分钟";
}

std::string ExamLeftTime(std::int64_t start, std::int64_t now) {
    const std::int64_t left = std::max<std::int64_t>(start + kExamSeconds - now, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / 3600),
                  static_cast<int>(left % 3600 / 60), static_cast<int>(left % 60));
    return text;
}

}  // namespace exam
