/*
 * Brings catalogue records up to what a downloaded reply holds and counts the changes.
 * MergeProgress takes questions, papers and favourites in turn, finds each id by a linear search
 * and skips ids it does not find. A record is written only when the reply goes beyond it, so
 * merging the same reply twice changes nothing the second time.
 */
#include "app/ProgressMerge.h"

#include "app/CKM.h"
#include "app/CTM.h"

namespace {

CTM* FindQuestion(const std::vector<std::unique_ptr<CTM>>& questions, std::int32_t id) {
    for (const auto& tm : questions) {
        if (tm && tm->m_nID == id) {
            return tm.get();
        }
    }
    return nullptr;
}

CTest* FindPaper(CKM* subject, std::int32_t id) {
    if (subject == nullptr) {
        return nullptr;
    }
    for (const auto& test : subject->m_arrTest) {
        if (test && test->m_nTestID == id) {
            return test.get();
        }
    }
    return nullptr;
}

}  // namespace

// The stored values do not sort by merit, since wrong is -1 and none is 0. Here -1 becomes 1, 0
// stays 0, partial 1 becomes 3 and right 2 becomes 4.
int ResultRank(int result) {
    if (result == TMRESULT_WRONG) {
        return 1;
    }
    return result > 0 ? result + 2 : result;
}

ProgressMergeCounts MergeProgress(const ProgressReply& reply,
                                  const std::vector<std::unique_ptr<CTM>>& questions,
                                  CKM* current_subject) {
    ProgressMergeCounts counts;
    for (const auto& item : reply.questions) {
        CTM* tm = FindQuestion(questions, item.id);
        if (tm != nullptr && ResultRank(item.result) > ResultRank(tm->m_nResult)) {
            tm->m_nResult = item.result;
            tm->m_bResultChanged = 1;
            ++counts.questions;
        }
    }
    for (const auto& item : reply.papers) {
        CTest* test = FindPaper(current_subject, item.id);
        // On equal times the local result stays. The three values are replaced together so that
        // they describe one attempt.
        if (test != nullptr && item.last_change > test->m_tLastChange) {
            test->m_tLastChange = item.last_change;
            test->m_nTimeUsed = item.time_used;
            test->m_nScore = item.score;
            test->m_bResultChanged = 1;
            ++counts.papers;
        }
    }
    for (std::int32_t id : reply.favourites) {
        CTM* tm = FindQuestion(questions, id);
        if (tm != nullptr && !tm->m_bFavorite) {
            tm->m_bFavorite = 1;
            ++counts.favourites;
        }
    }
    return counts;
}
