#pragma once
// Points, sizes and rectangles with the semantics of the windowing platform: a rectangle holds
// the pixels from left to right - 1 and from top to bottom - 1; it is empty when right <= left
// or bottom <= top. The member operations follow CRect, the free functions the Win32 calls.

#include <algorithm>

namespace plat {

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point& operator+=(Point o) { return x += o.x, y += o.y, *this; }
    constexpr Point& operator-=(Point o) { return x -= o.x, y -= o.y, *this; }
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect FromPointSize(Point p, Size s) {
        return {p.x, p.y, p.x + s.cx, p.y + s.cy};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr plat::Size Size() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point BottomRight() const { return {right, bottom}; }
    constexpr Point CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr bool PtInRect(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    constexpr void SetRect(int l, int t, int r, int b) { *this = {l, t, r, b}; }
    constexpr void SetRectEmpty() { *this = {}; }
    constexpr void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
    constexpr void OffsetRect(Point d) { OffsetRect(d.x, d.y); }
    constexpr void InflateRect(int dx, int dy) { left -= dx, right += dx, top -= dy, bottom += dy; }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void NormalizeRect() {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }

    // this := a ∩ b; an empty intersection leaves (0, 0, 0, 0) and answers false.
    constexpr bool IntersectRect(const Rect& a, const Rect& b) {
        Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
        if (r.IsRectEmpty()) {
            SetRectEmpty();
            return false;
        }
        *this = r;
        return true;
    }
    // this := the smallest rectangle holding a and b; empty inputs are ignored; false (and
    // (0, 0, 0, 0)) when both are empty.
    constexpr bool UnionRect(const Rect& a, const Rect& b) {
        if (a.IsRectEmpty() && b.IsRectEmpty()) {
            SetRectEmpty();
            return false;
        }
        if (a.IsRectEmpty()) {
            *this = b;
        } else if (b.IsRectEmpty()) {
            *this = a;
        } else {
            *this = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom)};
        }
        return true;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The Win32 calls, for code that reads like them.
constexpr bool PtInRect(const Rect& r, Point p) {
    return r.PtInRect(p);
}
constexpr bool IsRectEmpty(const Rect& r) {
    return r.IsRectEmpty();
}
constexpr bool EqualRect(const Rect& a, const Rect& b) {
    return a == b;
}
constexpr void SetRect(Rect& r, int l, int t, int rt, int b) {
    r.SetRect(l, t, rt, b);
}
constexpr void SetRectEmpty(Rect& r) {
    r.SetRectEmpty();
}
constexpr void OffsetRect(Rect& r, int dx, int dy) {
    r.OffsetRect(dx, dy);
}
constexpr void InflateRect(Rect& r, int dx, int dy) {
    r.InflateRect(dx, dy);
}
constexpr bool IntersectRect(Rect& out, const Rect& a, const Rect& b) {
    return out.IntersectRect(a, b);
}
constexpr bool UnionRect(Rect& out, const Rect& a, const Rect& b) {
    return out.UnionRect(a, b);
}

}  // namespace plat
