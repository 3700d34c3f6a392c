#pragma once
// One window's picture as the compositor sees it: the pixels the window painted, where it
// stands, how high it lies, whether it shows, and its shape. The compositor knows nothing of
// windows; the window layer fills these in.

#include <optional>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"

namespace plat::gfx {

struct Surface {
    Bitmap bitmap;  // drawn with its top-left pixel at rect's top-left; cut to rect
    // When set, these pixels are drawn instead of `bitmap`, without copying them; the bitmap
    // pointed to must live and keep still until the composition returns.
    const Bitmap* view = nullptr;
    Rect rect;  // position and size, in the coordinates of the composition
    int z = 0;  // drawn from low to high z; equal z in the order given
    bool visible = true;
    std::optional<Region> region;  // the window region, in the surface's own coordinates
    std::optional<Region> clip;    // in composition coordinates: what the ancestors leave visible

    const Bitmap& Pixels() const { return view != nullptr ? *view : bitmap; }
};

}  // namespace plat::gfx
