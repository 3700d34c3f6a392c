#pragma once
// The dialog templates of the engine's windows.

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Styles.h"

// 129: frame windows, finish pictures, simulated menu panels (child, no controls).
inline plat::ui::DialogTemplate FrameTemplate() {
    return {129, 316, 181, plat::ui::WS_CHILD};
}

// 135: the hint bubble, a popup whose face is the browser control 1034.
inline plat::ui::DialogTemplate HintTemplate() {
    return {135, 187, 96, plat::ui::WS_POPUP};
}

inline constexpr int IDC_HINT_BROWSER = 1034;
