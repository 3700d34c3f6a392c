#pragma once
// A requirement record. Nothing in the system fills or reads it.

#include <string>

class CRequire {
public:
    std::string m_strName;
    std::string m_strDesc;
};
