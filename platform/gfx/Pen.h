#pragma once
// How lines and outlines are drawn: style, width in pixels and colour. As with GDI pens, a
// dashed or dotted style applies to one-pixel pens; wider pens draw solid.

#include "platform/gfx/Color.h"

namespace plat::gfx {

enum class PenStyle { kSolid, kDash, kDot, kDashDot, kNull };

struct Pen {
    PenStyle style = PenStyle::kSolid;
    int width = 1;  // 0 draws as 1, like a cosmetic pen
    Color color = RGB(0, 0, 0);

    static constexpr Pen Solid(Color c, int width = 1) { return {PenStyle::kSolid, width, c}; }
    static constexpr Pen Null() { return {PenStyle::kNull, 1, 0}; }
};

}  // namespace plat::gfx
