#pragma once
// One scoring item of one graded task. Graders make one per item and append it to
// Globals::s_arrCheckPoint, which owns it.

#include <cstdint>
#include <string>

class CCheckPoint {
public:
    virtual ~CCheckPoint() = default;

    std::int32_t m_nId = 0;      // grader code x 100 + item number (from 1, in append order)
    std::int32_t m_nPoints = 0;  // what the item is worth
    std::int32_t m_bPassed = 0;  // 1 when the learner's result meets the item
    std::string m_strMessage;    // pass text, or the failure text that applies (UTF-8)
};
