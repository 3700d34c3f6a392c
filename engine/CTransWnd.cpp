/*
 * Covers an area of the parent with a picture taken before the window appears, and tints part of
 * it as the pointer moves. Each move rebuilds the tinted bitmap from the snapshot, and painting
 * copies that bitmap to the window. The button-up reports through the callback, then destroys the
 * object if it still exists. The demonstration's shared mouse state is set at creation and cleared
 * at the button-up, each time only if a demonstration is running.
 */
#include "engine/CTransWnd.h"

#include <algorithm>

#include "app/Globals.h"
#include "engine/CTwoDraw.h"
#include "engine/GetSimCursorPos.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Api.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"

namespace {

bool DemoRunning() {
    return Globals::s_bDemoRunning.load() != 0;
}

}  // namespace

std::uint32_t CTransWnd::ClassStyle() const {
    return plat::ui::CS_DBLCLKS;
}

plat::Color CTransWnd::Tint(plat::Color c) {
    const int r = plat::GetRValue(c);
    const int g = plat::GetGValue(c);
    const int b = plat::GetBValue(c);
    // The weights add up to 256, so white keeps grey level 255. Pure red gives grey 76 and becomes
    // (218, 15, 15).
    const int grey = ((r * 77 + g * 150 + b * 29) / 256) & 0xFF;
    const auto blend = [grey](int channel) {
        return static_cast<std::uint8_t>((grey * 51 + channel * 204) / 256);
    };
    return plat::RGB(blend(r), blend(g), blend(b));
}

bool CTransWnd::Create(const plat::Rect& area) {
    if (m_pParent == nullptr || !m_pParent->IsWindow() || IsWindow()) {
        return false;
    }
    m_rcArea = area;
    // The picture under the area, when any of it lies on the screen.
    plat::Rect on_screen = area;
    m_pParent->ClientToScreen(&on_screen);
    const plat::Size screen{plat::ui::GetSystemMetrics(plat::ui::SM_CXSCREEN),
                            plat::ui::GetSystemMetrics(plat::ui::SM_CYSCREEN)};
    plat::Rect visible;
    if (visible.IntersectRect(on_screen, {0, 0, screen.cx, screen.cy})) {
        m_bmpSnapshot = CTwoDraw::PictureUnder(*m_pParent, area);
    } else {
        // An empty snapshot leaves the tint loops in OnMouseMove no pixels to work on.
        m_bmpSnapshot = plat::gfx::Bitmap();
    }
    m_bmpTinted = plat::gfx::Bitmap();
    if (!Window::Create(m_pParent, plat::ui::WS_CHILD | plat::ui::WS_VISIBLE, area, "Trans", 0)) {
        m_bmpSnapshot = plat::gfx::Bitmap();
        return false;
    }
    if (DemoRunning()) {
        Globals::s_nDemoMouseKeys |= static_cast<std::int32_t>(plat::ui::MK_LBUTTON);
        Globals::s_bDemoPostInput = 1;
    }
    return true;
}

void CTransWnd::OnPaint(plat::gfx::Canvas& canvas) {
    canvas.BitBlt({0, 0}, m_bmpTinted);
}

void CTransWnd::OnMouseMove(UINT flags, plat::Point pt) {
    plat::Point p;
    // The tint and the cross follow this position; pt is only passed on to the base class.
    GetSimCursorPos(&p);
    ScreenToClient(&p);
    // Starting from the snapshot, not from the last result, keeps the tint from building up and
    // restores the picture where the rectangle has shrunk.
    m_bmpTinted = m_bmpSnapshot;
    // Strictly inside the rectangle from the start to the pointer: only a drag rightwards and
    // downwards tints anything.
    const int right = std::min(p.x, m_bmpTinted.Width());
    const int bottom = std::min(p.y, m_bmpTinted.Height());
    // With the start at (10, 10) and the pointer at (20, 15), x runs from 11 to 19 and y from 11
    // to 14.
    for (int y = std::max(m_ptStart.y + 1, 0); y < bottom; ++y) {
        for (int x = std::max(m_ptStart.x + 1, 0); x < right; ++x) {
            plat::Rgba px = m_bmpTinted.GetPixel(x, y);
            const plat::Color tinted = Tint(px.ToColor());
            px.r = plat::GetRValue(tinted);
            px.g = plat::GetGValue(tinted);
            px.b = plat::GetBValue(tinted);
            m_bmpTinted.SetPixel(x, y, px);
        }
    }
    Invalidate(false);
    CTwoDraw::UpdateCrossCursor(*this, p, m_ptTarget, m_bCrossCursor);
    Window::OnMouseMove(flags, pt);
}

void CTransWnd::OnLButtonUp(UINT, plat::Point) {
    ShowWindow(plat::ui::SW_HIDE);
    // The handle is read before the callback, which may destroy this window and delete the object;
    // afterwards only the local handle can tell whether members may still be used.
    const plat::ui::Hwnd self = GetSafeHwnd();
    if (m_pfnOnDone) {
        const DoneCallback done = m_pfnOnDone;
        done(this);
    }
    const bool alive = plat::ui::Window::FromHandle(self) != nullptr;
    if (alive) {
        DestroyWindow();  // deletes this
    }
    // The object may be gone by now, so only globals are touched from here on.
    if (DemoRunning()) {
        Globals::s_nDemoMouseKeys = 0;
        Globals::s_bDemoPostInput = 0;
    }
}
