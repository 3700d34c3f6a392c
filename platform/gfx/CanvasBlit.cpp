// The blits of Canvas: pixel copies done by hand so that every pixel is exact, and the
// stretch through cairo.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gfx/Canvas.h"

namespace plat::gfx {

namespace {

// Where a blit reads and where it writes, after clipping the source rectangle to the source.
struct BlitPlan {
    const Bitmap* src = nullptr;
    Rect from;    // in the source
    Rect to;      // in the target, same size
    Bitmap copy;  // the source pixels, when source and target are the same bitmap
};

bool PlanBlit(const Bitmap& target, Point dst, const Bitmap& src, const Rect& srcRect,
              BlitPlan& plan) {
    Rect from;
    if (!from.IntersectRect(srcRect, src.Bounds())) {
        return false;
    }
    plan.to = from;
    plan.to.OffsetRect(dst.x - srcRect.left, dst.y - srcRect.top);
    if (&src == &target) {
        plan.copy = src.Crop(from);
        plan.src = &plan.copy;
        plan.from = plan.copy.Bounds();
    } else {
        plan.src = &src;
        plan.from = from;
    }
    return true;
}

bool IsKey(std::uint32_t word, std::uint32_t keyWord, Color key) {
    if ((word >> 24) == 0xFF) {
        return word == keyWord;
    }
    const Rgba p = Bitmap::Unpack(word);
    return p.a != 0 && p.ToColor() == key;
}

// Dark enough to count as drawn ink in the disabled look.
bool IsInk(std::uint32_t word) {
    const Rgba p = Bitmap::Unpack(word);
    if (p.a < 128) {
        return false;
    }
    return 299 * p.r + 587 * p.g + 114 * p.b < 192 * 1000;
}

}  // namespace

void Canvas::BlitSpans(Point dst, const Bitmap& src, const Rect& srcRect,
                       const std::function<void(const std::uint32_t*, std::uint32_t*, int)>& row) {
    BlitPlan plan;
    if (!PlanBlit(target_, dst, src, srcRect, plan)) {
        return;
    }
    BeginPixels();
    ForEachSpan(plan.to, [&](int y, int x0, int x1) {
        const std::uint32_t* in =
            plan.src->Row(y - plan.to.top + plan.from.top) + (x0 - plan.to.left + plan.from.left);
        row(in, target_.Row(y) + x0, x1 - x0);
    });
    EndPixels();
}

void Canvas::BitBlt(Point dst, const Bitmap& src, const Rect& srcRect) {
    BlitSpans(dst, src, srcRect,
              [](const std::uint32_t* in, std::uint32_t* out, int n) { std::copy_n(in, n, out); });
}

void Canvas::TransparentBlt(Point dst, const Bitmap& src, const Rect& srcRect, Color key) {
    const std::uint32_t keyWord = Bitmap::PackOpaque(key);
    BlitSpans(dst, src, srcRect, [&](const std::uint32_t* in, std::uint32_t* out, int n) {
        for (int i = 0; i < n; ++i) {
            if (!IsKey(in[i], keyWord, key)) {
                out[i] = in[i];
            }
        }
    });
}

void Canvas::GreyedBlt(Point dst, const Bitmap& src, const Rect& srcRect,
                       std::optional<Color> key) {
    BlitPlan plan;
    if (!PlanBlit(target_, dst, src, srcRect, plan)) {
        return;
    }
    // Ink map of the source rectangle with a border of one pixel on the left and top, so that
    // the highlight of (x - 1, y - 1) is a plain lookup.
    const int w = plan.from.Width(), h = plan.from.Height();
    std::vector<unsigned char> ink(static_cast<std::size_t>(w + 1) * (h + 1), 0);
    const std::uint32_t keyWord = key ? Bitmap::PackOpaque(*key) : 0;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* in = plan.src->Row(plan.from.top + y) + plan.from.left;
        for (int x = 0; x < w; ++x) {
            const bool keyed = key && IsKey(in[x], keyWord, *key);
            ink[static_cast<std::size_t>(y + 1) * (w + 1) + (x + 1)] = !keyed && IsInk(in[x]);
        }
    }
    auto inkAt = [&](int x, int y) {  // x, y in 0..w, 0..h of the drawn area, border included
        return x >= 1 && y >= 1 && ink[static_cast<std::size_t>(y) * (w + 1) + x] != 0;
    };
    const std::uint32_t shadow = Bitmap::PackOpaque(RGB(128, 128, 128));
    const std::uint32_t highlight = Bitmap::PackOpaque(RGB(255, 255, 255));
    Rect area{plan.to.left, plan.to.top, plan.to.right + 1, plan.to.bottom + 1};
    BeginPixels();
    ForEachSpan(area, [&](int y, int x0, int x1) {
        std::uint32_t* out = target_.Row(y);
        const int ly = y - area.top;
        for (int x = x0; x < x1; ++x) {
            const int lx = x - area.left;
            if (lx < w && ly < h && inkAt(lx + 1, ly + 1)) {
                out[x] = shadow;
            } else if (inkAt(lx, ly)) {
                out[x] = highlight;
            }
        }
    });
    EndPixels();
}

void Canvas::AlphaBlend(Point dst, const Bitmap& src, const Rect& srcRect) {
    BlitSpans(dst, src, srcRect, [](const std::uint32_t* in, std::uint32_t* out, int n) {
        for (int i = 0; i < n; ++i) {
            const std::uint32_t s = in[i], a = s >> 24;
            if (a == 0xFF) {
                out[i] = s;
            } else if (a != 0) {
                // premultiplied "over": d = s + d * (255 - a) / 255, channel by channel
                const std::uint32_t d = out[i], k = 255 - a;
                std::uint32_t r = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    const std::uint32_t c =
                        ((s >> shift) & 0xFF) + (((d >> shift) & 0xFF) * k + 127) / 255;
                    r |= std::min<std::uint32_t>(c, 255) << shift;
                }
                out[i] = r;
            }
        }
    });
}

void Canvas::StretchBlt(const Rect& dstRect, const Bitmap& src, const Rect& srcRect,
                        StretchMode mode) {
    if (srcRect.IsRectEmpty() || dstRect.Width() == 0 || dstRect.Height() == 0 || src.IsEmpty()) {
        return;
    }
    // cairo reads the source while writing the target: give it a copy when they are the same.
    const Bitmap copy = &src == &target_ ? src : Bitmap();
    const Bitmap& from = &src == &target_ ? copy : src;
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(from.Data())),
        CAIRO_FORMAT_ARGB32, from.Width(), from.Height(), from.Stride());
    const double sx = static_cast<double>(dstRect.Width()) / srcRect.Width();
    const double sy = static_cast<double>(dstRect.Height()) / srcRect.Height();

    cairo_save(cr_);
    Rect area = dstRect;
    area.NormalizeRect();
    cairo_rectangle(cr_, area.left, area.top, area.Width(), area.Height());
    cairo_clip(cr_);
    cairo_translate(cr_, dstRect.left - srcRect.left * sx, dstRect.top - srcRect.top * sy);
    cairo_scale(cr_, sx, sy);
    cairo_set_source_surface(cr_, source, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr_);
    cairo_pattern_set_filter(
        pattern, mode == StretchMode::kNearest ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    Rect inside;
    inside.IntersectRect(srcRect, from.Bounds());
    cairo_rectangle(cr_, inside.left, inside.top, inside.Width(), inside.Height());
    cairo_fill(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(source);
}

}  // namespace plat::gfx
