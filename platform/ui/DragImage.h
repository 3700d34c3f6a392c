#pragma once
// The image being dragged (ImageList_BeginDrag .. EndDrag): one at a time, as on the system's
// platform. Kept by the desktop; the screen snapshot draws it on top.

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

namespace plat::ui {

struct DragImage {
    bool dragging = false;  // between BeginDrag and EndDrag
    bool shown = false;     // between DragEnter and DragLeave
    Hwnd lock = kNoWindow;  // the window named by DragEnter
    Point pos;              // the pointer, in screen coordinates
    Point hotspot;          // the pointer's place in the image
    gfx::Bitmap image;

    // Where the image's top-left pixel lies on the screen.
    Point ImageOrigin() const { return pos - hotspot; }
};

}  // namespace plat::ui
