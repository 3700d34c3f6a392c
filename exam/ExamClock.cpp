/*
 * Works out when an exam ends from its paper's start and kind, and formats the time left.
 */
#include "exam/ExamClock.h"

#include <algorithm>
#include <cstdio>

#include "app/CTest.h"
#include "exam/PanelSteps.h"

namespace exam {

std::int64_t ExamSeconds(int kind) {
    return kind == TESTKIND_REALTASK ? kExamSeconds : kPanelSeconds;
}

std::int64_t ExamEnd(const CTest& paper) {
    // A real-task paper started at 1000 ends at 6400, one of another kind at 4000.
    return paper.m_tStart + ExamSeconds(paper.m_nKind);
}

std::string PanelLeftText(std::int64_t end, std::int64_t now) {
    return "剩余" + std::to_string(PanelMinutesLeft(end, now)) + "分钟";
}

std::string ExamLeftTime(std::int64_t end, std::int64_t now) {
    // Clamped so that a late call shows zero, not negative parts; 3725 seconds left give 01:02:05.
    const std::int64_t left = std::max<std::int64_t>(end - now, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / 3600),
                  static_cast<int>(left % 3600 / 60), static_cast<int>(left % 60));
    return text;
}

}  // namespace exam
