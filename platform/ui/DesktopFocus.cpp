// Capture, focus, activation, hover tracking, hot keys and the cursor.

#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace plat::ui {

// Returns the previous holder on every path, so the result alone doesn't tell a caller whether the
// request was refused. A handle that is not in the tree leaves the capture as it was.
Hwnd Desktop::SetCapture(Hwnd hwnd) {
    const Hwnd old = capture_;
    if (hwnd != kNoWindow && tree_.Find(hwnd) == nullptr) {
        return old;
    }
    capture_ = hwnd;
    // capture_ already names the new holder when the old one is told, so a handler that looks it
    // up sees the change. Capturing again for the same window sends nothing.
    if (old != kNoWindow && old != hwnd && tree_.Find(old) != nullptr) {
        Message m = MakeMessage(old, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(hwnd));
        Dispatch(m);
    }
    return old;
}

bool Desktop::ReleaseCapture() {
    SetCapture(kNoWindow);
    return true;
}

Hwnd Desktop::SetFocus(Hwnd hwnd) {
    const Hwnd old = focus_;
    Window* w = tree_.Find(hwnd);
    if (hwnd != kNoWindow && (w == nullptr || !w->IsWindowEnabled())) {
        return old;
    }
    if (hwnd == old) {
        return old;
    }
    if (w != nullptr) {
        Window* top = w->GetTopLevel();
        // The focus lives inside the active top-level window, so activation comes first.
        // SetActiveWindow calls back into SetFocus to restore a focus; if that already landed on
        // hwnd, both focus messages have gone out and must not be sent twice.
        if (top->GetSafeHwnd() != active_) {
            SetActiveWindow(top->GetSafeHwnd());
            if (focus_ == hwnd) {
                return old;
            }
        }
    }
    // Read again, because activation may have moved the focus since old was taken.
    const Hwnd before = focus_;
    focus_ = hwnd;
    if (before != kNoWindow && tree_.Find(before) != nullptr) {
        Message m = MakeMessage(before, WM_KILLFOCUS, hwnd, 0);
        Dispatch(m);
    }
    // The WM_KILLFOCUS handler may have moved the focus on or destroyed hwnd.
    if (hwnd != kNoWindow && focus_ == hwnd && tree_.Find(hwnd) != nullptr) {
        Message m = MakeMessage(hwnd, WM_SETFOCUS, before, 0);
        Dispatch(m);
    }
    return old;
}

Hwnd Desktop::SetActiveWindow(Hwnd hwnd) {
    if (Window* w = tree_.Find(hwnd)) {
        hwnd = w->GetTopLevel()->GetSafeHwnd();
    } else {
        hwnd = kNoWindow;
    }
    const Hwnd old = active_;
    if (hwnd == old) {
        return old;
    }
    if (Window* old_window = tree_.Find(old)) {
        Window* f = tree_.Find(focus_);
        // Remembered before WM_ACTIVATE goes out, since its handler may change the focus.
        if (f != nullptr && (f == old_window || f->IsDescendantOf(old_window))) {
            saved_focus_[old] = focus_;
        }
        Message m = MakeMessage(old, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(hwnd));
        Dispatch(m);
    }
    active_ = hwnd;
    Window* now = tree_.Find(hwnd);
    if (now == nullptr) {
        // With no active window there can be no focus. This call skips the activation step in
        // SetFocus because kNoWindow finds no window.
        if (focus_ != kNoWindow) {
            SetFocus(kNoWindow);
        }
        return old;
    }
    tree_.RaiseTopLevel(hwnd);
    MarkDisplayChanged();
    Message m = MakeMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(old));
    Dispatch(m);
    // The handler may have activated another window or destroyed this one; the focus is then no
    // longer ours to place.
    if (active_ != hwnd || tree_.Find(hwnd) == nullptr) {
        return old;
    }
    // Focus comes back to where it was when the window was last deactivated.
    Window* f = tree_.Find(focus_);
    if (f == nullptr || (f != now && !f->IsDescendantOf(now))) {
        Hwnd want = hwnd;
        auto it = saved_focus_.find(hwnd);
        if (it != saved_focus_.end()) {
            Window* saved = tree_.Find(it->second);
            // The remembered control may since have been destroyed, moved elsewhere, hidden or
            // disabled. The top-level window itself takes the focus then.
            if (saved != nullptr && saved->IsDescendantOf(now) && saved->IsWindowVisible() &&
                saved->IsWindowEnabled()) {
                want = it->second;
            }
        }
        SetFocus(want);
    }
    return old;
}

bool Desktop::TrackMouseEvent(Hwnd hwnd, UINT flags, UINT hover_ms) {
    if (tree_.Find(hwnd) == nullptr) {
        return false;
    }
    // Cancelling drops just the kinds named in flags, and the record is cleared once neither is
    // left.
    if (flags & TME_CANCEL) {
        if (tracking_.hwnd == hwnd) {
            if (flags & TME_LEAVE)
                tracking_.leave = false;
            if (flags & TME_HOVER)
                tracking_.hover = false;
            if (!tracking_.leave && !tracking_.hover)
                tracking_ = {};
        }
        return true;
    }
    // There is a single tracking record, so a request for another window replaces the earlier one.
    if (tracking_.hwnd != hwnd) {
        tracking_ = {};
        tracking_.hwnd = hwnd;
    }
    if (flags & TME_LEAVE) {
        tracking_.leave = true;
    }
    if (flags & TME_HOVER) {
        tracking_.hover = true;
        tracking_.hover_ms = hover_ms == HOVER_DEFAULT ? 400 : std::max<UINT>(hover_ms, 1);
        ScheduleHover();
    }
    // Asked for while the pointer is already elsewhere: the leave comes at once.
    Window* under = tree_.WindowFromPoint(cursor_);
    if (tracking_.leave && (under == nullptr || under->GetSafeHwnd() != hwnd)) {
        tracking_ = {};
        PostMessage(hwnd, WM_MOUSELEAVE, 0, 0);
    }
    return true;
}

bool Desktop::IsTrackingLeave(Hwnd hwnd) const {
    return tracking_.hwnd == hwnd && tracking_.leave;
}

// A scheduled call is not withdrawn; it is outdated by the generation count. With a 400 ms hover,
// scheduling at 0 and again at 100 gives calls at 400 and 500, and the first finds its generation
// one behind and returns.
void Desktop::ScheduleHover() {
    const std::uint64_t generation = ++hover_generation_;
    const Hwnd hwnd = tracking_.hwnd;
    timers_.CallAt(clock_->NowMs() + tracking_.hover_ms, [this, generation, hwnd] {
        if (generation != hover_generation_ || !tracking_.hover || tracking_.hwnd != hwnd) {
            return;
        }
        Window* w = tree_.Find(hwnd);
        if (w == nullptr) {
            return;
        }
        // A hover request is good for one WM_MOUSEHOVER; the window must ask again for another.
        tracking_.hover = false;
        Point c = cursor_;
        w->ScreenToClient(&c);
        PostMessage(hwnd, WM_MOUSEHOVER, MouseKeyFlags(), MAKELPARAM(c.x, c.y));
    });
}

bool Desktop::RegisterHotKey(Hwnd hwnd, int id, UINT mods, UINT vk) {
    for (const HotKey& k : hot_keys_) {
        if (k.mods == mods && k.vk == vk && !(k.hwnd == hwnd && k.id == id)) {
            return false;  // the combination belongs to someone else
        }
    }
    // The same window and id may register again, which replaces its former combination.
    std::erase_if(hot_keys_, [&](const HotKey& k) { return k.hwnd == hwnd && k.id == id; });
    hot_keys_.push_back(HotKey{hwnd, id, mods, vk});
    return true;
}

bool Desktop::UnregisterHotKey(Hwnd hwnd, int id) {
    return std::erase_if(hot_keys_, [&](const HotKey& k) { return k.hwnd == hwnd && k.id == id; }) >
           0;
}

CursorShape Desktop::SetCursor(CursorShape shape) {
    return cursor_shape_.exchange(shape);
}

// Calls add up: from 0, two hides and one show return -1, -2 and -1.
int Desktop::ShowCursor(bool show) {
    return cursor_count_ += show ? 1 : -1;
}

}  // namespace plat::ui
