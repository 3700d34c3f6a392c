#pragma once
// A video lesson of a subject and the learner's progress on it.

#include <cstdint>
#include <string>

class CVideo {
public:
    std::int32_t m_nKMID = 0;
    std::int32_t m_nZJID = 0;
    std::int32_t m_nZSDID = 0;
    std::string m_strFileName;   // in the program's video folder; the key of its progress records
    std::int32_t m_nLength = 0;  // seconds
    std::int32_t m_nJifen = 0;
    std::string m_strDesc;
    std::int64_t m_tPlayStart = 0;
    std::int64_t m_tPlayStop = 0;
    std::int32_t m_nStartPos = 0;
    std::int32_t m_nEndPos = 0;  // resume point
    std::int32_t m_nTimeUsed = 0;
    std::int64_t m_tLastChange = 0;
    std::int32_t m_nStatus = 0;  // 1 watched to (length - 3 s), -1 not yet
    std::int32_t m_bStatusStored = 0;
    std::int32_t m_bChanged = 0;
};
