#include "questions/text/RubberBandOverlay.h"

#include <algorithm>

#include "app/Globals.h"
#include "engine/GetSimCursorPos.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Pen.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kCrossDistance = 20;

}  // namespace

RubberBandOverlay* RubberBandOverlay::Start(plat::ui::Window* frame, Shape shape, plat::Point start,
                                            Done done) {
    if (frame == nullptr || !frame->IsWindow()) {
        return nullptr;
    }
    auto* overlay = new RubberBandOverlay;
    overlay->m_shape = shape;
    overlay->m_ptStart = start;
    overlay->m_ptPointer = start;
    overlay->m_done = std::move(done);
    // The snapshot: what the frame shows beneath the overlay.
    overlay->m_snapshot = plat::gfx::Bitmap(kWidth, kHeight, plat::RGB(255, 255, 255));
    {
        plat::gfx::Canvas canvas(overlay->m_snapshot);
        canvas.BitBlt({0, 0}, frame->Surface());
    }
    if (!overlay->Create(frame, plat::ui::WS_CHILD | plat::ui::WS_VISIBLE,
                         plat::Rect{0, 0, kWidth, kHeight}, "TwoDraw")) {
        delete overlay;
        return nullptr;
    }
    overlay->ShowWindow(plat::ui::SW_SHOW);
    return overlay;
}

void RubberBandOverlay::Cancel() {
    m_done = nullptr;
    m_bEnded = true;
    DestroyWindow();
}

plat::Point RubberBandOverlay::Pointer() const {
    plat::Point p;
    GetSimCursorPos(&p);
    ScreenToClient(&p);
    return p;
}

void RubberBandOverlay::OnPaint(plat::gfx::Canvas& canvas) {
    canvas.BitBlt({0, 0}, m_snapshot);
    if (m_bEnded) {
        return;
    }
    canvas.SelectPen(plat::gfx::Pen::Solid(plat::RGB(255, 0, 0), 3));
    const plat::Point s = m_ptStart;
    const plat::Point p = m_ptPointer;
    if (m_shape == Shape::Line) {
        canvas.Line(s, p);
        return;
    }
    canvas.MoveTo(s);
    canvas.LineTo({s.x, p.y});
    canvas.LineTo(p);
    canvas.LineTo({p.x, s.y});
    canvas.LineTo(s);
}

void RubberBandOverlay::OnMouseMove(plat::ui::UINT flags, plat::Point pt) {
    if (m_bEnded) {
        return;
    }
    m_ptPointer = Pointer();
    Invalidate(false);
    const bool near = std::abs(m_ptPointer.x - m_ptTarget.x) <= kCrossDistance &&
                      std::abs(m_ptPointer.y - m_ptTarget.y) <= kCrossDistance;
    if (near != m_bCross) {
        m_bCross = near;
        SetClassCursor(near ? plat::ui::CursorShape::Cross : plat::ui::CursorShape::Arrow);
    }
}

void RubberBandOverlay::OnLButtonDown(plat::ui::UINT flags, plat::Point pt) {
    Globals::s_nDemoMouseKeys.fetch_or(static_cast<std::int32_t>(plat::ui::MK_LBUTTON));
    Globals::s_bDemoPostInput = 1;
}

void RubberBandOverlay::OnLButtonUp(plat::ui::UINT flags, plat::Point pt) {
    if (m_bEnded) {
        return;
    }
    m_bEnded = true;
    ShowWindow(plat::ui::SW_HIDE);
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done) {
        done();
    }
    Globals::s_nDemoMouseKeys = 0;
    Globals::s_bDemoPostInput = 0;
    // The window goes once this message is handled.
    PostMessage(plat::ui::WM_CLOSE);
}
