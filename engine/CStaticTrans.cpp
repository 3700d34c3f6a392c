/*
 * Colours a static control by answering the colour request its parent passes back to it. The
 * setters store a colour and ask for a repaint; the stored colours take effect when the next
 * WM_CTLCOLORSTATIC reaches OnChildNotify.
 */
#include "engine/CStaticTrans.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/Messages.h"

using namespace plat::ui;

void CStaticTrans::SetTextColor(plat::Color color) {
    m_crText = color;
    RefreshParentArea();
}

void CStaticTrans::SetBkColor(std::int32_t color) {
    m_crBk = color;
    RefreshParentArea();
}

void CStaticTrans::RefreshParentArea() {
    Window* parent = GetParent();
    // Without a window or parent there is nothing to repaint; the colour just stored waits for the
    // first request.
    if (parent == nullptr || !IsWindow()) {
        return;
    }
    plat::Rect r = GetWindowRect();
    parent->ScreenToClient(&r);
    // Leaves a rim of 2 on each side out of the parent's repaint: a control of 100 by 20
    // invalidates 96 by 16.
    r.DeflateRect(2, 2);
    parent->InvalidateRect(&r, false);
    Invalidate();  // the static paints its own picture over the parent's
}

bool CStaticTrans::OnChildNotify(Message& msg, LRESULT* result) {
    if (msg.message != WM_CTLCOLORSTATIC) {
        return Static::OnChildNotify(msg, result);
    }
    auto* canvas = reinterpret_cast<plat::gfx::Canvas*>(msg.wParam);
    // The brush is a member because its address goes out through the result and is used after this
    // call returns; a local one would be gone by then.
    if (m_crBk == kTransparent) {
        m_brush = plat::gfx::Brush::Null();
        if (canvas != nullptr) {
            canvas->SetBkMode(plat::gfx::BkMode::kTransparent);
        }
    } else {
        m_brush = plat::gfx::Brush::Solid(static_cast<plat::Color>(m_crBk));
        if (canvas != nullptr) {
            canvas->SetBkColor(static_cast<plat::Color>(m_crBk));
        }
    }
    if (canvas != nullptr) {
        canvas->SetTextColor(m_crText);
    }
    *result = reinterpret_cast<LRESULT>(&m_brush);
    return true;
}
