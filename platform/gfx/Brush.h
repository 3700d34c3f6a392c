#pragma once
// How shapes are filled: a solid colour, or nothing (the hollow brush).

#include "platform/gfx/Color.h"

namespace plat::gfx {

enum class BrushStyle { kSolid, kNull };

struct Brush {
    BrushStyle style = BrushStyle::kSolid;
    Color color = RGB(255, 255, 255);

    static constexpr Brush Solid(Color c) { return {BrushStyle::kSolid, c}; }
    static constexpr Brush Null() { return {BrushStyle::kNull, 0}; }
};

}  // namespace plat::gfx
