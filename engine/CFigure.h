#pragma once
// One hint figure of a frame: a rectangle or a polyline drawn with a 3-pixel pen over the
// frame's picture while its hints blink.

#include <vector>

#include "engine/CObject.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

namespace plat::gfx {
class Canvas;
}

class CFigure : public CObject {
public:
    static constexpr int kRectangle = 0;
    static constexpr int kPolyline = 1;

    CFigure() = default;
    CFigure(const plat::Rect& rect, plat::Color color);
    CFigure(std::vector<plat::Point> points, plat::Color color);

    // Nothing is filled; other kinds, and polylines of fewer than two points, draw nothing.
    void Draw(plat::gfx::Canvas& canvas) const;

    int m_nKind = kRectangle;
    plat::Color m_crColor = 255;
    plat::Rect m_rcRect;
    std::vector<plat::Point> m_pPoints;  // m_nPoints is its size
    int PointCount() const { return static_cast<int>(m_pPoints.size()); }
};
