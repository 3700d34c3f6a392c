/*
 * Turns graded tasks into a paper's score. The grading loop runs each task's grader, which leaves
 * its items in the shared list Globals::s_arrCheckPoint, and copies them out before the next task
 * empties it. The scoring step works only on those copies.
 */
#include "graders/PaperScore.h"

#include <algorithm>

#include "app/CTest.h"
#include "app/Globals.h"
#include "graders/CCheckPoint.h"
#include "graders/Dispatch.h"
#include "graders/OfficeDocuments.h"

namespace graders {

PaperScore ScoreTasks(const std::vector<GradedTask>& tasks) {
    PaperScore paper;
    std::vector<int> worth(tasks.size());
    // The worths are summed in a pass of their own because every share below is divided by the
    // paper's total.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        worth[i] = std::clamp(tasks[i].catalogue_points, 0, std::max(tasks[i].item_points, 0));
        paper.worths += worth[i];
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        int passed = 0;
        for (const GradedItem& item : tasks[i].items) {
            ScoreRow row;
            row.slot = static_cast<int>(i) + 1;
            row.id = item.id;
            row.passed = item.passed;
            row.message = item.message;
            if (paper.worths > 0 && tasks[i].item_points > 0) {
                // With catalogue points 5, item points 6 and a paper worth 20, a 2-point item has
                // the share 2 x 100 / 20 x 5 / 6 = 8.33 percent.
                row.share = item.points * 100.0 / paper.worths * worth[i] / tasks[i].item_points;
            }
            row.gained = item.passed ? row.share : 0;
            passed += item.passed ? item.points : 0;
            paper.rows.push_back(std::move(row));
        }
        if (tasks[i].items.empty() && worth[i] > 0 && paper.worths > 0) {
            // Nothing to grade (the learner never opened the task, or no grader knows it): one
            // row says so, so that every point the paper is worth shows on the score page.
            ScoreRow row;
            row.slot = static_cast<int>(i) + 1;
            row.id = tasks[i].code;
            row.share = worth[i] * 100.0 / paper.worths;
            row.message = kNothingGraded;
            paper.rows.push_back(std::move(row));
        }
        // The cap matters when the items are worth more than the task: 6 points passed in a task
        // worth 5 award 5.
        paper.awards += std::min(passed, worth[i]);
    }
    // Integer division cuts the fraction: 5 of 15 gives 33.
    paper.score = paper.worths > 0 ? paper.awards * 100 / paper.worths : 0;
    return paper;
}

PaperScore GradePaper(const std::string& root, const std::vector<std::pair<int, int>>& slots) {
    const PaperGradingScope paper;
    std::vector<GradedTask> tasks;
    std::vector<int> unread;
    for (auto [code, points] : slots) {
        Globals::s_arrCheckPoint.clear();
        // The counters run on across gradings, so only a change between the two readings tells
        // that this task had an unread document.
        const UnreadDocuments before = UnreadOfficeDocuments();
        Globals::Grade(root, code);
        const UnreadDocuments after = UnreadOfficeDocuments();
        if (after.not_started != before.not_started || after.timed_out != before.timed_out) {
            unread.push_back(static_cast<int>(tasks.size()) + 1);
        }
        GradedTask task;
        task.code = code;
        task.catalogue_points = points;
        // Without a grader nothing can be earned: the catalogue's points count in full.
        task.item_points = RegisteredItemPoints(code).value_or(std::max(points, 0));
        for (const auto& item : Globals::s_arrCheckPoint) {
            task.items.push_back(
                {item->m_nId, item->m_nPoints, item->m_bPassed != 0, item->m_strMessage});
        }
        tasks.push_back(std::move(task));
    }
    PaperScore score = ScoreTasks(tasks);
    // Unread slots are still scored like the others; the caller has to look at this list before
    // using the score.
    score.unread = std::move(unread);
    return score;
}

std::vector<std::pair<int, int>> PaperSlots(const CTest& paper) {
    std::vector<std::pair<int, int>> slots;
    for (const auto& slot : paper.m_arrTestTM) {
        slots.emplace_back(slot->m_nTMID, slot->m_nPoints);
    }
    return slots;
}

PaperScore GradePaper(const std::string& root, const CTest& paper) {
    return GradePaper(root, PaperSlots(paper));
}

}  // namespace graders
