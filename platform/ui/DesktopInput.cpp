// Input: raw events (real or injected, one path) become window messages here.

#include <cstdlib>

#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Window.h"

namespace plat::ui {

namespace {

// Bit 0x80 means held and bit 0x01 toggles on each fresh press. From 0x00 a press gives 0x81, an
// auto-repeat leaves 0x81, the release gives 0x01, and the next press gives 0x80. Testing the held
// bit first is what keeps repeats from flipping the toggle.
void SetKey(std::array<std::uint8_t, 256>& keys, int vk, bool down) {
    auto apply = [&keys, down](int k) {
        std::uint8_t& s = keys[static_cast<std::size_t>(k & 0xFF)];
        if (down) {
            if (!(s & 0x80)) {
                s ^= 0x01;
            }
            s |= 0x80;
        } else {
            s &= static_cast<std::uint8_t>(~0x80);
        }
    };
    apply(vk);
    // The left and right keys also move their common key.
    if (vk == VK_LSHIFT || vk == VK_RSHIFT) {
        apply(VK_SHIFT);
    } else if (vk == VK_LCONTROL || vk == VK_RCONTROL) {
        apply(VK_CONTROL);
    } else if (vk == VK_LMENU || vk == VK_RMENU) {
        apply(VK_MENU);
    }
}

int ButtonKey(InputEvent::Button b) {
    switch (b) {
        case InputEvent::Button::Right:
            return VK_RBUTTON;
        case InputEvent::Button::Middle:
            return VK_MBUTTON;
        default:
            return VK_LBUTTON;
    }
}

// The tables are indexed by the numeric value of ev.button, so their order has to follow the order
// of InputEvent::Button. The double_click flag matters for presses alone.
UINT MouseMessage(const InputEvent& ev, bool double_click) {
    static constexpr UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static constexpr UINT kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static constexpr UINT kDouble[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
    const auto i = static_cast<std::size_t>(ev.button);
    switch (ev.kind) {
        case InputEvent::Kind::ButtonDown:
            return double_click ? kDouble[i] : kDown[i];
        case InputEvent::Kind::ButtonUp:
            return kUp[i];
        default:
            return WM_MOUSEMOVE;
    }
}

// Expects a result of MouseMessage: once the listed cases are gone, only WM_MBUTTONUP is left for
// the default. A double click becomes a plain non-client press.
UINT NonClientMessage(UINT client) {
    switch (client) {
        case WM_MOUSEMOVE:
            return WM_NCMOUSEMOVE;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return WM_NCLBUTTONDOWN;
        case WM_LBUTTONUP:
            return WM_NCLBUTTONUP;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            return WM_NCRBUTTONDOWN;
        case WM_RBUTTONUP:
            return WM_NCRBUTTONUP;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            return WM_NCMBUTTONDOWN;
        default:
            return WM_NCMBUTTONUP;
    }
}

}  // namespace

// Two sets of state exist. The async one changes here, as soon as the event is injected; keys_ and
// cursor_ change later, when RouteMouse or RouteKey handles the event. A negative time means
// "stamp it now", and that stamp is what double clicks are judged by.
void Desktop::InjectInput(InputEvent ev) {
    if (ev.time < 0) {
        ev.time = clock_->NowMs();
    }
    {
        // The lock covers just the async state and is released before the event is posted to the
        // queue.
        std::lock_guard lock(async_mutex_);
        switch (ev.kind) {
            case InputEvent::Kind::MouseMove:
                async_cursor_ = ev.pt;
                break;
            case InputEvent::Kind::ButtonDown:
            case InputEvent::Kind::ButtonUp:
                async_cursor_ = ev.pt;
                SetKey(async_keys_, ButtonKey(ev.button), ev.kind == InputEvent::Kind::ButtonDown);
                break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::KeyUp:
                SetKey(async_keys_, ev.vk, ev.kind == InputEvent::Kind::KeyDown);
                break;
            case InputEvent::Kind::Text:
            case InputEvent::Kind::Call:
                break;
        }
    }
    queue_.PostInput(std::move(ev));
}

Point Desktop::GetCursorPos() const {
    std::lock_guard lock(async_mutex_);
    return async_cursor_;
}

// Takes the same path as a real move, so GetCursorPos reports the new point at once while the
// windows hear of it when the event is handled.
void Desktop::SetCursorPos(Point screen) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::MouseMove;
    ev.pt = screen;
    InjectInput(ev);
}

// Gives the state as of the input handled so far, which keeps it in step with the message being
// processed. The held bit lands in the sign bit, so callers can test for a negative result; a
// stored 0x81 comes back as 0x8001.
short Desktop::GetKeyState(int vk) const {
    const std::uint8_t s = keys_[static_cast<std::size_t>(vk & 0xFF)];
    return static_cast<short>(((s & 0x80) ? 0x8000 : 0) | (s & 0x01));
}

// Reports the state as of the latest injected event, even one still queued. The toggle bit is left
// out.
short Desktop::GetAsyncKeyState(int vk) const {
    std::lock_guard lock(async_mutex_);
    const std::uint8_t s = async_keys_[static_cast<std::size_t>(vk & 0xFF)];
    return static_cast<short>((s & 0x80) ? 0x8000 : 0);
}

// RouteMouse updates keys_ before asking, so a press carries its own button's flag and the
// matching release does not. A left press with Ctrl held gives MK_LBUTTON | MK_CONTROL, which is
// 0x0009.
WPARAM Desktop::MouseKeyFlags() const {
    WPARAM f = 0;
    if (keys_[VK_LBUTTON] & 0x80)
        f |= MK_LBUTTON;
    if (keys_[VK_RBUTTON] & 0x80)
        f |= MK_RBUTTON;
    if (keys_[VK_MBUTTON] & 0x80)
        f |= MK_MBUTTON;
    if (keys_[VK_SHIFT] & 0x80)
        f |= MK_SHIFT;
    if (keys_[VK_CONTROL] & 0x80)
        f |= MK_CONTROL;
    return f;
}

bool Desktop::ProcessInput(const InputEvent& ev) {
    switch (ev.kind) {
        case InputEvent::Kind::MouseMove:
        case InputEvent::Kind::ButtonDown:
        case InputEvent::Kind::ButtonUp:
            RouteMouse(ev);
            break;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            RouteKey(ev);
            break;
        case InputEvent::Kind::Text:
            RouteText(ev);
            break;
        case InputEvent::Kind::Call:
            if (ev.call) {
                ev.call();
            }
            break;
    }
    return true;
}

// A disabled top-level window, such as the owner of a running modal dialog, is not activated by a
// click. Activation runs handlers, so the caller must look its target up again afterwards.
void Desktop::ActivateForClick(Window* target) {
    Window* top = target->GetTopLevel();
    if (top->GetSafeHwnd() != active_ && top->IsWindowEnabled()) {
        SetActiveWindow(top->GetSafeHwnd());
    }
}

void Desktop::BeginWindowMove(Hwnd hwnd) {
    Window* w = tree_.Find(hwnd);
    if (w == nullptr) {
        return;
    }
    // The button as of the input handled so far: a release still queued has not happened yet.
    if (!(GetKeyState(VK_LBUTTON) & 0x8000)) {
        // The request can arrive before the press it belongs to has been handled. It is kept with
        // its time, and the next button event in RouteMouse either starts the move or drops the
        // request.
        pending_move_ = PendingMove{hwnd, clock_->NowMs()};
        return;
    }
    pending_move_ = {};
    if (capture_ != kNoWindow) {
        ReleaseCapture();
    }
    move_.hwnd = hwnd;
    // The grab is the pointer's offset from the window's corner, so the window doesn't jump when
    // the move starts. A pointer at (130, 60) on a window at (100, 50) gives (30, 10); moving the
    // pointer to (200, 90) then puts the corner at (170, 80).
    move_.grab = GetInputCursorPos() - w->GetWindowRect().TopLeft();
}

// True means the event is used up. False means the moving window has gone, and RouteMouse carries
// on with the event in the normal way.
bool Desktop::RouteWindowMove(const InputEvent& ev) {
    Window* w = tree_.Find(move_.hwnd);
    if (w == nullptr) {
        move_ = {};
        return false;
    }
    // The release that ends the move is swallowed too, so no window gets a button-up for it.
    if (ev.kind == InputEvent::Kind::ButtonUp && ev.button == InputEvent::Button::Left) {
        move_ = {};
        return true;
    }
    if (ev.kind == InputEvent::Kind::MouseMove) {
        Point to = ev.pt - move_.grab;
        // A child is placed relative to its parent's client area, while the pointer and the grab
        // are in screen terms.
        if (Window* parent = w->IsChild() ? w->GetParent() : nullptr) {
            parent->ScreenToClient(&to);
        }
        w->SetWindowPos(ZOrder::Top, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return true;  // while moving, the mouse belongs to the move
}

// The order matters: button state first, then a window move, then leave tracking, and after that
// the choice of target. Nearly every step can run window code that destroys windows, so the target
// is kept as a handle and looked up again after each dispatch.
void Desktop::RouteMouse(const InputEvent& ev) {
    cursor_ = ev.pt;
    if (ev.kind != InputEvent::Kind::MouseMove) {
        SetKey(keys_, ButtonKey(ev.button), ev.kind == InputEvent::Kind::ButtonDown);
    }
    // Any button event settles a waiting request. The button state must already be updated here,
    // because BeginWindowMove reads it and would otherwise just put the request back.
    if (pending_move_.hwnd != kNoWindow && ev.kind != InputEvent::Kind::MouseMove) {
        const PendingMove pending = pending_move_;
        pending_move_ = {};
        if (ev.kind == InputEvent::Kind::ButtonDown && ev.button == InputEvent::Button::Left &&
            clock_->NowMs() - pending.asked <= kPendingMoveMs) {
            BeginWindowMove(pending.hwnd);  // the press the request came from
            if (move_.hwnd != kNoWindow) {
                return;
            }
        }
    }
    if (move_.hwnd != kNoWindow && RouteWindowMove(ev)) {
        return;
    }
    Window* under = tree_.WindowFromPoint(ev.pt);
    const Hwnd under_handle = under != nullptr ? under->GetSafeHwnd() : kNoWindow;

    // Leaving a tracked window ends its tracking with one WM_MOUSELEAVE.
    if (tracking_.hwnd != kNoWindow && tracking_.hwnd != under_handle) {
        const Hwnd left = tracking_.hwnd;
        const bool leave = tracking_.leave;
        // Cleared before the message goes out, so a handler that asks for tracking again keeps its
        // new request. The new generation outdates hover calls still scheduled.
        tracking_ = {};
        ++hover_generation_;
        if (leave) {
            Message m = MakeMessage(left, WM_MOUSELEAVE, 0, 0);
            DeliverQueued(m);
        }
    }
    mouse_window_ = under_handle;
    under = tree_.Find(under_handle);  // the leave handler may have destroyed it

    // The capture holder gets the mouse wherever the pointer is.
    Window* target = capture_ != kNoWindow ? tree_.Find(capture_) : under;
    if (target == nullptr) {
        return;  // nothing of ours lies there: the input is not for this program
    }
    Hwnd target_handle = target->GetSafeHwnd();

    bool double_click = false;
    if (ev.kind == InputEvent::Kind::ButtonDown) {
        // A press during a capture does not change the active window.
        if (capture_ == kNoWindow) {
            ActivateForClick(target);
            target = tree_.Find(target_handle);
            if (target == nullptr) {
                return;
            }
        }
        // Judged by when the learner pressed, not by when the press is handled: on a busy
        // program the two presses of a double click may be handled far apart.
        const std::int64_t now = ev.time;
        // All of these must hold: the class asks for double clicks, the window and button are the
        // same, and the second press is close in time and place. Half the box is allowed each way,
        // so a box of 4 would accept a shift of 2 pixels but not 3.
        double_click = (target->ClassStyle() & CS_DBLCLKS) != 0 &&
                       last_click_.hwnd == target_handle && last_click_.button == ev.button &&
                       now - last_click_.time <= kDoubleClickMs &&
                       std::abs(ev.pt.x - last_click_.pt.x) <= kDoubleClickBox / 2 &&
                       std::abs(ev.pt.y - last_click_.pt.y) <= kDoubleClickBox / 2;
        if (double_click) {
            last_click_ = {};  // a third press starts again
        } else {
            // Any press that isn't a double click becomes the first press of a possible next one.
            last_click_ = LastClick{target_handle, ev.button, now, ev.pt};
        }
    } else if (ev.kind == InputEvent::Kind::MouseMove && tracking_.hover &&
               tracking_.hwnd == target_handle) {
        ScheduleHover();  // the pointer moved: hovering starts over
    }

    // On the window's page the browser has the mouse; the window itself only hears of it
    // while it holds the capture (a drag it started from the page).
    if (ev.page != kNoWindow && capture_ == kNoWindow && target_handle == ev.page) {
        // Activation and click tracking above have already run, so a press on the page still
        // activates the window.
        if (ev.kind == InputEvent::Kind::ButtonDown) {
            target->OnPageButtonDown();
        }
        return;
    }

    // Outside the client area (a caption, by the window's own hit test) the non-client
    // messages go instead, with the screen point.
    LRESULT hit = HTCLIENT;
    // During a capture the hit test is skipped and hit stays HTCLIENT, so the holder gets client
    // messages even for points outside it.
    if (capture_ == kNoWindow) {
        Message test = MakeMessage(target_handle, WM_NCHITTEST, 0, MAKELPARAM(ev.pt.x, ev.pt.y));
        hit = Dispatch(test);
        target = tree_.Find(target_handle);
        if (target == nullptr) {
            return;
        }
    }
    // These can be negative or beyond the window's size during a capture.
    Point client = ev.pt;
    target->ScreenToClient(&client);
    Message m = MakeMessage(target_handle, MouseMessage(ev, double_click), MouseKeyFlags(),
                            MAKELPARAM(client.x, client.y));
    // A left press where the window answers HTCAPTION goes out as WM_NCLBUTTONDOWN with HTCAPTION
    // in wParam in place of the key flags. The four excluded answers are handled as client area.
    if (hit != HTCLIENT && hit != HTNOWHERE && hit != HTTRANSPARENT && hit != HTERROR) {
        m.message = NonClientMessage(m.message);
        m.wParam = static_cast<WPARAM>(hit);
        m.lParam = MAKELPARAM(ev.pt.x, ev.pt.y);
    }
    m.pt_x = ev.pt.x;
    m.pt_y = ev.pt.y;
    m.time = ev.time;
    if (ev.kind == InputEvent::Kind::MouseMove || ev.kind == InputEvent::Kind::ButtonDown) {
        // The window gets to choose its cursor before it sees the move or press; during a capture
        // the shape is left alone.
        if (capture_ == kNoWindow) {
            Message set_cursor = MakeMessage(target_handle, WM_SETCURSOR, target_handle, 0);
            Dispatch(set_cursor);
        }
    }
    // The WM_SETCURSOR handler may have destroyed the window.
    if (tree_.Find(target_handle) != nullptr) {
        DeliverQueued(m);
    }
}

void Desktop::RouteKey(const InputEvent& ev) {
    const bool down = ev.kind == InputEvent::Kind::KeyDown;
    SetKey(keys_, ev.vk, down);
    const bool alt = (keys_[VK_MENU] & 0x80) != 0;
    const bool ctrl = (keys_[VK_CONTROL] & 0x80) != 0;
    const bool shift = (keys_[VK_SHIFT] & 0x80) != 0;

    if (down) {
        // Modifiers must match exactly: Ctrl+Shift+K does not fire a hot key registered for
        // Ctrl+K. A match wins over the focused window, which never sees the press, though the
        // release is still routed to it.
        const UINT mods = (alt ? MOD_ALT : 0) | (ctrl ? MOD_CONTROL : 0) | (shift ? MOD_SHIFT : 0);
        for (const HotKey& k : hot_keys_) {
            if (k.vk == static_cast<UINT>(ev.vk) && k.mods == mods) {
                PostMessage(k.hwnd, WM_HOTKEY, static_cast<WPARAM>(k.id),
                            MAKELPARAM(static_cast<int>(mods), ev.vk));
                return;
            }
        }
    }
    // Without a focus, keys go to the active window.
    const Hwnd target = focus_ != kNoWindow ? focus_ : active_;
    if (target == kNoWindow || tree_.Find(target) == nullptr) {
        return;
    }
    // Alt alone makes a key a system key, Ctrl+Alt does not. VK_MENU is tested by itself because
    // alt is already false when its own release gets here.
    const bool sys = (alt && !ctrl) || ev.vk == VK_F10 || ev.vk == VK_MENU;
    const UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // The low word is a repeat count of 1 and the scan code sits in bits 16 to 23. Bit 29 says Alt
    // is held, and bits 30 and 31 mark a release. Scan code 0x1E gives 0x001E0001 for a press and
    // 0xC01E0001 for its release.
    LPARAM lParam = 1 | (static_cast<LPARAM>(ev.scan & 0xFF) << 16);
    if (alt) {
        lParam |= LPARAM{1} << 29;
    }
    if (!down) {
        lParam |= static_cast<LPARAM>(0xC0000000u);
    }
    Message m = MakeMessage(target, message, static_cast<WPARAM>(ev.vk), lParam);
    m.time = ev.time;
    DeliverQueued(m);
}

void Desktop::RouteText(const InputEvent& ev) {
    const Hwnd target = focus_ != kNoWindow ? focus_ : active_;
    if (target == kNoWindow || tree_.Find(target) == nullptr || ev.text.empty()) {
        return;
    }
    const std::u32string chars = utf8::Decode(ev.text);
    // Counted in code points, not bytes: an accented letter that takes two bytes in UTF-8 is still
    // one WM_CHAR.
    if (chars.size() == 1) {
        Message m = MakeMessage(target, WM_CHAR, chars[0], 1);
        m.time = ev.time;
        DeliverQueued(m);
        return;
    }
    // Several characters at once: an input method committing its result.
    ime_result_ = ev.text;
    Message m = MakeMessage(target, WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
    m.time = ev.time;
    DeliverQueued(m);
    // The text is there just for the delivery above, so a handler has to fetch it before it
    // returns.
    ime_result_.clear();
}

// Only WM_KEYDOWN makes characters, so keys sent as WM_SYSKEYDOWN produce none. Shift and Ctrl are
// read from keys_ at the time of the call.
void Desktop::Translate(const Message& msg) {
    if (msg.message != WM_KEYDOWN) {
        return;
    }
    const int vk = static_cast<int>(msg.wParam);
    const bool shift = (keys_[VK_SHIFT] & 0x80) != 0;
    const bool ctrl = (keys_[VK_CONTROL] & 0x80) != 0;
    char32_t c = 0;
    // The codes of these keys are also their character codes, as with 13 for Return.
    if (vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_SPACE) {
        c = static_cast<char32_t>(vk);
    } else if (vk >= 'A' && vk <= 'Z') {
        // Ctrl gives the control character, so Ctrl+C is 'C' - 'A' + 1 = 3. Otherwise the key code
        // is the capital letter, and adding 32 makes it small.
        c = ctrl ? static_cast<char32_t>(vk - 'A' + 1)
                 : static_cast<char32_t>(shift ? vk : vk + 32);
    } else if (vk >= '0' && vk <= '9' && !ctrl && !shift) {
        c = static_cast<char32_t>(vk);
    }
    if (c != 0) {
        // Posted rather than sent, so the character goes through the queue as a message of its
        // own. Keys with no mapping here leave c at 0 and post nothing.
        PostMessage(msg.hwnd, WM_CHAR, c, msg.lParam);
    }
}

}  // namespace plat::ui
