/*
 * Computes the mock-exam figures in one pass over a subject's papers. Two sources feed them: a
 * paper's own score goes into the points, highest, lowest and average, while the last-two figure
 * comes from the attempt records of all counted papers taken together. Figures without data keep
 * their default text.
 */
#include "stats/MockScores.h"

#include <algorithm>
#include <cstdint>

#include "app/CKM.h"
#include "app/CTest.h"
#include "stats/Duration.h"

namespace stats {

bool IsCountedPaper(const CTest& test) {
    return test.m_nKind == TESTKIND_SIMULATED || test.m_nKind == TESTKIND_REFINED;
}

MockScores ComputeMockScores(const CKM& km) {
    MockScores scores;
    long long sum = 0;
    int highest = 0;
    int lowest = 0;
    struct Attempt {
        std::int32_t time = 0;
        int score = 0;
    } latest, second;
    for (const auto& test : km.m_arrTest) {
        if (!IsCountedPaper(*test)) {
            continue;
        }
        for (const auto& record : test->m_arrRecord) {
            // Finds the two latest attempts whatever the list order: times 100, 300, 200 end with
            // 300 as latest and 200 as second. A time of 0 or less never enters.
            if (record->m_nLastChange > latest.time) {
                second = latest;
                latest = {record->m_nLastChange, record->m_nScore};
            } else if (record->m_nLastChange > second.time) {
                second = {record->m_nLastChange, record->m_nScore};
            }
        }
        if (test->m_nScore < 0) {
            continue;  // never taken: no score to draw or count
        }
        const int value = test->m_nScore;
        // The first score replaces the starting 0, so the lowest of 70 and 55 is 55 and not 0. The
        // point must therefore be added after these two lines.
        highest = scores.points.empty() ? value : std::max(highest, value);
        lowest = scores.points.empty() ? value : std::min(lowest, value);
        scores.points.emplace_back(test->m_nTestID, value);
        sum += value;
    }
    if (!scores.points.empty()) {
        scores.highest = std::to_string(highest);
        scores.lowest = std::to_string(lowest);
        scores.average = OneDecimal(static_cast<double>(sum) / scores.points.size());
    }
    // A place that no attempt took (time 0) is left out of the average, not counted as 0.
    if (second.time > 0) {
        scores.last_two = OneDecimal((static_cast<double>(latest.score) + second.score) / 2);
    } else if (latest.time > 0) {
        scores.last_two = OneDecimal(latest.score);
    }
    return scores;
}

}  // namespace stats
