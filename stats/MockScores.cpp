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
    struct Attempt {
        std::int32_t time = 0;
        int score = 0;
    } latest, second;
    for (const auto& test : km.m_arrTest) {
        if (!IsCountedPaper(*test)) {
            continue;
        }
        const int value = std::max(test->m_nScore, 0);
        if (scores.points.empty()) {
            scores.highest = scores.lowest = value;
        } else {
            scores.highest = std::max(scores.highest, value);
            scores.lowest = std::min(scores.lowest, value);
        }
        scores.points.emplace_back(test->m_nTestID, value);
        sum += value;
        for (const auto& record : test->m_arrRecord) {
            if (record->m_nLastChange > latest.time) {
                second = latest;
                latest = {record->m_nLastChange, record->m_nScore};
            } else if (record->m_nLastChange > second.time) {
                second = {record->m_nLastChange, record->m_nScore};
            }
        }
    }
    if (!scores.points.empty()) {
        scores.average = OneDecimal(static_cast<double>(sum) / scores.points.size());
    }
    scores.last_two = OneDecimal((static_cast<double>(latest.score) + second.score) / 2);
    return scores;
}

}  // namespace stats
