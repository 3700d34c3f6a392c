#pragma once
// The program's own window messages and the timers of the frame windows.

#include "platform/ui/Hwnd.h"

inline constexpr plat::ui::UINT WM_LOAD_QUESTION = 2026;       // exam stage: load question wParam
inline constexpr plat::ui::UINT WM_QUESTION_DONE = 2027;       // question done / go to wParam
inline constexpr plat::ui::UINT WM_GOTO_FRAME = 2030;          // frame wParam, 0 = next
inline constexpr plat::ui::UINT WM_SET_FOCUS_TEXT = 2031;      // text wParam into the focus
inline constexpr plat::ui::UINT WM_SHOW_CLICK_CIRCLE = 2032;   // ripple at wParam x*10000+y
inline constexpr plat::ui::UINT WM_CLOSE_CLICK_CIRCLE = 2033;  //
inline constexpr plat::ui::UINT WM_MOVE_FAKE_CURSOR = 2034;    // fake pointer to (wParam, lParam)
inline constexpr plat::ui::UINT WM_CLOSE_FAKE_CURSOR = 2035;   //

inline constexpr plat::ui::UINT IDT_FRAME_BLINK = 100;       // hint blink, every 800 ms
inline constexpr plat::ui::UINT IDT_FRAME_CLICK = 102;       // deferred single click
inline constexpr plat::ui::UINT IDT_FRAME_CLICKCOUNT = 103;  // click-count window

inline constexpr int kFrameBlinkMs = 800;
