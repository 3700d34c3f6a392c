#pragma once
// A paper of a subject: its question slots in order and its finished attempts. A slot line of
// the catalogue may join several papers of equal id, so slots are shared; a real-task paper may
// belong to several subjects of equal id, so papers are shared too.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/CDateTimeSpan.h"
#include "app/CTestRecord.h"
#include "app/CTestTM.h"
#include "app/CatalogueValues.h"

class CTest {
public:
    std::int32_t m_nKMID = 0;
    std::int32_t m_nTestID = 0;  // unique within the subject over all kinds
    std::string m_szName;        // "试卷一(模拟)", "随机试卷12", ...
    std::int32_t m_nKind = TESTKIND_SIMULATED;
    std::int64_t m_tStart = 0;
    std::int64_t m_tEnd = 0;
    std::int32_t m_nExamScore = 0;  // percent, the exam just handed in
    std::int32_t m_bResultLoaded = 0;
    std::int32_t m_bResultChanged = 0;
    std::int32_t m_bAnswerViewed = 0;  // hint or demonstration used: the exam is not scored
    std::int32_t m_nScore = -1;        // -1: never taken
    std::int32_t m_nTotalPoints = 0;   // real-task papers: sum of the slots' points
    std::int32_t m_nTimeUsed = -1;     // -1: never taken
    CDateTimeSpan m_spanTest;
    std::int64_t m_tLastChange = 0;
    std::int32_t m_nRandomNumber = 0;  // random papers: the learner's number for it (1, 2, ...)
    std::string m_strTaskFile;         // real-task papers
    std::vector<std::unique_ptr<CTestRecord>> m_arrRecord;  // oldest first
    std::vector<std::shared_ptr<CTestTM>> m_arrTestTM;

    bool IsRandom() const {
        return m_nKind == TESTKIND_RANDOM || m_nKind == TESTKIND_RANDOM_STORED;
    }

    // The number the learner knows the paper by: a random paper's own number among the random
    // papers (its id until one is given), any other paper's id.
    std::int32_t ShownNumber() const {
        return IsRandom() && m_nRandomNumber > 0 ? m_nRandomNumber : m_nTestID;
    }

    // The name the learner knows the paper by, wherever it shows: its own, or "随机试卷<number>"
    // for a random paper that has none yet.
    std::string DisplayName() const {
        return m_szName.empty() && IsRandom() ? "随机试卷" + std::to_string(ShownNumber())
                                              : m_szName;
    }
};
