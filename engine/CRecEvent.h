#pragma once
// One step of a question's demonstration script: a pointer move, a button or key event, typed
// text, a frame jump, a wait or a mode switch. The question holds its steps in
// CFrameMgr::m_arrSlide, in script order.

#include <cstdint>
#include <memory>

#include "engine/CObject.h"

class CRecEvent : public CObject {
public:
    // Step kinds, as the script's command words name them.
    enum Kind : std::int32_t {
        kDelay = 1,
        kMoveTo = 2,
        kLeftDown = 3,
        kLeftUp = 4,
        kRightDown = 5,
        kRightUp = 6,
        kLeftClick = 7,
        kLeftDoubleClick = 8,
        kRightClick = 9,
        kKeyDown = 10,
        kKeyUp = 11,
        kInputFocus = 12,
        kGoto = 13,
        kBeginMouse = 14,
        kEndMouse = 15,
        kGoDirect = 16,
        kMoveMode = 17,
        kFocusMode = 18,
    };

    CRecEvent() = default;
    ~CRecEvent() override = default;

    std::int32_t m_nKind = 0;
    std::int32_t m_nMsg = 0;  // the window message the step stands for, else 0 (not read)
    std::int32_t m_nX = 0;    // MoveTo: x; KeyDown/KeyUp: virtual key
    std::int32_t m_nY = 0;    // MoveTo: y; KeyDown/KeyUp: scan code; else the number argument
    // InputFocus only: the text (UTF-8, NUL-terminated) in a buffer of three times the script
    // text's length plus one byte; null for every other kind.
    std::unique_ptr<char[]> m_pszText;
};
