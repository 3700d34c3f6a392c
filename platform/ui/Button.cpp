/*
 * Turns mouse, keyboard and message input into a pressed look and a click. A mouse press takes the
 * capture and is followed through moves until the release, a lost capture ends it without a click,
 * and the space bar presses and releases without capture. The mouse, the keyboard and Click() all
 * end in Activate, which updates the check state and then notifies the parent. Painting either
 * hands a DRAWITEMSTRUCT to the parent or draws the button from the same pushed and check state.
 */
#include "platform/ui/Button.h"

#include "platform/gfx/Brush.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Pen.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/VirtualKeys.h"

namespace plat::ui {

namespace {

// The kinds that carry a mark. For the others SetCheck does nothing, so their check state stays as
// it was.
bool IsCheckKind(std::uint32_t kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
           kind == BS_AUTORADIOBUTTON;
}

bool IsRadioKind(std::uint32_t kind) {
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

}  // namespace

LRESULT Button::WindowProc(Message& msg) {
    switch (msg.message) {
        case BM_GETCHECK:
            return check_;
        case BM_SETCHECK:
            SetCheck(static_cast<int>(msg.wParam));
            return 0;
        case BM_GETSTATE:
            // The check value and the flags share one number: a checked button with the focus
            // gives BST_CHECKED | BST_FOCUS.
            return static_cast<LRESULT>(check_) | (pushed_ ? BST_PUSHED : 0) |
                   (Desktop::Get().GetFocus() == GetSafeHwnd() ? BST_FOCUS : 0);
        case BM_SETSTATE:
            SetPushed(msg.wParam != 0);
            return 0;
        case BM_CLICK:
            Click();
            return 0;
        case BM_SETSTYLE:
            // Masked, so that a caller's stray bits can't alter styles outside the button's type.
            ModifyStyle(BS_TYPEMASK, static_cast<std::uint32_t>(msg.wParam) & BS_TYPEMASK);
            return 0;
        default:
            return Window::WindowProc(msg);
    }
}

void Button::SetCheck(int check) {
    if (!IsCheckKind(Kind())) {
        return;
    }
    // A value other than the two named ones counts as unchecked.
    const int value = check == BST_CHECKED ? 1 : check == BST_INDETERMINATE ? 2 : 0;
    if (value != check_) {
        check_ = value;
        Invalidate();
    }
}

void Button::Click() {
    if (!IsWindow() || !IsWindowEnabled()) {
        return;
    }
    SetPushed(true);
    SetPushed(false);
    Activate();
}

// The capture is taken first, so that the release arrives here even when the pointer has left the
// button. Moving the focus runs other windows' handlers, which may destroy this one, hence the
// IsWindow check before the pushed look.
void Button::Press() {
    Desktop& d = Desktop::Get();
    d.SetCapture(GetSafeHwnd());
    tracking_press_ = true;
    if (d.GetFocus() != GetSafeHwnd()) {
        d.SetFocus(GetSafeHwnd());
    }
    if (IsWindow()) {
        SetPushed(true);
    }
}

void Button::OnMouseMove(UINT flags, Point pt) {
    if (tracking_press_) {
        // Sliding off the button lifts it and sliding back presses it again, so a release outside
        // makes no click.
        SetPushed(GetClientRect().PtInRect(pt));
    }
}

void Button::OnLButtonUp(UINT flags, Point pt) {
    if (!tracking_press_) {
        return;
    }
    // Cleared before the capture is released, as OnCaptureChanged would otherwise take the release
    // for an interrupted press. `inside` is worked out before SetPushed(false) wipes the state it
    // reads.
    tracking_press_ = false;
    const bool inside = pushed_ && GetClientRect().PtInRect(pt);
    SetPushed(false);
    if (Desktop::Get().GetCapture() == GetSafeHwnd()) {
        Desktop::Get().ReleaseCapture();
    }
    if (inside && IsWindow()) {
        Activate();
    }
}

void Button::OnCaptureChanged(Hwnd next) {
    // Another window took the capture in mid-press: the press is dropped, and the later button-up
    // finds nothing to finish.
    if (tracking_press_ && next != GetSafeHwnd()) {
        tracking_press_ = false;
        SetPushed(false);
    }
}

void Button::OnKeyDown(UINT vk, UINT repeat, UINT flags) {
    if (vk == VK_SPACE) {
        SetPushed(true);
    }
}

void Button::OnKeyUp(UINT vk, UINT repeat, UINT flags) {
    // Without pushed_ a space released here but pressed in another window would click.
    if (vk == VK_SPACE && pushed_) {
        SetPushed(false);
        Activate();
    }
}

void Button::OnSetFocus(Hwnd old) {
    Invalidate();
}

void Button::OnKillFocus(Hwnd next) {
    // Ends a press by the space bar, whose key-up will go elsewhere. A mouse press stays, since it
    // hangs on the capture and not on the focus.
    if (pushed_ && !tracking_press_) {
        SetPushed(false);
    }
    Invalidate();
}

void Button::SetPushed(bool pushed) {
    if (pushed != pushed_) {
        pushed_ = pushed;
        Invalidate();
    }
}

void Button::UncheckOtherRadios() {
    Window* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    for (Window* sibling : parent->GetChildren()) {
        auto* other = dynamic_cast<Button*>(sibling);
        // Only automatic radio buttons are cleared, and through SetCheck, so the parent gets no
        // BN_CLICKED for them.
        if (other != nullptr && other != this && other->Kind() == BS_AUTORADIOBUTTON) {
            other->SetCheck(0);
        }
    }
}

// The automatic kinds change first, so the parent reads the new state while handling BN_CLICKED.
// The notification stays last because its handler may destroy the button. A check box goes 0 to 1,
// and both 1 and 2 to 0; the plain kinds leave their state to the parent.
void Button::Activate() {
    switch (Kind()) {
        case BS_AUTOCHECKBOX:
            SetCheck(check_ == 0 ? 1 : 0);
            break;
        case BS_AUTORADIOBUTTON:
            UncheckOtherRadios();
            SetCheck(1);
            break;
        default:
            break;
    }
    NotifyParent(BN_CLICKED);
}

bool Button::OnChildNotify(Message& msg, LRESULT* result) {
    // The structure is the one OnPaint filled, sent back by the parent.
    if (msg.message == WM_DRAWITEM && Kind() == BS_OWNERDRAW) {
        DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(msg.lParam));
        *result = 1;
        return true;
    }
    return false;
}

void Button::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    const bool focused = Desktop::Get().GetFocus() == GetSafeHwnd();
    if (Kind() == BS_OWNERDRAW) {
        DRAWITEMSTRUCT item;
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID());
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = (pushed_ ? ODS_SELECTED : 0) | (focused ? ODS_FOCUS : 0) |
                         (IsWindowEnabled() ? 0 : ODS_DISABLED);
        item.hwndItem = GetSafeHwnd();
        item.hDC = &canvas;
        item.rcItem = r;
        if (Window* parent = GetParent()) {
            // `item` lives on this stack frame and points to the canvas, so the receiver must
            // finish with both before it returns.
            parent->SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        }
        return;
    }
    const gfx::Brush* brush = AskParentForColors(WM_CTLCOLORBTN, canvas);
    canvas.SetBkMode(gfx::BkMode::kTransparent);
    canvas.SetTextColor(IsWindowEnabled() ? RGB(0, 0, 0) : RGB(128, 128, 128));
    const Color face = RGB(240, 240, 240);
    if (brush != nullptr) {
        canvas.FillRect(r, *brush);
    }
    if (IsCheckKind(Kind())) {
        const int box = std::min(13, r.Height());
        // The mark is at most 13 pixels and centred in height: in a button 21 high it runs from 4
        // to 17, in one 10 high it fills the whole height.
        const Rect mark{0, (r.Height() - box) / 2, box, (r.Height() - box) / 2 + box};
        if (IsRadioKind(Kind())) {
            // An option button is round, a dot in it when chosen.
            canvas.SelectPen(gfx::Pen::Solid(RGB(51, 51, 51)));
            canvas.SelectBrush(gfx::Brush::Solid(RGB(255, 255, 255)));
            canvas.Ellipse(mark);
            // The third state, 2, is drawn just like checked, here and in the check box below.
            if (check_ != 0) {
                Rect inner = mark;
                inner.DeflateRect(4, 4);
                canvas.SelectBrush(gfx::Brush::Solid(RGB(0, 0, 0)));
                canvas.SelectPen(gfx::Pen::Solid(RGB(0, 0, 0)));
                canvas.Ellipse(inner);
            }
        } else {
            canvas.FillRect(mark, RGB(255, 255, 255));
            canvas.FrameRect(mark, RGB(51, 51, 51));
            if (check_ != 0) {
                Rect inner = mark;
                inner.DeflateRect(3, 3);
                canvas.FillRect(inner, RGB(0, 0, 0));
            }
        }
        Rect text = r;
        text.left = box + 4;
        canvas.DrawText(GetWindowText(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    } else {
        canvas.FillRect(r, pushed_ ? RGB(204, 228, 247) : face);
        canvas.FrameRect(
            r, Kind() == BS_DEFPUSHBUTTON || focused ? RGB(0, 120, 215) : RGB(173, 173, 173));
        Rect text = r;
        if (pushed_) {
            text.OffsetRect(1, 1);
        }
        canvas.DrawText(GetWindowText(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (focused) {
        Rect f = r;
        f.DeflateRect(3, 3);
        canvas.DrawFocusRect(f);
    }
}

}  // namespace plat::ui
