#include "platform/gfx/Canvas.h"

#include <cairo.h>

#include <algorithm>

namespace plat::gfx {

Canvas::Canvas(Bitmap& target) : target_(target) {
    if (target.IsEmpty()) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    } else {
        surface_ = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(target.Data()), CAIRO_FORMAT_ARGB32, target.Width(),
            target.Height(), target.Stride());
    }
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
}

void Canvas::SelectClipRegion(const Region& region) {
    clip_ = region;
    ApplyClip();
}

void Canvas::IntersectClipRect(const Rect& rect) {
    SelectClipRegion(GetClipRegion().Intersect(Region(rect)));
}

void Canvas::ClearClip() {
    clip_.reset();
    ApplyClip();
}

Region Canvas::GetClipRegion() const {
    Region whole(target_.Bounds());
    return clip_ ? clip_->Intersect(whole) : whole;
}

void Canvas::ApplyClip() {
    cairo_reset_clip(cr_);
    if (!clip_) {
        return;
    }
    cairo_new_path(cr_);
    for (const Rect& r : clip_->Rects()) {
        cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
    }
    cairo_clip(cr_);  // an empty path clips everything away
}

void Canvas::ForEachSpan(const Rect& area, const std::function<void(int, int, int)>& fn) {
    Rect bounded;
    if (!bounded.IntersectRect(area, target_.Bounds())) {
        return;
    }
    if (!clip_) {
        for (int y = bounded.top; y < bounded.bottom; ++y) {
            fn(y, bounded.left, bounded.right);
        }
        return;
    }
    for (const Rect& r : clip_->Intersect(Region(bounded)).Rects()) {
        for (int y = r.top; y < r.bottom; ++y) {
            fn(y, r.left, r.right);
        }
    }
}

void Canvas::BeginPixels() {
    cairo_surface_flush(surface_);
}

void Canvas::EndPixels() {
    cairo_surface_mark_dirty(surface_);
}

void Canvas::SetSourceColor(Color c) {
    cairo_set_source_rgb(cr_, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void Canvas::FillRect(const Rect& rect, Color color) {
    BeginPixels();
    const std::uint32_t word = Bitmap::PackOpaque(color);
    ForEachSpan(rect, [&](int y, int x0, int x1) {
        std::fill(target_.Row(y) + x0, target_.Row(y) + x1, word);
    });
    EndPixels();
}

void Canvas::FillRect(const Rect& rect, const Brush& brush) {
    if (brush.style == BrushStyle::kSolid) {
        FillRect(rect, brush.color);
    }
}

void Canvas::FillRegion(const Region& region, Color color) {
    for (const Rect& r : region.Rects()) {
        FillRect(r, color);
    }
}

}  // namespace plat::gfx
