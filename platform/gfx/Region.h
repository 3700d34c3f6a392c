#pragma once
// An area of pixels of any shape: the window region of a shaped window, the clip of a canvas,
// the test of a hit. Built from rectangles, ellipses and polygons and combined as sets.
//
// Inside it is a list of horizontal bands, each with sorted disjoint spans of pixels, so that a
// point test is two binary searches and a clip is a short list of pixel-aligned rectangles.
// An ellipse takes a pixel when the pixel's centre lies inside it. A polygon's points stand on
// pixels, as in the platform's polygon regions: a pixel is inside when its point is, with the
// left and top edges inside and the right and bottom edges outside, so that the polygon of a
// rectangle's four corners gives the same pixels as the rectangle.

#include <span>
#include <utility>
#include <vector>

#include "platform/gfx/Geometry.h"

namespace plat::gfx {

class Region {
public:
    enum class FillMode { kAlternate, kWinding };  // ALTERNATE and WINDING of polygon regions

    Region() = default;  // empty
    explicit Region(const Rect& r);

    static Region FromRect(const Rect& r) { return Region(r); }
    // The ellipse inscribed in the rectangle.
    static Region FromEllipse(const Rect& bounds);
    // The closed polygon through the points (the last point joins the first).
    static Region FromPolygon(std::span<const Point> points, FillMode mode = FillMode::kAlternate);

    bool Contains(Point p) const;
    bool Contains(int x, int y) const { return Contains(Point{x, y}); }
    bool IsEmpty() const { return bands_.empty(); }
    Rect Bounds() const;  // (0, 0, 0, 0) when empty

    void Offset(int dx, int dy);
    void Offset(Point d) { Offset(d.x, d.y); }

    Region Union(const Region& other) const;
    Region Intersect(const Region& other) const;
    Region Subtract(const Region& other) const;
    Region Xor(const Region& other) const;

    // Disjoint rectangles covering exactly the region, top to bottom, left to right.
    std::vector<Rect> Rects() const;

    friend bool operator==(const Region&, const Region&) = default;

private:
    using Span = std::pair<int, int>;  // [first, second)
    struct Band {
        int top = 0;
        int bottom = 0;
        std::vector<Span> spans;
        friend bool operator==(const Band&, const Band&) = default;
    };
    enum class Op { kUnion, kIntersect, kSubtract, kXor };

    Region Combine(const Region& other, Op op) const;
    // Appends a band of one row or more, joining it to the last band when it continues it.
    void AppendBand(int top, int bottom, std::vector<Span> spans);

    std::vector<Band> bands_;
};

}  // namespace plat::gfx
