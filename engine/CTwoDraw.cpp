#include "engine/CTwoDraw.h"

#include <algorithm>
#include <cstdlib>

#include "app/Globals.h"
#include "engine/GetSimCursorPos.h"
#include "engine/StageSizes.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Api.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"

plat::Size CTwoDraw::OverlaySize(int km_code) {
    return StageSizesOf(km_code).overlay;
}

std::uint32_t CTwoDraw::ClassStyle() const {
    return plat::ui::CS_DBLCLKS;
}

CTwoDraw* CTwoDraw::FromHandle(plat::ui::Hwnd hwnd) {
    return dynamic_cast<CTwoDraw*>(plat::ui::Window::FromHandle(hwnd));
}

plat::gfx::Bitmap CTwoDraw::PictureUnder(plat::ui::Window& parent, const plat::Rect& area) {
    plat::gfx::Bitmap out;
    if (!out.Create(area.Width(), area.Height())) {
        return out;
    }
    const plat::gfx::Bitmap picture = plat::ui::Screen::Render(parent);
    plat::gfx::Canvas canvas(out);
    canvas.BitBlt({0, 0}, picture, area);  // what lies outside the parent stays clear
    return out;
}

bool CTwoDraw::Create(plat::ui::Window* parent) {
    if (parent == nullptr || !parent->IsWindow() || IsWindow()) {
        return false;
    }
    const plat::Size size = OverlaySize(Globals::s_nKmCode);
    const plat::Rect rect{0, 0, size.cx, size.cy};
    // The picture under the overlay, taken before the overlay shows anything of its own.
    m_dcSnapshot = PictureUnder(*parent, rect);
    m_pParent = parent;
    if (!Window::Create(parent, plat::ui::WS_CHILD | plat::ui::WS_VISIBLE, rect, "TwoDraw", 0)) {
        m_dcSnapshot = plat::gfx::Bitmap();
        m_pParent = nullptr;
        return false;
    }
    SetClassCursor(plat::ui::CursorShape::Arrow);
    return true;
}

void CTwoDraw::OnPaint(plat::gfx::Canvas& canvas) {
    // Pixels are copied as they are, clear ones too: nothing of an earlier shape survives.
    canvas.BitBlt({0, 0}, m_dcSnapshot);
    if (m_bBand && m_pfnDraw) {
        m_pfnDraw(&canvas);
    }
}

void CTwoDraw::UpdateCrossCursor(plat::ui::Window& wnd, plat::Point pointer, plat::Point target,
                                 std::int32_t& cross) {
    const bool near = std::abs(pointer.x - target.x) <= kCrossReach &&
                      std::abs(pointer.y - target.y) <= kCrossReach;
    // The window's own cursor follows the shape shown, so that the next WM_SETCURSOR keeps it.
    if (cross == 0 && near) {
        wnd.SetClassCursor(plat::ui::CursorShape::Cross);
        plat::ui::SetCursor(plat::ui::CursorShape::Cross);
        cross = 1;
    } else if (cross != 0 && !near) {
        wnd.SetClassCursor(plat::ui::CursorShape::Arrow);
        plat::ui::SetCursor(plat::ui::CursorShape::Arrow);
        cross = 0;
    }
}

void CTwoDraw::OnMouseMove(UINT flags, plat::Point pt) {
    m_bBand = true;
    Invalidate(false);
    UpdateWindow();
    plat::Point p;
    GetSimCursorPos(&p);
    ScreenToClient(&p);
    UpdateCrossCursor(*this, p, m_ptTarget, m_bCrossCursor);
    Window::OnMouseMove(flags, pt);
}

void CTwoDraw::OnLButtonDown(UINT flags, plat::Point pt) {
    Window::OnLButtonDown(flags, pt);
    // The demonstration's mouse word: the left button is held.
    Globals::s_nDemoMouseKeys |= static_cast<std::int32_t>(plat::ui::MK_LBUTTON);
    Globals::s_bDemoPostInput = 1;
}

void CTwoDraw::Withdraw() {
    ShowWindow(plat::ui::SW_HIDE);
    m_dcSnapshot = plat::gfx::Bitmap();
    m_bBand = false;
}

void CTwoDraw::Cancel() {
    Withdraw();
    Globals::s_nDemoMouseKeys = 0;
    Globals::s_bDemoPostInput = 0;
    DestroyWindow();  // deletes this; without a window the object stays its maker's
}

void CTwoDraw::OnKeyDown(UINT vk, UINT repeat, UINT flags) {
    if (vk == static_cast<UINT>(plat::ui::VK_ESCAPE)) {
        Cancel();  // deletes this
        return;
    }
    Window::OnKeyDown(vk, repeat, flags);
}

void CTwoDraw::OnLButtonUp(UINT, plat::Point) {
    Withdraw();
    const plat::ui::Hwnd self = GetSafeHwnd();
    if (m_pfnOnDone) {
        // A copy: the callback may replace the slot, or end the question and this overlay.
        const DoneCallback done = m_pfnOnDone;
        done(this);
    }
    Globals::s_nDemoMouseKeys = 0;
    Globals::s_bDemoPostInput = 0;
    if (plat::ui::Window::FromHandle(self) == nullptr) {
        return;  // destroyed with its frame by the callback: already deleted
    }
    DestroyWindow();  // deletes this
}
