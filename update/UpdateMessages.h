#pragma once
// The window messages the network workers post to the main window (lParam 0).

#include "platform/ui/Message.h"

inline constexpr plat::ui::UINT WM_UPDATE_FAILED = 0x464;   // wParam: failure code
inline constexpr plat::ui::UINT WM_UPDATE_CHECKED = 0x465;  // wParam: 1 newer data, else 0
// The start-up check found newer question data: the update-available box.
inline constexpr plat::ui::UINT WM_NOTICE_NEWER_DATA = 0x8000 + 0x32;
