/*
 * Builds and combines regions by sweeping rows from top to bottom and, within a row, edges from
 * left to right. The ellipse and polygon builders and Combine hand their rows to AppendBand, which
 * decides whether a row opens a new band or lengthens the last one, so rows must reach it in
 * ascending order. Bands stay sorted, disjoint and never without spans; Contains, Bounds and
 * CombineSpans rely on this without checking it. Touching spans and matching neighbour bands are
 * joined, so two regions covering the same pixels compare equal.
 */
#include "platform/gfx/Region.h"

#include <algorithm>
#include <cmath>

namespace plat::gfx {

namespace {

// Shapes are rasterised row by row; rows beyond this distance from the origin are dropped so
// that a wild coordinate cannot make a region of millions of rows.
constexpr int kRowLimit = 1 << 16;

using Span = std::pair<int, int>;

// Both lists must be sorted and disjoint. Between two neighbouring edges membership in a and b
// cannot change, so keep is asked once for each interval. With a = [0,10), b = [4,6) and
// subtraction, the edges 0, 4, 6, 10 give [0,4) and [6,10).
std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b,
                               bool (*keep)(bool, bool)) {
    std::vector<int> xs;
    xs.reserve((a.size() + b.size()) * 2);
    for (const auto& s : a)
        xs.insert(xs.end(), {s.first, s.second});
    for (const auto& s : b)
        xs.insert(xs.end(), {s.first, s.second});
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    std::vector<Span> out;
    std::size_t ia = 0, ib = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const int x = xs[i];
        // A span ending at x no longer covers x. As x only grows, neither index ever has to go
        // back.
        while (ia < a.size() && a[ia].second <= x)
            ++ia;
        while (ib < b.size() && b[ib].second <= x)
            ++ib;
        const bool inA = ia < a.size() && a[ia].first <= x;
        const bool inB = ib < b.size() && b[ib].first <= x;
        if (!keep(inA, inB))
            continue;
        // Union of [0,4) and [4,8) must come out as one span [0,8); left apart, the same area
        // could be stored in two ways and compare unequal.
        if (!out.empty() && out.back().second == x) {
            out.back().second = xs[i + 1];
        } else {
            out.emplace_back(x, xs[i + 1]);
        }
    }
    return out;
}

}  // namespace

Region::Region(const Rect& r) {
    Rect n = r;
    n.NormalizeRect();
    if (!n.IsRectEmpty()) {
        bands_.push_back({n.top, n.bottom, {{n.left, n.right}}});
    }
}

void Region::AppendBand(int top, int bottom, std::vector<Span> spans) {
    // Dropping bands without spans is what lets Bounds take the front and back of each span list.
    if (spans.empty() || bottom <= top) {
        return;
    }
    if (!bands_.empty() && bands_.back().bottom == top && bands_.back().spans == spans) {
        bands_.back().bottom = bottom;
        return;
    }
    bands_.push_back({top, bottom, std::move(spans)});
}

Region Region::FromEllipse(const Rect& bounds) {
    Rect n = bounds;
    n.NormalizeRect();
    Region out;
    if (n.IsRectEmpty()) {
        return out;
    }
    const double cx = (n.left + n.right) / 2.0, cy = (n.top + n.bottom) / 2.0;
    const double a = n.Width() / 2.0, b = n.Height() / 2.0;
    const int y0 = std::max(n.top, -kRowLimit), y1 = std::min(n.bottom, kRowLimit);
    for (int y = y0; y < y1; ++y) {
        const double dy = (y + 0.5 - cy) / b;
        if (dy * dy > 1.0)
            continue;
        const double hw = a * std::sqrt(1.0 - dy * dy);
        // Pixel x has its centre at x + 0.5, hence the shift by a half. For bounds (0, 0, 4, 4),
        // row 0 has dy = -0.75 and hw about 1.32, giving [1,3); row 1 has hw about 1.94, giving
        // [0,4).
        const int x0 = static_cast<int>(std::ceil(cx - hw - 0.5));
        const int x1 = static_cast<int>(std::floor(cx + hw - 0.5)) + 1;
        if (x1 > x0)
            out.AppendBand(y, y + 1, {{x0, x1}});
    }
    return out;
}

Region Region::FromPolygon(std::span<const Point> points, FillMode mode) {
    Region out;
    if (points.size() < 3) {
        return out;
    }
    int minY = points[0].y, maxY = points[0].y;
    for (const Point& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    minY = std::max(minY, -kRowLimit);
    maxY = std::min(maxY, kRowLimit);

    struct Crossing {
        double x;
        int dir;
    };
    std::vector<Crossing> crossings;
    for (int y = minY; y < maxY; ++y) {
        const double yc = y;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point p = points[i], q = points[(i + 1) % points.size()];
            // A horizontal edge would divide by zero below; the edges that join it supply the
            // crossings of its row.
            if (p.y == q.y)
                continue;
            const bool down = p.y < q.y;
            const Point lo = down ? p : q, hi = down ? q : p;
            // An edge owns its upper end but not its lower one, so a vertex where the outline
            // carries on downwards is crossed once, not twice, and the crossings of a row pair up.
            if (yc < lo.y || yc >= hi.y)
                continue;
            const double x = lo.x + (yc - lo.y) * (hi.x - lo.x) / static_cast<double>(hi.y - lo.y);
            crossings.push_back({x, down ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        std::vector<Span> spans;
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].dir;
            // Crossings with directions 1, 1, -1, -1 give windings 1, 2, 1 over the three
            // intervals, all inside; the alternate rule leaves the middle one out.
            const bool inside = mode == FillMode::kAlternate ? (i % 2 == 0) : winding != 0;
            if (!inside)
                continue;
            // Rounding both ends up puts a pixel inside when left <= x < right: crossings at 1.5
            // and 4.0 give [2,4).
            const int x0 = static_cast<int>(std::ceil(crossings[i].x));
            const int x1 = static_cast<int>(std::ceil(crossings[i + 1].x));
            if (x1 <= x0)
                continue;
            // Under the winding rule neighbouring intervals can both be inside and share an edge;
            // they become one span here.
            if (!spans.empty() && spans.back().second >= x0) {
                spans.back().second = std::max(spans.back().second, x1);
            } else {
                spans.emplace_back(x0, x1);
            }
        }
        out.AppendBand(y, y + 1, std::move(spans));
    }
    return out;
}

bool Region::Contains(Point p) const {
    // The first band whose bottom lies beyond y is the sole candidate; if its top is also beyond
    // y, the row falls in a gap. The spans are searched the same way.
    auto band = std::upper_bound(bands_.begin(), bands_.end(), p.y,
                                 [](int y, const Band& b) { return y < b.bottom; });
    if (band == bands_.end() || p.y < band->top) {
        return false;
    }
    auto span = std::upper_bound(band->spans.begin(), band->spans.end(), p.x,
                                 [](int x, const Span& s) { return x < s.second; });
    return span != band->spans.end() && p.x >= span->first;
}

Rect Region::Bounds() const {
    if (bands_.empty()) {
        return {};
    }
    Rect r{bands_.front().spans.front().first, bands_.front().top,
           bands_.front().spans.back().second, bands_.back().bottom};
    // Top and bottom follow from the order of the bands, but the widest row may be in any of them.
    for (const Band& b : bands_) {
        r.left = std::min(r.left, b.spans.front().first);
        r.right = std::max(r.right, b.spans.back().second);
    }
    return r;
}

void Region::Offset(int dx, int dy) {
    // Both ends of everything move alike, so order, gaps and joins survive and nothing needs
    // rebuilding.
    for (Band& b : bands_) {
        b.top += dy;
        b.bottom += dy;
        for (Span& s : b.spans) {
            s.first += dx;
            s.second += dx;
        }
    }
}

Region Region::Combine(const Region& other, Op op) const {
    bool (*keep)(bool, bool) = nullptr;
    switch (op) {
        case Op::kUnion:
            keep = [](bool a, bool b) { return a || b; };
            break;
        case Op::kIntersect:
            keep = [](bool a, bool b) { return a && b; };
            break;
        case Op::kSubtract:
            keep = [](bool a, bool b) { return a && !b; };
            break;
        case Op::kXor:
            keep = [](bool a, bool b) { return a != b; };
            break;
    }
    // Between two neighbouring band edges both regions have constant spans, so one CombineSpans
    // call serves the whole range of rows. For (0,0,4,4) united with (0,4,4,8), the edges 0, 4, 8
    // give two ranges with the span [0,4), which AppendBand joins into one band.
    std::vector<int> ys;
    for (const Band& b : bands_)
        ys.insert(ys.end(), {b.top, b.bottom});
    for (const Band& b : other.bands_)
        ys.insert(ys.end(), {b.top, b.bottom});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    // Stands for a region without a band at this height; being an lvalue of the same type, it lets
    // the references below bind without copying spans.
    static const std::vector<Span> kNone;
    Region out;
    std::size_t ia = 0, ib = 0;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const int y = ys[i];
        while (ia < bands_.size() && bands_[ia].bottom <= y)
            ++ia;
        while (ib < other.bands_.size() && other.bands_[ib].bottom <= y)
            ++ib;
        const auto& sa = ia < bands_.size() && bands_[ia].top <= y ? bands_[ia].spans : kNone;
        const auto& sb =
            ib < other.bands_.size() && other.bands_[ib].top <= y ? other.bands_[ib].spans : kNone;
        out.AppendBand(y, ys[i + 1], CombineSpans(sa, sb, keep));
    }
    return out;
}

Region Region::Union(const Region& other) const {
    return Combine(other, Op::kUnion);
}
Region Region::Intersect(const Region& other) const {
    return Combine(other, Op::kIntersect);
}
Region Region::Subtract(const Region& other) const {
    return Combine(other, Op::kSubtract);
}
Region Region::Xor(const Region& other) const {
    return Combine(other, Op::kXor);
}

std::vector<Rect> Region::Rects() const {
    std::vector<Rect> out;
    for (const Band& b : bands_) {
        for (const Span& s : b.spans) {
            out.push_back({s.first, b.top, s.second, b.bottom});
        }
    }
    return out;
}

}  // namespace plat::gfx
