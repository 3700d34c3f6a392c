/*
 * Reports presses to the parent and draws a thumb for a position clamped inside a range. A press
 * sends codes and leaves pos_ alone; the position changes through the setters or their messages,
 * and painting derives the thumb from it. Vertical() picks the axis for measuring, drawing and the
 * message sent.
 */
#include "platform/ui/ScrollBar.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"

namespace plat::ui {

void ScrollBar::SetScrollRange(int low, int high, bool redraw) {
    low_ = low;
    // A high below low collapses the range to low, and the old position is then pulled inside it.
    high_ = std::max(low, high);
    pos_ = std::clamp(pos_, low_, high_);
    if (redraw) {
        Invalidate();
    }
}

int ScrollBar::SetScrollPos(int pos, bool redraw) {
    const int old = pos_;
    pos_ = std::clamp(pos, low_, high_);
    if (redraw) {
        Invalidate();
    }
    return old;
}

void ScrollBar::GetScrollRange(int* low, int* high) const {
    *low = low_;
    *high = high_;
}

int ScrollBar::ArrowSize() const {
    const Rect r = GetClientRect();
    // An arrow is as long as the bar is thick, but at most half the bar's length, so the two
    // cannot overlap: a bar 16 thick and 20 long gets arrows of 10.
    return std::min(Vertical() ? r.Width() : r.Height(), (Vertical() ? r.Height() : r.Width()) / 2);
}

LRESULT ScrollBar::WindowProc(Message& msg) {
    switch (msg.message) {
        case SBM_SETPOS:
            return SetScrollPos(static_cast<int>(msg.wParam), msg.lParam != 0);
        case SBM_GETPOS:
            return pos_;
        case SBM_SETRANGE:
            SetScrollRange(static_cast<int>(msg.wParam), static_cast<int>(msg.lParam));
            return 0;
        default:
            return Window::WindowProc(msg);
    }
}

void ScrollBar::Notify(int code) {
    if (Window* parent = GetParent()) {
        parent->SendMessage(Vertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, 0),
                            static_cast<LPARAM>(GetSafeHwnd()));
    }
}

void ScrollBar::OnLButtonDown(UINT flags, Point pt) {
    const Rect r = GetClientRect();
    const int along = Vertical() ? pt.y : pt.x;
    const int length = Vertical() ? r.Height() : r.Width();
    const int arrow = ArrowSize();
    const int track = std::max(length - 2 * arrow, 1);
    const long long span = static_cast<long long>(high_) - low_;
    const int thumb =
        arrow +
        (span > 0 ? static_cast<int>((static_cast<long long>(pos_ - low_) * track) / span) : 0);
    int code;
    // With length 200 and arrows of 16, 0 to 15 is a line up, 184 onwards a line down, and the
    // track between them pages.
    if (along < arrow) {
        code = SB_LINEUP;
    } else if (along >= length - arrow) {
        code = SB_LINEDOWN;
    } else {
        code = along < thumb ? SB_PAGEUP : SB_PAGEDOWN;
    }
    Notify(code);
    Notify(SB_ENDSCROLL);
}

void ScrollBar::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    canvas.FillRect(r, RGB(240, 240, 240));
    const int arrow = ArrowSize();
    const int length = Vertical() ? r.Height() : r.Width();
    const int track = std::max(length - 2 * arrow, 1);
    const long long span = static_cast<long long>(high_) - low_;
    // The thumb is as long as an arrow, so it travels the track less its own length. With length
    // 200, arrow 16 and position 50 of 0..100, it starts at 16 + 50 * 152 / 100 = 92.
    const int at =
        arrow +
        (span > 0 ? static_cast<int>((static_cast<long long>(pos_ - low_) * (track - arrow)) / span)
                  : 0);
    canvas.FillRect(
        Vertical() ? Rect{0, at, r.right, at + arrow} : Rect{at, 0, at + arrow, r.bottom},
        RGB(192, 192, 192));
}

}  // namespace plat::ui
