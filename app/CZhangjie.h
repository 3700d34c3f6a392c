#pragma once
// A chapter of a subject: its knowledge points in catalogue order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/CDateTimeSpan.h"
#include "app/CZSD.h"

class CKM;

class CZhangjie {
public:
    std::int32_t m_nID = 0;    // zjid, unique within its subject
    std::int32_t m_nKMID = 0;  // its subject
    std::string m_strName;
    CDateTimeSpan m_spanVideo;     // total video time (study report)
    CDateTimeSpan m_spanPractice;  // total practice time (statistics page)
    CKM* m_pKM = nullptr;
    std::vector<std::unique_ptr<CZSD>> m_arrZSD;  // owned, in catalogue order
};
