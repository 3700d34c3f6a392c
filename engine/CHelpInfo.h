#pragma once
// The hint box of a frame: where the hint bubble stands in the frame, its size (0 = automatic)
// and the frame's hint lines in method order. The lines belong to the question.

#include <vector>

class CHelpLine;

class CHelpInfo {
public:
    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nTrans = 1;
    std::vector<CHelpLine*> m_arrLines;
};
