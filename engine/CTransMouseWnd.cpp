/*
 * Shows a small popup cut to an arrow outline and painted from a picture file. Create makes the
 * dialog, whose initialisation places it, loads the picture and sets the region; after that,
 * erasing the background paints the whole face. Esc is caught before the dialog handles it, and
 * the close message destroys the window and the object with it.
 */
#include "engine/CTransMouseWnd.h"

#include <cmath>

#include "app/Globals.h"
#include "engine/QuestionMessages.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Picture.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"

namespace {

constexpr int kTemplateId = 130;

}  // namespace

CTransMouseWnd::CTransMouseWnd()
    : Dialog(plat::ui::DialogTemplate{kTemplateId, 10, 10, plat::ui::WS_POPUP}) {}

plat::gfx::Region CTransMouseWnd::PointerRegion() {
    // The largest coordinates, 12 and 20, lie inside the 14 by 21 window; a smaller window would
    // cut the outline.
    static constexpr plat::Point kOutline[] = {
        {1, 1},  {1, 18}, {2, 18}, {3, 17},  {4, 16},  {5, 15},  {6, 16}, {6, 17},  {7, 18},
        {7, 19}, {8, 20}, {9, 20}, {10, 20}, {10, 18}, {10, 17}, {9, 15}, {12, 15}, {12, 13},
    };
    return plat::gfx::Region::FromPolygon(kOutline);
}

bool CTransMouseWnd::Create(plat::ui::Window* parent) {
    m_pParent = parent;
    if (!CreateDialog(parent)) {
        return false;
    }
    ShowWindow(plat::ui::SW_SHOW);
    // The flags make the four zeros count for nothing: the place and size set in OnInitDialog
    // stay, and only the stacking order changes.
    SetWindowPos(plat::ui::ZOrder::TopMost, 0, 0, 0, 0,
                 plat::ui::SWP_NOMOVE | plat::ui::SWP_NOSIZE);
    return true;
}

bool CTransMouseWnd::OnInitDialog() {
    SetBackgroundColor(plat::RGB(0, 0, 0));
    // m_ptPos is read here, during Create, so it must be set before that call.
    SetWindowPos(plat::ui::ZOrder::TopMost, m_ptPos.x, m_ptPos.y, kWidth, kHeight, 0);
    // A missing picture is not reported: the arrow keeps its black face.
    auto picture = plat::gfx::LoadPictureFile(Globals::ResPath() / "images" / "mouse.bmp");
    if (picture) {
        m_bmpPointer = std::make_shared<plat::gfx::Bitmap>(std::move(picture.bitmap));
    }
    SetWindowRgn(PointerRegion(), true);
    return false;  // no control takes the focus
}

bool CTransMouseWnd::OnEraseBkgnd(plat::gfx::Canvas& canvas) {
    const plat::Rect client = GetClientRect();
    // The fill comes before the picture, so that it alone makes the face when m_bmpPointer is
    // null.
    canvas.FillRect(client, GetBackgroundColor());
    if (m_bmpPointer) {
        canvas.BitBlt({0, 0}, *m_bmpPointer, client);
    }
    return true;
}

plat::ui::LRESULT CTransMouseWnd::OnCloseFakeCursor(plat::ui::WPARAM, plat::ui::LPARAM) {
    ShowWindow(plat::ui::SW_HIDE);
    DestroyWindow();  // deletes this
    return 0;
}

bool CTransMouseWnd::PreTranslateMessage(plat::ui::Message& msg) {
    if (msg.message == plat::ui::WM_KEYDOWN && msg.wParam == plat::ui::VK_ESCAPE) {
        // The flag is cleared before the callback runs, so the callback already finds the
        // demonstration stopped.
        Globals::s_bDemoRunning = 0;
        if (m_pfnOnEscape) {
            m_pfnOnEscape();
        }
        return false;  // on to plain handling, not the dialog manager's
    }
    return Dialog::PreTranslateMessage(msg);
}

plat::ui::LRESULT CTransMouseWnd::WindowProc(plat::ui::Message& msg) {
    switch (msg.message) {
        case WM_MOVE_FAKE_CURSOR:
            return OnMoveFakeCursor(msg.wParam, msg.lParam);
        case WM_CLOSE_FAKE_CURSOR:
            return OnCloseFakeCursor(msg.wParam, msg.lParam);
        default:
            return Dialog::WindowProc(msg);
    }
}

void CTransMouseWnd::DrawArrow(plat::gfx::Canvas& dc, int x, int y, plat::gfx::PenStyle style,
                               int pen_width, plat::Color color, int head_width, float head_angle,
                               bool fill) {
    const plat::gfx::Pen old_pen = dc.GetPen();
    const plat::gfx::Brush old_brush = dc.GetBrush();
    dc.SelectPen(plat::gfx::Pen{style, pen_width, color});
    dc.SelectBrush(plat::gfx::Brush::Solid(color));

    // The line starts wherever the canvas stands, so the caller must move there first.
    const plat::Point start = dc.GetCurrentPosition();
    const plat::Point tip{x, y};
    const double vx = x - start.x;
    const double vy = y - start.y;
    const double length = std::hypot(vx, vy);
    const double tangent = std::tan(static_cast<double>(head_angle));
    // Both length and tangent are divisors below, so a zero in either, or a tangent that is not
    // finite, gets the plain line.
    if (length == 0 || tangent == 0 || !std::isfinite(tangent)) {
        dc.LineTo(tip);
    } else {
        // The head's base b lies on the line; its corners stand off the line along the normal.
        const double back = head_width / (tangent * length);
        // The normal is as long as the line, so dividing by twice the length puts each corner half
        // of head_width off it. For a line from (0, 0) to (100, 0), width 10 and tangent 0.5, back
        // is 0.2 and side 0.05: the base lies near (80, 0), the corners near (80, 5) and (80, -5).
        const double side = head_width / (2 * length);
        const double bx = x - back * vx;
        const double by = y - back * vy;
        const double nx = -vy;
        const double ny = vx;
        const plat::Point base{static_cast<int>(bx), static_cast<int>(by)};
        const plat::Point left{static_cast<int>(bx + side * nx), static_cast<int>(by + side * ny)};
        const plat::Point right{static_cast<int>(bx - side * nx), static_cast<int>(by - side * ny)};
        if (fill) {
            dc.LineTo(tip);
            const plat::Point head[] = {tip, left, right};
            dc.Polygon(head);
        } else {
            // The first step draws the shaft up to the base, the others go round the head and end
            // at the base again, which is why the position must be moved to the tip afterwards.
            for (const plat::Point& p : {base, left, tip, right, base}) {
                dc.LineTo(p);
            }
        }
    }
    dc.MoveTo(tip);  // the current position is left at the tip
    dc.SelectPen(old_pen);
    dc.SelectBrush(old_brush);
}
