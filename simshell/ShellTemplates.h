#pragma once
// The dialog templates of the simulated shell's windows (129, the empty child, is the engine's
// FrameTemplate()).

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Styles.h"

// 130: the start menu's cascading panels, an empty popup without caption or border.
inline plat::ui::DialogTemplate PopupPanelTemplate() {
    return {130, 316, 181, plat::ui::WS_POPUP};
}

// 137: the start-menu page of the taskbar properties sheet, a child with real controls.
inline plat::ui::DialogTemplate StartMenuPageTemplate() {
    return {137, 235, 278, plat::ui::WS_CHILD};
}
