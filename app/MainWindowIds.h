#pragma once
// The main window's timers and hot key, shared by the main window and the services that set
// them on it.

#include "platform/ui/Hwnd.h"

inline constexpr plat::ui::UINT IDT_QUESTION_TICK = 1001;   // next frame of the question, 1 s
inline constexpr plat::ui::UINT IDT_TEST_LOADING = 1002;    // exam loading page, 200 ms
inline constexpr plat::ui::UINT IDT_DEMO_STEP = 1003;       // step-wise demonstration
inline constexpr plat::ui::UINT IDT_TEST_COUNTDOWN = 1004;  // 90-minute exam clock
inline constexpr int HOTKEY_STOP_DEMO = 17;                 // F11 stops the demonstration
