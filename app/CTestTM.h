#pragma once
// One question slot of a paper. In a real-task paper m_nTMID is the grader code of the task.

#include <cstdint>

#include "app/CatalogueValues.h"

class CTM;

class CTestTM {
public:
    std::int32_t m_nState = TESTTM_NOT_OPENED;
    std::int32_t m_nKMID = 0;
    std::int32_t m_nTestID = 0;
    std::int32_t m_nIndex = 0;  // tmindex
    std::int32_t m_nTMID = 0;
    CTM* m_pTM = nullptr;        // not owned; null in real-task papers and for unknown ids
    std::int32_t m_nPoints = 0;  // raw points of a real-task slot
};
