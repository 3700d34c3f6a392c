#pragma once
// The hit test of the page windows that have no title bar: a press in the top band of the
// window (the page's header) moves the window, as one on a title bar would.

#include <algorithm>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Messages.h"

// HTCAPTION for a point (screen coordinates) in the top `band` pixels of `window`, HTCLIENT
// elsewhere.
inline int DragBandHitTest(plat::Rect window, int band, plat::Point screen) {
    window.bottom = std::min(window.bottom, window.top + band);
    const bool inside = screen.x >= window.left && screen.x < window.right &&
                        screen.y >= window.top && screen.y < window.bottom;
    return static_cast<int>(inside ? plat::ui::HTCAPTION : plat::ui::HTCLIENT);
}
