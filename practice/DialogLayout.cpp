/*
 * Computes window rectangles from sizes alone, with no stored state. Both functions work around a
 * 1024-wide page area, centred when the screen has room to spare and pushed to an edge when it
 * hasn't.
 */
#include "practice/DialogLayout.h"

namespace practice {

namespace {

constexpr int kAreaWidth = 1024;
constexpr int kAreaHeight = 686;
constexpr int kPlayerHeight = 600;
constexpr int kCaption = 42;

}  // namespace

BannerPlaces PlaceBanners(plat::Size screen, int side_count, int bottom_count) {
    BannerPlaces places;
    const int cx = screen.cx;
    const int cy = screen.cy;
    const int pad = cy == 600 ? 0 : 10;
    const int dx = cx - kAreaWidth;
    const int dy = cy - kAreaHeight;
    if (side_count > 0 && dx >= 120) {
        // At 1280 wide, dx is 256: the left banner is 118 wide and the right one starts at 1162,
        // each 10 pixels from a centred frame spanning 128 to 1152.
        if (dx > 240) {
            places.left = {plat::Rect::FromPointSize({0, 0}, {(dx - 20) / 2, 600 + pad}), 1};
            // The right banner reaches past the screen's edge; the screen clips it.
            places.right = {plat::Rect::FromPointSize({(cx + 1044) / 2, 0}, {cx, 600 + pad}), 2};
        } else {
            places.right = {plat::Rect::FromPointSize({1034, 0}, {dx - 20, 600 + pad}), 2};
        }
    }
    if (dy >= 200 && bottom_count > 0) {
        // A screen 1024 high gives top 875 and height 139, which leaves 10 pixels free below the
        // banner.
        places.bottom = {
            plat::Rect::FromPointSize({0, cy / 2 + 343 + 2 * pad}, {cx, cy / 2 - 343 - 3 * pad}),
            0};
    }
    return places;
}

PlayerPlaces PlacePlayer(plat::Size screen, plat::Size panel) {
    const int cx = screen.cx;
    const int cy = screen.cy;
    const int w = panel.cx;
    const int h = panel.cy;
    PlayerPlaces p;
    // With room for a panel on both sides, the panel touches the centred page's right edge;
    // otherwise it stands against the screen's right edge.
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

}  // namespace practice
