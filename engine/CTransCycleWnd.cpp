/*
 * Draws click rings over a saved copy of the parent's picture, so that the child window looks
 * see-through. Create has to come first, because it fills the bitmap with which every paint
 * begins. A show message then stores a radius and forces a paint, and the close message frees the
 * bitmap and ends the object.
 */
#include "engine/CTransCycleWnd.h"

#include "engine/QuestionMessages.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Pen.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Styles.h"

namespace {

constexpr plat::Color kRed = plat::RGB(255, 0, 0);
constexpr int kInnerRing = 5;

}  // namespace

std::uint32_t CTransCycleWnd::ClassStyle() const {
    return plat::ui::CS_DBLCLKS;  // its size never changes: no redraw-on-size styles needed
}

bool CTransCycleWnd::Create(plat::ui::Window* parent) {
    if (parent == nullptr) {
        return false;
    }
    const int r = m_nHalfSize;
    // With the default centre (300, 400) and half size 12 this runs from (288, 388) to (312, 412),
    // a square of 24 pixels.
    const plat::Rect rect{m_ptCenter.x - r, m_ptCenter.y - r, m_ptCenter.x + r, m_ptCenter.y + r};
    // The picture under the window, taken before the window shows anything of its own.
    plat::Point corner{rect.left, rect.top};
    parent->ClientToScreen(&corner);
    const plat::gfx::Bitmap screen = plat::ui::Screen::Snapshot();
    m_dcSnapshot = screen.Crop({corner.x, corner.y, corner.x + 2 * r, corner.y + 2 * r});
    if (m_dcSnapshot.Width() != 2 * r || m_dcSnapshot.Height() != 2 * r) {
        // Off the screen in part: the missing pixels stay clear.
        plat::gfx::Bitmap full(2 * r, 2 * r);
        plat::gfx::Canvas canvas(full);
        // With corner.x at -5 the cropped picture belongs 5 pixels in from the left, so it is
        // shifted by 5; past the right or bottom edge the shift is 0.
        canvas.BitBlt({std::max(0, -corner.x), std::max(0, -corner.y)}, m_dcSnapshot);
        m_dcSnapshot = std::move(full);
    }
    m_pParent = parent;
    if (!Window::Create(parent, plat::ui::WS_CHILD | plat::ui::WS_VISIBLE, rect, "TransCycleWnd",
                        0)) {
        return false;
    }
    SetWindowPos(plat::ui::ZOrder::Top, 0, 0, 0, 0, plat::ui::SWP_NOMOVE | plat::ui::SWP_NOSIZE);
    return true;
}

plat::ui::LRESULT CTransCycleWnd::OnShowClickCircle(plat::ui::WPARAM, plat::ui::LPARAM lParam) {
    m_nRadius = static_cast<int>(lParam);
    Invalidate(false);
    UpdateWindow();
    return 0;
}

void CTransCycleWnd::OnPaint(plat::gfx::Canvas& canvas) {
    canvas.BitBlt({0, 0}, m_dcSnapshot);
    // Radius 0 leaves the bare saved picture, so the window does not stand out before its first
    // show.
    if (m_nRadius == 0) {
        return;
    }
    const int c = m_nHalfSize;
    canvas.SelectBrush(plat::gfx::Brush::Null());
    canvas.SelectPen(plat::gfx::Pen::Solid(kRed, 2));
    canvas.Ellipse({c - kInnerRing, c - kInnerRing, c + kInnerRing, c + kInnerRing});
    // Radius 5 would only repeat the ring just drawn; radius 10 adds a circle from 2 to 22 in a
    // window of 24.
    if (m_nRadius != kInnerRing) {
        canvas.SelectPen(plat::gfx::Pen::Solid(kRed, 1));
        canvas.Ellipse({c - m_nRadius, c - m_nRadius, c + m_nRadius, c + m_nRadius});
    }
}

plat::ui::LRESULT CTransCycleWnd::OnCloseClickCircle(plat::ui::WPARAM, plat::ui::LPARAM) {
    ShowWindow(plat::ui::SW_HIDE);
    m_dcSnapshot = plat::gfx::Bitmap();
    // No member may be touched after this call.
    DestroyWindow();  // deletes this
    return 0;
}

plat::ui::LRESULT CTransCycleWnd::WindowProc(plat::ui::Message& msg) {
    switch (msg.message) {
        case WM_SHOW_CLICK_CIRCLE:
            return OnShowClickCircle(msg.wParam, msg.lParam);
        case WM_CLOSE_CLICK_CIRCLE:
            return OnCloseClickCircle(msg.wParam, msg.lParam);
        default:
            return Window::WindowProc(msg);
    }
}
