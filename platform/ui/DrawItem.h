#pragma once
// The owner-draw request (WM_DRAWITEM's lParam): what to paint and where.

#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

namespace plat::gfx {
class Canvas;
}

namespace plat::ui {

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;  // ODS_*
    Hwnd hwndItem = kNoWindow;
    gfx::Canvas* hDC = nullptr;
    Rect rcItem;
};

}  // namespace plat::ui
