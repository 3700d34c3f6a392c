#pragma once
// One frame of a question as its course file describes it: pictures, hint figures, hint box
// and hint lines, and the window that shows it.

#include <cstdint>
#include <string>

#include "engine/CHelpInfo.h"
#include "engine/CObject.h"
#include "platform/gfx/Geometry.h"

class CFrame;

class CFrameInfo : public CObject {
public:
    std::string m_strBkImage;    // backG_n
    std::string m_strViceImage;  // ViceG_n; empty = no overlay
    plat::Point m_ptBk;          // BGPos_n
    plat::Point m_ptVice;        // VGPos_n
    std::string m_strFocus;      // focus_n: the hint-figure string
    CHelpInfo m_helpInfo;
    int m_nFrame = 0;               // 1-based
    std::int32_t m_bInstalled = 0;  // the script's handlers were installed for it
    CFrame* m_pFrame = nullptr;     // the frame's window; owned by the question's window list
};
