#pragma once
// Builds pictures from surfaces: the picture of one top-level window with its descendants,
// and snapshots of the screen. Transparent pixels of a surface let what lies below show.

#include <span>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Surface.h"

namespace plat::gfx {

// Draws the visible surfaces onto target in z order (stable), each cut to its rectangle, its
// region and its clip. `origin` is where target's top-left pixel stands in the coordinates of
// the surfaces.
void DrawSurfaces(Bitmap& target, Point origin, std::span<const Surface* const> surfaces);

// The picture of root (its rectangle's size) with the descendants over it; their rectangles
// are in the same coordinates as root's. Root's region cuts everything: pixels outside it are
// transparent. Root's own visibility and z are not looked at.
Bitmap Compose(const Surface& root, std::span<const Surface* const> descendants);

// The pixels of a screen area: the background colour, then the top-level surfaces (rectangles
// in screen coordinates) in z order.
Bitmap Snapshot(const Rect& area, std::span<const Surface* const> topLevels, Color background);
inline Bitmap Snapshot(plat::Size screen, std::span<const Surface* const> topLevels,
                       Color background) {
    return Snapshot(Rect{0, 0, screen.cx, screen.cy}, topLevels, background);
}

}  // namespace plat::gfx
