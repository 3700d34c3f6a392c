#pragma once
// What the display shows: the pictures of windows (each with its non-HTML descendants, put
// together by the compositor), snapshots of the screen, and the list of visible top-level
// windows that the web display lays out (HTML windows there become frames of the browser).

#include <cstdint>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

namespace plat::ui {

class Window;

class Screen {
public:
    struct Entry {
        Hwnd hwnd = kNoWindow;
        Rect rect;  // screen coordinates
        int z = 0;  // bottom = 0
        bool html = false;
        std::uint64_t version = 0;  // moves whenever the window's picture may have changed
    };

    // Visible top-level windows, bottom to top.
    static std::vector<Entry> DisplayList();
    // The window's picture (its client size) with its visible descendants that are not HTML;
    // windows waiting to be painted are painted first. Pixels outside its region are clear.
    static gfx::Bitmap Render(Window& window);
    // The screen: `background`, every visible top-level window, and a dragged image on top.
    static gfx::Bitmap Snapshot(Color background = RGB(58, 110, 165));
};

}  // namespace plat::ui
