#pragma once
// An image list: pictures of one size, optionally masked (the mask colour becomes
// transparent), and the drag calls that move one of them with the pointer.

#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/DragImage.h"
#include "platform/ui/Hwnd.h"

namespace plat::gfx {
class Canvas;
}

namespace plat::ui {

class ImageList {
public:
    // False for a size that no bitmap can have.
    bool Create(int cx, int cy, bool masked);
    bool IsCreated() const { return size_.cx > 0 && size_.cy > 0; }

    // Adds the images of a strip (as many as fit its width side by side). In a masked list the
    // pixels of `mask_color` become transparent. Answers the index of the first image, or -1.
    int Add(const gfx::Bitmap& strip, Color mask_color);
    int Add(const gfx::Bitmap& strip);
    int GetImageCount() const { return static_cast<int>(images_.size()); }
    Size GetIconSize() const { return size_; }
    const gfx::Bitmap* GetImage(int index) const;
    // Draws an image with its transparency at a point of the canvas.
    bool Draw(gfx::Canvas& canvas, int index, Point pt) const;

    // ---- Dragging ----
    // Starts a drag of one image; the pointer holds it at `hotspot`.
    bool BeginDrag(int index, Point hotspot) const;
    // Shows the image at a point given relative to `lock`'s top-left corner.
    static bool DragEnter(Hwnd lock, Point pt);
    static bool DragMove(Point pt);  // relative to the lock window again
    static bool DragLeave(Hwnd lock);
    static void EndDrag();
    static const DragImage& GetDragState();

private:
    int AddStrip(const gfx::Bitmap& strip, const Color* mask_color);

    Size size_;
    bool masked_ = false;
    std::vector<gfx::Bitmap> images_;
};

}  // namespace plat::ui
