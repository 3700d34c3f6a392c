/*
 * Keeps a position inside a range and paints it as a filled share of the client width. Messages
 * and direct calls go through the same setters, which clamp the position and then invalidate, so
 * painting can rely on low_ <= pos_ <= high_.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"

namespace plat::ui {

void ProgressBar::SetRange(int low, int high) {
    low_ = low;
    // A high below low gives an empty range at low, which keeps the bounds valid for std::clamp.
    high_ = std::max(high, low);
    pos_ = std::clamp(pos_, low_, high_);
    Invalidate();
}

int ProgressBar::SetPos(int pos) {
    const int old = pos_;
    pos_ = std::clamp(pos, low_, high_);
    Invalidate();
    return old;
}

int ProgressBar::StepIt() {
    const int old = pos_;
    int next = pos_ + step_;
    if (next > high_) {
        // The overshoot carries over to the start: with 0..100, position 95 and step 10, next is
        // 105 and becomes 5. The clamp below catches a negative step, or an overshoot longer than
        // the range.
        next = low_ + (next - high_);
    }
    pos_ = std::clamp(next, low_, high_);
    Invalidate();
    return old;
}

LRESULT ProgressBar::WindowProc(Message& msg) {
    switch (msg.message) {
        case PBM_SETRANGE:
            // Both bounds are packed as unsigned 16-bit halves, so negative or larger bounds need
            // PBM_SETRANGE32.
            SetRange(LOWORD(static_cast<std::uintptr_t>(msg.lParam)),
                     HIWORD(static_cast<std::uintptr_t>(msg.lParam)));
            return 0;
        case PBM_SETRANGE32:
            SetRange(static_cast<int>(msg.wParam), static_cast<int>(msg.lParam));
            return 0;
        case PBM_SETPOS:
            return SetPos(static_cast<int>(msg.wParam));
        case PBM_DELTAPOS:
            return SetPos(pos_ + static_cast<int>(static_cast<std::intptr_t>(msg.wParam)));
        case PBM_SETSTEP: {
            const int old = step_;
            step_ = static_cast<int>(static_cast<std::intptr_t>(msg.wParam));
            return old;
        }
        case PBM_STEPIT:
            return StepIt();
        case PBM_GETPOS:
            return pos_;
        default:
            return Window::WindowProc(msg);
    }
}

void ProgressBar::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    canvas.FillRect(r, RGB(230, 230, 230));
    const long long span = static_cast<long long>(high_) - low_;
    // An empty range would divide by zero, so no fill is drawn. Otherwise position 25 of 0..100 in
    // a width of 300 fills 75 pixels.
    if (span > 0) {
        const int filled =
            static_cast<int>((static_cast<long long>(pos_ - low_) * r.Width()) / span);
        canvas.FillRect(Rect{0, 0, filled, r.bottom}, RGB(6, 176, 37));
    }
    canvas.FrameRect(r, RGB(188, 188, 188));
}

}  // namespace plat::ui
