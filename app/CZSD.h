#pragma once
// A knowledge point of a chapter: its questions in catalogue order (the questions themselves
// belong to the catalogue's question list).

#include <cstdint>
#include <string>
#include <vector>

class CTM;
class CZhangjie;

class CZSD {
public:
    std::int32_t m_nID = 0;  // zsdid, unique within its chapter
    std::int32_t m_nKMID = 0;
    std::int32_t m_nZJID = 0;
    std::string m_strDesc;
    std::int32_t m_nRequire = 0;  // requirement level as the catalogue gives it
    CZhangjie* m_pZhangjie = nullptr;
    std::vector<CTM*> m_arrTM;  // not owned
};
