/*
 * Maps a position in a range to a thumb and back, and moves it by key, press or drag. User input
 * goes through Move, which clamps and stores the position before the parent is told; SetPos and
 * the TBM_ messages change it silently. A drag spans three handlers: button down sets dragging_
 * and takes the capture, mouse moves track, and button up releases and sends the final codes.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/VirtualKeys.h"

namespace plat::ui {

void Slider::SetRange(int low, int high) {
    low_ = low;
    // Keeps high_ from falling below low_, which std::clamp requires here and in SetPos and PosAt.
    high_ = std::max(low, high);
    pos_ = std::clamp(pos_, low_, high_);
    Invalidate();
}

void Slider::SetPos(int pos) {
    pos_ = std::clamp(pos, low_, high_);
    Invalidate();
}

Rect Slider::ThumbRect() const {
    const Rect r = GetClientRect();
    // The thumb's near edge travels the length less the thumb itself, so it stays inside at the
    // maximum. At length 210 and position 25 of 0..100, it starts at 25 * 200 / 100 = 50.
    const int length = (Vertical() ? r.Height() : r.Width()) - kThumbWidth;
    const long long span = static_cast<long long>(high_) - low_;
    const int at =
        span > 0 ? static_cast<int>((static_cast<long long>(pos_ - low_) * length) / span) : 0;
    return Vertical() ? Rect{0, at, r.right, at + kThumbWidth}
                      : Rect{at, 0, at + kThumbWidth, r.bottom};
}

int Slider::PosAt(Point pt) const {
    const Rect r = GetClientRect();
    // At least 1, since it is the divisor below and a control may be no longer than its thumb.
    const int length = std::max((Vertical() ? r.Height() : r.Width()) - kThumbWidth, 1);
    // Centres the thumb on the pointer by measuring from half a thumb before it.
    const int along = (Vertical() ? pt.y : pt.x) - kThumbWidth / 2;
    const long long span = static_cast<long long>(high_) - low_;
    // The inverse of ThumbRect; adding half the length rounds to the nearest position. At length
    // 210 and range 0..100, a pointer at 56 gives along 51, and (5100 + 100) / 200 = 26. Pointers
    // beyond the ends clamp to the bounds.
    return std::clamp(
        low_ + static_cast<int>((static_cast<long long>(along) * span + length / 2) / length), low_,
        high_);
}

void Slider::Notify(int code) {
    if (Window* parent = GetParent()) {
        // The position travels in the high word of wParam, which holds 16 bits.
        parent->SendMessage(Vertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos_),
                            static_cast<LPARAM>(GetSafeHwnd()));
    }
}

void Slider::Move(int pos, int code) {
    SetPos(pos);
    Notify(code);
    // Tracking is one step of a drag still under way, so the end code waits for the button's
    // release.
    if (code != TB_THUMBTRACK) {
        Notify(TB_ENDTRACK);
    }
}

LRESULT Slider::WindowProc(Message& msg) {
    switch (msg.message) {
        case TBM_GETPOS:
            return pos_;
        case TBM_GETRANGEMIN:
            return low_;
        case TBM_GETRANGEMAX:
            return high_;
        case TBM_SETPOS:
            SetPos(static_cast<int>(msg.lParam));
            return 0;
        case TBM_SETRANGE:
            SetRange(LOWORD(static_cast<std::uintptr_t>(msg.lParam)),
                     HIWORD(static_cast<std::uintptr_t>(msg.lParam)));
            return 0;
        default:
            return Window::WindowProc(msg);
    }
}

void Slider::OnLButtonDown(UINT flags, Point pt) {
    Desktop::Get().SetFocus(GetSafeHwnd());
    // Taking hold of the thumb moves nothing and sends nothing until the pointer reaches another
    // position.
    if (ThumbRect().PtInRect(pt)) {
        dragging_ = true;
        Desktop::Get().SetCapture(GetSafeHwnd());
        return;
    }
    const int along = Vertical() ? pt.y : pt.x;
    const int thumb = Vertical() ? ThumbRect().top : ThumbRect().left;
    if (along < thumb) {
        Move(pos_ - page_, TB_PAGEUP);
    } else {
        Move(pos_ + page_, TB_PAGEDOWN);
    }
}

void Slider::OnMouseMove(UINT flags, Point pt) {
    if (dragging_) {
        const int pos = PosAt(pt);
        // Several pixels can map to one position, so the parent hears of changes and not of each
        // mouse move.
        if (pos != pos_) {
            Move(pos, TB_THUMBTRACK);
        }
    }
}

void Slider::OnLButtonUp(UINT flags, Point pt) {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    Desktop::Get().ReleaseCapture();
    // Sent even if the drag ended where it began, so the parent gets a final position and
    // TB_ENDTRACK.
    Move(pos_, TB_THUMBPOSITION);
    NMHDR hdr;
    hdr.code = NM_RELEASEDCAPTURE;
    NotifyParent(hdr);
}

void Slider::OnKeyDown(UINT vk, UINT repeat, UINT flags) {
    switch (static_cast<int>(vk)) {
        case VK_LEFT:
        case VK_UP:
            Move(pos_ - 1, TB_LINEUP);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            Move(pos_ + 1, TB_LINEDOWN);
            break;
        case VK_PRIOR:
            Move(pos_ - page_, TB_PAGEUP);
            break;
        case VK_NEXT:
            Move(pos_ + page_, TB_PAGEDOWN);
            break;
        case VK_HOME:
            Move(low_, TB_TOP);
            break;
        case VK_END:
            Move(high_, TB_BOTTOM);
            break;
        default:
            break;
    }
}

void Slider::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    canvas.FillRect(r, GetBackgroundColor());
    const Point c = r.CenterPoint();
    canvas.FillRect(
        Vertical() ? Rect{c.x - 2, 0, c.x + 2, r.bottom} : Rect{0, c.y - 2, r.right, c.y + 2},
        RGB(200, 200, 200));
    canvas.FillRect(ThumbRect(), RGB(0, 120, 215));
}

}  // namespace plat::ui
