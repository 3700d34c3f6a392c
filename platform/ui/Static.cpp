/*
 * Paints a text control in colours the parent may choose, and reports a press to the parent when
 * the style asks for it.
 */
#include "platform/ui/Static.h"

#include "platform/gfx/Canvas.h"

namespace plat::ui {

void Static::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    canvas.SetTextColor(RGB(0, 0, 0));
    // These colours go in before the parent is asked, so a parent handler that sets its own on the
    // same canvas overrides them.
    canvas.SetBkColor(GetBackgroundColor());
    canvas.SetBkMode(gfx::BkMode::kOpaque);
    const gfx::Brush* brush = AskParentForColors(WM_CTLCOLORSTATIC, canvas);
    if (brush == nullptr) {
        canvas.FillRect(r, GetBackgroundColor());
    } else if (brush->style == gfx::BrushStyle::kNull) {
        canvas.Target().Clear();  // see-through: the parent shows around the text
        canvas.SetBkMode(gfx::BkMode::kTransparent);
    } else {
        canvas.FillRect(r, *brush);
    }
    const unsigned align = (GetStyle() & SS_CENTER) ? DT_CENTER : DT_LEFT;
    canvas.DrawText(GetWindowText(), r, align | DT_WORDBREAK);
}

void Static::OnLButtonDown(UINT flags, Point pt) {
    if (GetStyle() & SS_NOTIFY) {
        NotifyParent(STN_CLICKED);
    }
}

}  // namespace plat::ui
