/*
 * Draws one outline, a rectangle or an open line through points, according to the kind its
 * constructor set.
 */
#include "engine/CFigure.h"

#include <utility>

#include "platform/gfx/Brush.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Pen.h"

CFigure::CFigure(const plat::Rect& rect, plat::Color color)
    : m_nKind(kRectangle), m_crColor(color), m_rcRect(rect) {}

CFigure::CFigure(std::vector<plat::Point> points, plat::Color color)
    : m_nKind(kPolyline), m_crColor(color), m_pPoints(std::move(points)) {}

void CFigure::Draw(plat::gfx::Canvas& canvas) const {
    if (m_nKind != kRectangle && m_nKind != kPolyline) {
        return;
    }
    // Both checks come before the canvas is touched, so an early return has nothing to restore.
    if (m_nKind == kPolyline && m_pPoints.size() < 2) {
        return;
    }
    // The caller's pen and brush are put back after drawing, so later drawing is unaffected.
    plat::gfx::Pen old_pen = canvas.GetPen();
    plat::gfx::Brush old_brush = canvas.GetBrush();
    canvas.SelectPen(plat::gfx::Pen::Solid(m_crColor, 3));
    canvas.SelectBrush(plat::gfx::Brush::Null());
    if (m_nKind == kRectangle) {
        canvas.Rectangle(m_rcRect);
    } else {
        canvas.Polyline(m_pPoints);
    }
    canvas.SelectPen(old_pen);
    canvas.SelectBrush(old_brush);
}
