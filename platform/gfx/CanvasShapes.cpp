// Lines and shapes of Canvas. One-pixel pens are stepped by hand (as GDI's cosmetic pens are,
// with their dash patterns); wider pens and curves go through cairo without anti-aliasing.

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>

#include "platform/gfx/Canvas.h"

namespace plat::gfx {

namespace {

// On and off runs, in pixels, of the styled one-pixel pens.
std::span<const int> DashPattern(PenStyle style) {
    static constexpr std::array<int, 2> kDash{18, 6};
    static constexpr std::array<int, 2> kDot{3, 3};
    static constexpr std::array<int, 4> kDashDot{9, 6, 3, 6};
    switch (style) {
        case PenStyle::kDash:
            return kDash;
        case PenStyle::kDot:
            return kDot;
        case PenStyle::kDashDot:
            return kDashDot;
        default:
            return {};
    }
}

bool PatternOn(std::span<const int> pattern, int pos) {
    if (pattern.empty()) {
        return true;
    }
    int period = 0;
    for (int run : pattern)
        period += run;
    pos %= period;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pos < pattern[i]) {
            return i % 2 == 0;
        }
        pos -= pattern[i];
    }
    return false;
}

bool IsThin(const Pen& pen) {
    return pen.width <= 1;
}

}  // namespace

// Cuts the segment from a to b to the box (Liang-Barsky); false when it misses the box.
static bool ClipSegment(Point& a, Point& b, const Rect& box) {
    const double x0 = a.x, y0 = a.y, dx = static_cast<double>(b.x) - a.x,
                 dy = static_cast<double>(b.y) - a.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - box.left, box.right - x0, y0 - box.top, box.bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1)
            return false;
    }
    const Point from = a;
    a = {static_cast<int>(std::lround(x0 + t0 * dx)), static_cast<int>(std::lround(y0 + t0 * dy))};
    if (t1 < 1) {
        b = {static_cast<int>(std::lround(from.x + t1 * dx)),
             static_cast<int>(std::lround(from.y + t1 * dy))};
    }
    return true;
}

void Canvas::StrokeThinLine(Point from, Point to, int& patternPos) {
    const std::span<const int> pattern = DashPattern(pen_.style);
    const std::uint32_t word = Bitmap::PackOpaque(pen_.color);
    const Rect bounds = target_.Bounds();
    const long long steps = std::max(std::llabs(static_cast<long long>(to.x) - from.x),
                                     std::llabs(static_cast<long long>(to.y) - from.y));
    const int patternEnd = static_cast<int>((patternPos + steps) % 720720);
    // A line reaching far outside is cut to the bitmap and a pixel around it first, so that
    // wild coordinates cost no more than the pixels they cross.
    Rect box = bounds;
    box.InflateRect(1, 1);
    if (!box.PtInRect(from) || !box.PtInRect(to)) {
        const Point start = from;
        if (!ClipSegment(from, to, box)) {
            patternPos = patternEnd;
            return;
        }
        patternPos +=
            static_cast<int>(std::max(std::llabs(static_cast<long long>(from.x) - start.x),
                                      std::llabs(static_cast<long long>(from.y) - start.y)) %
                             720720);
    }
    // Bresenham from `from` up to, not including, `to`.
    int x = from.x, y = from.y;
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1, stepY = from.y < to.y ? 1 : -1;
    int err = dx + dy;
    BeginPixels();
    while (x != to.x || y != to.y) {
        if (PatternOn(pattern, patternPos++) && bounds.PtInRect({x, y}) &&
            (!clip_ || clip_->Contains(x, y))) {
            target_.Row(y)[x] = word;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
    EndPixels();
    patternPos = patternEnd;
}

void Canvas::StrokePath(bool close) {
    if (close) {
        cairo_close_path(cr_);
    }
    if (pen_.style == PenStyle::kNull) {
        cairo_new_path(cr_);
        return;
    }
    SetSourceColor(pen_.color);
    cairo_set_line_width(cr_, std::max(1, pen_.width));
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    const std::span<const int> pattern =
        IsThin(pen_) ? DashPattern(pen_.style) : std::span<const int>{};
    double dashes[4];
    for (std::size_t i = 0; i < pattern.size(); ++i)
        dashes[i] = pattern[i];
    cairo_set_dash(cr_, dashes, static_cast<int>(pattern.size()), 0);
    if (IsThin(pen_)) {
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    }
    cairo_stroke(cr_);
}

void Canvas::LineTo(Point p) {
    Line(pos_, p);
    pos_ = p;
}

void Canvas::Line(Point from, Point to) {
    const Point pts[] = {from, to};
    Polyline(pts);
}

void Canvas::Polyline(std::span<const Point> points) {
    if (points.size() < 2 || pen_.style == PenStyle::kNull) {
        return;
    }
    if (IsThin(pen_)) {
        int patternPos = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            StrokeThinLine(points[i], points[i + 1], patternPos);
        }
        return;
    }
    cairo_new_path(cr_);
    for (const Point& p : points) {
        cairo_line_to(cr_, p.x + 0.5, p.y + 0.5);
    }
    StrokePath(false);
}

void Canvas::Polygon(std::span<const Point> points) {
    if (points.size() < 2) {
        return;
    }
    if (brush_.style == BrushStyle::kSolid) {
        FillRegion(Region::FromPolygon(points), brush_.color);
    }
    if (pen_.style == PenStyle::kNull) {
        return;
    }
    std::vector<Point> closed(points.begin(), points.end());
    closed.push_back(points.front());
    Polyline(closed);
}

void Canvas::Rectangle(const Rect& rect) {
    Rect r = rect;
    r.NormalizeRect();
    if (pen_.style == PenStyle::kNull) {
        // GDI leaves out the right column and the bottom row without a pen.
        FillRect({r.left, r.top, r.right - 1, r.bottom - 1}, brush_);
        return;
    }
    FillRect(r, brush_);
    if (r.IsRectEmpty()) {
        return;
    }
    if (IsThin(pen_)) {
        const Point pts[] = {{r.left, r.top},
                             {r.right - 1, r.top},
                             {r.right - 1, r.bottom - 1},
                             {r.left, r.bottom - 1},
                             {r.left, r.top}};
        if (r.Width() == 1 || r.Height() == 1) {
            FillRect(r, pen_.color);
            return;
        }
        Polyline(pts);
        return;
    }
    cairo_new_path(cr_);
    cairo_rectangle(cr_, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1);
    StrokePath(false);
}

void Canvas::FrameRect(const Rect& rect, Color color) {
    if (rect.IsRectEmpty()) {
        return;
    }
    FillRect({rect.left, rect.top, rect.right, rect.top + 1}, color);
    FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    FillRect({rect.left, rect.top, rect.left + 1, rect.bottom}, color);
    FillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

void Canvas::Draw3dRect(const Rect& rect, Color topLeft, Color bottomRight) {
    if (rect.IsRectEmpty()) {
        return;
    }
    FillRect({rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    FillRect({rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    FillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
}

void Canvas::Ellipse(const Rect& bounds) {
    Rect r = bounds;
    r.NormalizeRect();
    if (r.IsRectEmpty()) {
        return;
    }
    if (brush_.style == BrushStyle::kSolid) {
        FillRegion(Region::FromEllipse(r), brush_.color);
    }
    const double rx = std::max(0.5, (r.Width() - 1) / 2.0),
                 ry = std::max(0.5, (r.Height() - 1) / 2.0);
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, (r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr_);
    StrokePath(true);
}

void Canvas::Arc(const Rect& bounds, Point start, Point end) {
    Rect r = bounds;
    r.NormalizeRect();
    if (r.IsRectEmpty()) {
        return;
    }
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double rx = std::max(0.5, (r.Width() - 1) / 2.0),
                 ry = std::max(0.5, (r.Height() - 1) / 2.0);
    // Angles on the unit circle the ellipse is scaled from (y grows downwards, as on screen).
    double a0 = std::atan2((start.y - cy) / ry, (start.x - cx) / rx);
    double a1 = std::atan2((end.y - cy) / ry, (end.x - cx) / rx);
    if (a1 >= a0) {
        a1 -= 2 * std::numbers::pi;  // counter-clockwise on screen is decreasing angle here
    }
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc_negative(cr_, 0, 0, 1, a0, a1);
    cairo_restore(cr_);
    StrokePath(false);
}

void Canvas::DrawFocusRect(const Rect& rect) {
    Rect r = rect;
    r.NormalizeRect();
    if (r.IsRectEmpty()) {
        return;
    }
    // Inverting a premultiplied pixel: each colour channel c becomes alpha - c.
    auto invert = [&](int y, int x0, int x1) {
        std::uint32_t* row = target_.Row(y);
        for (int x = x0; x < x1; ++x) {
            if ((x + y) % 2 != 0)
                continue;
            const std::uint32_t w = row[x], a = w >> 24;
            row[x] = (a << 24) | ((a - ((w >> 16) & 0xFF)) << 16) | ((a - ((w >> 8) & 0xFF)) << 8) |
                     (a - (w & 0xFF));
        }
    };
    BeginPixels();
    ForEachSpan({r.left, r.top, r.right, r.top + 1}, invert);
    if (r.Height() > 1) {
        ForEachSpan({r.left, r.bottom - 1, r.right, r.bottom}, invert);
    }
    if (r.Height() > 2) {
        ForEachSpan({r.left, r.top + 1, r.left + 1, r.bottom - 1}, invert);
        if (r.Width() > 1) {
            ForEachSpan({r.right - 1, r.top + 1, r.right, r.bottom - 1}, invert);
        }
    }
    EndPixels();
}

}  // namespace plat::gfx
