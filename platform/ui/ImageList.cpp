/*
 * Cuts bitmap strips into pictures of one size, paints them with their transparency, and moves one
 * of them over the screen as a drag image. The pictures belong to the list, but the drag state
 * belongs to the desktop: BeginDrag copies a picture into the desktop's DragImage, and the static
 * drag calls work on that copy without touching a list. DragEnter, DragMove and DragLeave answer
 * false until BeginDrag has succeeded, and EndDrag puts the state back to its defaults.
 */
#include "platform/ui/ImageList.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Window.h"

namespace plat::ui {

namespace {

// The screen position of a point given relative to a window's top-left corner.
std::optional<Point> ToScreen(Hwnd lock, Point pt) {
    if (lock == kNoWindow) {
        return pt;
    }
    // The locked window can be gone by the time the pointer moves, so a handle that finds no
    // window gives nullopt and the drag call answers false.
    Window* w = Window::FromHandle(lock);
    if (w == nullptr) {
        return std::nullopt;
    }
    return w->GetWindowRect().TopLeft() + pt;
}

}  // namespace

bool ImageList::Create(int cx, int cy, bool masked) {
    // A refused size leaves the existing list as it was; an accepted one drops the old pictures,
    // which were cut to the old size.
    if (cx <= 0 || cy <= 0 || !gfx::Bitmap::IsValidSize(cx, cy)) {
        return false;
    }
    size_ = Size{cx, cy};
    masked_ = masked;
    images_.clear();
    return true;
}

int ImageList::Add(const gfx::Bitmap& strip, Color mask_color) {
    return AddStrip(strip, masked_ ? &mask_color : nullptr);
}

int ImageList::Add(const gfx::Bitmap& strip) {
    return AddStrip(strip, nullptr);
}

int ImageList::AddStrip(const gfx::Bitmap& strip, const Color* mask_color) {
    if (!IsCreated() || strip.Width() < size_.cx || strip.Height() < size_.cy) {
        return -1;
    }
    const int first = GetImageCount();
    // Only whole images are taken: with a width of 16, a strip of 40 gives two, at x 0 and 16,
    // because 32 + 16 is past its end.
    for (int x = 0; x + size_.cx <= strip.Width(); x += size_.cx) {
        gfx::Bitmap image = strip.Crop(Rect{x, 0, x + size_.cx, size_.cy});
        if (mask_color != nullptr) {
            for (int py = 0; py < image.Height(); ++py) {
                for (int px = 0; px < image.Width(); ++px) {
                    if (image.GetPixelColor(px, py) == *mask_color) {
                        image.SetPixel(px, py, Rgba{});
                    }
                }
            }
        }
        images_.push_back(std::move(image));
    }
    return first;
}

const gfx::Bitmap* ImageList::GetImage(int index) const {
    if (index < 0 || index >= GetImageCount()) {
        return nullptr;
    }
    // The pointer goes into the vector, so a later Add or Create can leave it dangling.
    return &images_[static_cast<std::size_t>(index)];
}

bool ImageList::Draw(gfx::Canvas& canvas, int index, Point pt) const {
    const gfx::Bitmap* image = GetImage(index);
    if (image == nullptr) {
        return false;
    }
    canvas.AlphaBlend(pt, *image, image->Bounds());
    return true;
}

bool ImageList::BeginDrag(int index, Point hotspot) const {
    const gfx::Bitmap* image = GetImage(index);
    DragImage& drag = Desktop::Get().Drag();
    if (image == nullptr || drag.dragging) {
        return false;
    }
    drag = DragImage{};
    drag.dragging = true;
    drag.hotspot = hotspot;
    drag.image = *image;
    return true;
}

bool ImageList::DragEnter(Hwnd lock, Point pt) {
    DragImage& drag = Desktop::Get().Drag();
    auto screen = ToScreen(lock, pt);
    if (!drag.dragging || !screen) {
        return false;
    }
    drag.lock = lock;
    drag.pos = *screen;
    drag.shown = true;
    Desktop::Get().MarkDisplayChanged();
    return true;
}

bool ImageList::DragMove(Point pt) {
    DragImage& drag = Desktop::Get().Drag();
    // The point is relative to the window that DragEnter stored; once DragLeave has cleared the
    // lock, it is taken as a screen position.
    auto screen = ToScreen(drag.lock, pt);
    if (!drag.dragging || !screen) {
        return false;
    }
    drag.pos = *screen;
    Desktop::Get().MarkDisplayChanged();
    return true;
}

bool ImageList::DragLeave(Hwnd lock) {
    DragImage& drag = Desktop::Get().Drag();
    if (!drag.dragging) {
        return false;
    }
    drag.shown = false;
    drag.lock = kNoWindow;
    Desktop::Get().MarkDisplayChanged();
    return true;
}

void ImageList::EndDrag() {
    Desktop::Get().Drag() = DragImage{};
    Desktop::Get().MarkDisplayChanged();
}

const DragImage& ImageList::GetDragState() {
    return Desktop::Get().Drag();
}

}  // namespace plat::ui
