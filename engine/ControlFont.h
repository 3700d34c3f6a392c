#pragma once
// The shared control font of the current question (Globals::s_pFrameFont), as the callback
// controls set it on themselves when their window is made. Nothing happens without a question.

#include "app/Globals.h"
#include "platform/gfx/Font.h"
#include "platform/ui/Window.h"

inline void SetControlFont(plat::ui::Window& control) {
    if (Globals::s_pFrameFont != nullptr) {
        control.SetFont(*Globals::s_pFrameFont, true);
    }
}
