#pragma once
// A course description record. Nothing in the system fills or reads it.

#include <string>

class CCourseInfo {
public:
    std::string m_strName;
    std::string m_strDesc;
    std::string m_strTeacher;
    std::string m_strMemo;
};
