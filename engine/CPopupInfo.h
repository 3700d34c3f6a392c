#pragma once
// One window attached to a skinned dialog: for a popup, an offset from the dialog's screen
// origin; for a fixed child, a position in the dialog's client coordinates.

#include "engine/CObject.h"

namespace plat::ui {
class Window;
}

class CPopupInfo : public CObject {
public:
    CPopupInfo(int x, int y, plat::ui::Window* wnd) : m_nX(x), m_nY(y), m_pWnd(wnd) {}

    int m_nX = 0;
    int m_nY = 0;
    plat::ui::Window* m_pWnd = nullptr;  // not owned
};
