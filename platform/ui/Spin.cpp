/*
 * Counts a clamped position up or down by one for each press and can mirror it as text in a buddy
 * window. A press becomes a Step, which asks the parent first, then stores the position, updates
 * the buddy and reports the scroll. SetPos and UDM_SETPOS32 skip both the question and the report.
 */
#include "platform/ui/Spin.h"

#include <algorithm>
#include <string>

#include "platform/gfx/Canvas.h"

namespace plat::ui {

void Spin::SetRange(int low, int high) {
    // Bounds given in reverse are put in order, so 100 and 0 make the range 0..100.
    low_ = std::min(low, high);
    high_ = std::max(low, high);
    pos_ = std::clamp(pos_, low_, high_);
}

void Spin::SetPos(int pos) {
    pos_ = std::clamp(pos, low_, high_);
    ShowInBuddy();
}

void Spin::ShowInBuddy() {
    if (!(GetStyle() & UDS_SETBUDDYINT)) {
        return;
    }
    // The buddy is kept as a handle and looked up at each update; when no window is found, nothing
    // is written.
    if (Window* buddy = Window::FromHandle(buddy_)) {
        buddy->SetWindowText(std::to_string(pos_));
    }
}

LRESULT Spin::WindowProc(Message& msg) {
    switch (msg.message) {
        case UDM_SETRANGE32:
            SetRange(static_cast<int>(msg.wParam), static_cast<int>(msg.lParam));
            return 0;
        case UDM_SETPOS32: {
            // Read before SetPos overwrites it, because the message answers the previous position.
            const int old = pos_;
            SetPos(static_cast<int>(msg.lParam));
            return old;
        }
        case UDM_GETPOS32:
            return pos_;
        default:
            return Window::WindowProc(msg);
    }
}

void Spin::Step(int delta) {
    NMUPDOWN nm;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = pos_;
    nm.iDelta = delta;
    if (NotifyParent(nm.hdr) != 0) {
        return;  // the parent refused the move
    }
    // The delta is read back from the structure, so a change the parent made to it during the
    // notification counts. At 98 of 0..100, a delta of 5 stops at 100.
    const int next = std::clamp(pos_ + nm.iDelta, low_, high_);
    // At a bound the step changes nothing, so the parent gets no scroll message although it was
    // asked.
    if (next == pos_) {
        return;
    }
    SetPos(next);
    if (Window* parent = GetParent()) {
        parent->SendMessage((GetStyle() & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                            MAKEWPARAM(SB_THUMBPOSITION, pos_), static_cast<LPARAM>(GetSafeHwnd()));
    }
}

void Spin::OnLButtonDown(UINT flags, Point pt) {
    const Rect r = GetClientRect();
    // An odd size gives the spare pixel to the second half: in a width of 21, x = 9 is the first
    // half and x = 10 the second.
    const bool first_half = (GetStyle() & UDS_HORZ) ? pt.x < r.Width() / 2 : pt.y < r.Height() / 2;
    // The upper (or right) half counts up.
    if (GetStyle() & UDS_HORZ) {
        Step(first_half ? -1 : 1);
    } else {
        Step(first_half ? 1 : -1);
    }
}

void Spin::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    canvas.FillRect(r, RGB(240, 240, 240));
    canvas.FrameRect(r, RGB(160, 160, 160));
    if (GetStyle() & UDS_HORZ) {
        // The divider starts at the same half-size that the press test uses, so it marks where the
        // direction changes.
        canvas.FillRect(Rect{r.Width() / 2, 0, r.Width() / 2 + 1, r.bottom}, RGB(160, 160, 160));
    } else {
        canvas.FillRect(Rect{0, r.Height() / 2, r.right, r.Height() / 2 + 1}, RGB(160, 160, 160));
    }
}

}  // namespace plat::ui
