#pragma once
// The score of a real-task paper, from its graded tasks.
//
// A task is worth the catalogue's points for its code, but never more than its grader's items
// are worth together; it awards the points of its passed items, but never more than it is
// worth. The score is 100 x awards / worths, cut to a whole number, and 0 when the paper is
// worth nothing. An item's share of the paper is its points x 100 / worths, scaled by the
// task's worth / its items' points, so the shares of a task add up to its worth's share.
// A task worth points whose grader gave no item (its folder missing, or no grader for its code)
// gets one failed row of its whole share, named by its code, so that the score page accounts for
// every point.

#include <string>
#include <vector>

class CTest;

namespace graders {

struct GradedItem {
    int id = 0;
    int points = 0;
    bool passed = false;
    std::string message;
};

struct GradedTask {
    int code = 0;
    int catalogue_points = 0;
    int item_points = 0;  // what the grader's items are worth together, appended or not
    std::vector<GradedItem> items;
};

struct ScoreRow {
    int slot = 0;  // from 1
    int id = 0;
    double share = 0;   // of the paper, in percent
    double gained = 0;  // the share when passed, else 0
    bool passed = false;
    std::string message;
};

// The message of the one row of a task worth points that has no item to show.
inline constexpr const char* kNothingGraded = "本题没有可评阅的结果";

struct PaperScore {
    std::vector<ScoreRow> rows;
    int worths = 0;
    int awards = 0;
    int score = 0;
    // The slots (from 1) whose documents the office did not start for or did not read in time:
    // those tasks have no verdict, and neither has the paper.
    std::vector<int> unread;
};

// Scores tasks already graded, given in slot order.
PaperScore ScoreTasks(const std::vector<GradedTask>& tasks);

// Grades each slot {grader code, catalogue points} in order under `root` (emptying the item list
// before each task, so it holds the last task's items afterwards) and scores the paper. A code
// without a registered grader is worth its catalogue points and awards nothing. The graders show
// no box of their own for a document unread (PaperGradingScope): the slots are in `unread`.
PaperScore GradePaper(const std::string& root, const std::vector<std::pair<int, int>>& slots);
PaperScore GradePaper(const std::string& root, const CTest& paper);

// The slots {grader code, catalogue points} of a real-task paper, in order: what GradePaper
// needs of it, taken on the UI thread for a grading on another.
std::vector<std::pair<int, int>> PaperSlots(const CTest& paper);

}  // namespace graders
