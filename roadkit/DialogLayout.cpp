/*
 * Works out positions from sizes alone; it keeps no state and moves no window.
 */
#include "roadkit/DialogLayout.h"

#include <algorithm>

namespace roadkit {

namespace {

constexpr int kAreaWidth = 1024;
constexpr int kPlayerHeight = 600;
constexpr int kCaption = 42;

}  // namespace

PlayerPlaces PlacePlayer(plat::Size screen, plat::Size panel) {
    const int cx = screen.cx;
    const int cy = screen.cy;
    const int w = panel.cx;
    const int h = panel.cy;
    PlayerPlaces p;
    // A 300 x 200 panel on a 1920 x 1080 screen passes each first test: the panel goes to (1472,
    // 840) and the player to (448, 282), 240 plus the caption.
    p.panel.x = cx > 2 * w + 1024 ? cx / 2 + 512 : cx - w;
    p.panel.y = cy > 2 * h + 600 ? cy / 2 + 300 : cy - h;
    int x = 0;
    if (cx > 2 * w + 800) {
        x = cx / 2 - 512;
    } else if (cx > w + 1024) {
        x = cx - 1024 - w;
    }
    int y = 0;
    if (cy > 2 * h + 600) {
        y = cy / 2 - 300;
    } else if (cy > h + 600) {
        y = cy - 600 - h;
    }
    p.player = plat::Rect::FromPointSize({x, y + kCaption}, {kAreaWidth, kPlayerHeight});
    return p;
}

plat::Rect KeptOnScreen(const plat::Rect& window, plat::Size screen) {
    // The outer max decides for oversized windows: 1200 wide on 1024 gives at most -176, raised to
    // 0.
    const int x = std::max(0, std::min(window.left, screen.cx - window.Width()));
    const int y = std::max(0, std::min(window.top, screen.cy - window.Height()));
    return plat::Rect::FromPointSize({x, y}, window.Size());
}

}  // namespace roadkit
