#pragma once
// Draws the pictures of the simulated menus in the look of the simulated suite: a light bar
// with title buttons, white drop-down panels with a blue icon stripe and etched separators, and
// items whose hover picture has the blue selection frame. Pictures come out as JPEG bytes.

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"

namespace content {

struct MenuItemLook {
    std::string text;      // UTF-8 label, "(X)" access key included
    std::string shortcut;  // right-aligned, may be empty
    bool opener = false;   // draws the sub-menu arrow
};

class MenuPainter {
public:
    static constexpr int kStripe = 24;  // width of the icon stripe at a panel's left

    // The menu bar, `width` x `height`.
    static plat::gfx::Bitmap Bar(int width, int height);
    // A bar title; `hot` for the picture under the pointer.
    static plat::gfx::Bitmap Title(int width, int height, const std::string& text, bool hot);
    // A drop-down panel: border, stripe, and a separator line across each of `separators` (y of
    // the line in the panel).
    static plat::gfx::Bitmap Panel(int width, int height, const std::vector<int>& separators);
    // One item, `width` x `height`, drawn as it sits in its panel at x `left` (the stripe shows
    // through its left part).
    static plat::gfx::Bitmap Item(int width, int height, int left, const MenuItemLook& look,
                                  bool hot);

    // JPEG bytes of a picture; throws std::runtime_error when it cannot be encoded.
    static std::string Jpeg(const plat::gfx::Bitmap& picture);
};

}  // namespace content
