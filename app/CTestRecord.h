#pragma once
// One finished attempt of a paper.

#include <cstdint>
#include <vector>

class CTestRecord {
public:
    // Appends a wrong question; the list grows as needed and m_nWrongCount follows it.
    void AddWrong(std::int32_t tmid) {
        m_arrWrongTMID.push_back(tmid);
        m_nWrongCount = static_cast<std::int32_t>(m_arrWrongTMID.size());
    }

    std::int32_t m_nKMID = 0;
    std::int32_t m_nTestID = 0;
    std::int32_t m_nLastChange = 0;  // seconds since 1970, low 32 bits; matches its wrong rows
    std::int32_t m_nTimeUsed = 0;
    std::int32_t m_nScore = 0;  // percent
    // Handed in after the answer was looked at: its score of 0 is no score. Such an attempt has
    // no exam record (tb_op_test) of its end, by which it is known again at the next start.
    std::int32_t m_bNotScored = 0;
    std::int32_t m_nWrongCount = 0;
    std::vector<std::int32_t> m_arrWrongTMID;  // in paper order
};
