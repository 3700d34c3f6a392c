#pragma once
// Grading that may take long (the office reads the learner's files) runs off the UI thread under
// the busy box, whose 取消 (or Esc) ends the office and with it the grading. Used by the judge
// button of the real-task page and by the hand-in of a real-task paper.

#include <functional>
#include <string>

#include "platform/ui/Hwnd.h"

namespace graders {

inline constexpr char kGradingText[] = "正在评分，请稍候…";

// How a grading under the busy box ended.
enum class GradingEnd {
    Finished,          // ran to its end: the item list holds the verdict
    Cancelled,         // the learner cancelled
    OfficeNotStarted,  // the office did not start (the grader has said so): no verdict
    DocumentTimedOut,  // the office did not read a document in time (the grader has said so):
                       // no verdict, not a wrong answer
};

// Runs `grade` on a thread of its own under the busy box `text` (modal to `owner`). Unless it
// finished, what it appended to the item list is no verdict and is removed, and the office is
// ready for the next grading. `grade` must touch nothing the UI thread uses meanwhile but the
// item list.
GradingEnd GradeUnderBusyBox(plat::ui::Hwnd owner, const std::string& text,
                             std::function<void()> grade);

}  // namespace graders
