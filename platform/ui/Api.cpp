/*
 * Offers window, input and cursor calls in the style of the Win32 user API as free functions over
 * the Desktop and its Window objects. Calls about a single window first resolve the handle with
 * Window::FromHandle and answer false when nothing is found; most others go straight to the
 * Desktop. Simulated mouse and keyboard input is turned into InputEvent values and given to
 * Desktop::InjectInput. No state is kept here, so results depend on the Desktop at the time of the
 * call.
 */
#include "platform/ui/Api.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/Window.h"

namespace plat::ui {

namespace {

Desktop& D() {
    return Desktop::Get();
}

// Stamps the event with the cursor position at this moment, so a move has to reach the Desktop
// before the button event is built.
void Inject(InputEvent::Kind kind, InputEvent::Button button) {
    InputEvent ev;
    ev.kind = kind;
    ev.button = button;
    ev.pt = D().GetCursorPos();
    D().InjectInput(ev);
}

}  // namespace

LRESULT SendMessage(Hwnd hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return D().SendMessage(hwnd, message, wParam, lParam);
}

bool PostMessage(Hwnd hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return D().PostMessage(hwnd, message, wParam, lParam);
}

void PostQuitMessage(int code) {
    D().PostQuitMessage(code);
}

bool IsWindow(Hwnd hwnd) {
    return Window::FromHandle(hwnd) != nullptr;
}

bool IsWindowVisible(Hwnd hwnd) {
    Window* w = Window::FromHandle(hwnd);
    return w != nullptr && w->IsWindowVisible();
}

bool GetWindowRect(Hwnd hwnd, Rect* out) {
    Window* w = Window::FromHandle(hwnd);
    // On an unknown handle `out` is left as it was, so callers must look at the result before
    // using it.
    if (w == nullptr) {
        return false;
    }
    *out = w->GetWindowRect();
    return true;
}

bool ScreenToClient(Hwnd hwnd, Point* p) {
    // The point is converted in place, and stays unchanged when false is returned.
    Window* w = Window::FromHandle(hwnd);
    if (w == nullptr) {
        return false;
    }
    w->ScreenToClient(p);
    return true;
}

bool ClientToScreen(Hwnd hwnd, Point* p) {
    Window* w = Window::FromHandle(hwnd);
    if (w == nullptr) {
        return false;
    }
    w->ClientToScreen(p);
    return true;
}

Hwnd WindowFromPoint(Point screen) {
    Window* w = D().Tree().WindowFromPoint(screen);
    return w != nullptr ? w->GetSafeHwnd() : kNoWindow;
}

Hwnd ChildWindowFromPoint(Hwnd parent, Point client) {
    Window* w = D().Tree().ChildWindowFromPoint(Window::FromHandle(parent), client);
    return w != nullptr ? w->GetSafeHwnd() : kNoWindow;
}

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
            return D().GetScreenSize().cx;
        case SM_CYSCREEN:
            return D().GetScreenSize().cy;
        // Width and height share one constant, so the double-click area is a square. Indexes not
        // listed answer 0.
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return Desktop::kDoubleClickBox;
        default:
            return 0;
    }
}

UINT GetDoubleClickTime() {
    return Desktop::kDoubleClickMs;
}

std::int64_t GetTickCount() {
    // Time comes from the Desktop's clock rather than from the system directly. The result is 64
    // bits wide, so it does not wrap after about 49.7 days as a 32-bit millisecond count does.
    return D().GetClock().NowMs();
}

std::int64_t GetMessageTime() {
    // Without a current message there is no time to report, and 0 is returned.
    const Message* m = D().CurrentMessage();
    return m != nullptr ? m->time : 0;
}

bool GetCursorPos(Point* out) {
    *out = D().GetCursorPos();
    return true;
}

bool SetCursorPos(int x, int y) {
    D().SetCursorPos(Point{x, y});
    return true;
}

short GetKeyState(int vk) {
    return D().GetKeyState(vk);
}
short GetAsyncKeyState(int vk) {
    return D().GetAsyncKeyState(vk);
}
Hwnd SetCapture(Hwnd hwnd) {
    return D().SetCapture(hwnd);
}
bool ReleaseCapture() {
    return D().ReleaseCapture();
}
Hwnd GetCapture() {
    return D().GetCapture();
}
Hwnd SetFocus(Hwnd hwnd) {
    return D().SetFocus(hwnd);
}
Hwnd GetFocus() {
    return D().GetFocus();
}
Hwnd SetActiveWindow(Hwnd hwnd) {
    return D().SetActiveWindow(hwnd);
}
Hwnd GetActiveWindow() {
    return D().GetActiveWindow();
}
Hwnd GetForegroundWindow() {
    // Foreground and active window are one and the same here.
    return D().GetActiveWindow();
}

bool SetForegroundWindow(Hwnd hwnd) {
    // The handle is tested first because the Desktop's SetActiveWindow returns a handle, not
    // success; true therefore means that the window exists.
    if (!IsWindow(hwnd)) {
        return false;
    }
    D().SetActiveWindow(hwnd);
    return true;
}

bool TrackMouseEvent(Hwnd hwnd, UINT flags, UINT hover_ms) {
    return D().TrackMouseEvent(hwnd, flags, hover_ms);
}

bool RegisterHotKey(Hwnd hwnd, int id, UINT mods, UINT vk) {
    // An unknown window is refused before the Desktop is asked to register anything.
    return IsWindow(hwnd) && D().RegisterHotKey(hwnd, id, mods, vk);
}

bool UnregisterHotKey(Hwnd hwnd, int id) {
    return D().UnregisterHotKey(hwnd, id);
}
CursorShape SetCursor(CursorShape shape) {
    return D().SetCursor(shape);
}
int ShowCursor(bool show) {
    return D().ShowCursor(show);
}

// One call may combine several flags. The move is applied first, so buttons act at the new
// position, and each button's press precedes its release, so LEFTDOWN with LEFTUP makes a click.
void mouse_event(UINT flags, int dx, int dy) {
    if (flags & MOUSEEVENTF_MOVE) {
        Point p = D().GetCursorPos();
        if (flags & MOUSEEVENTF_ABSOLUTE) {
            const Size s = D().GetScreenSize();
            // Absolute coordinates divide the screen into 65536 steps: on a 1920-pixel width,
            // 32768 gives 960 and 65535 gives 1919, the last column. The product is formed in 64
            // bits so that large arguments do not overflow int.
            p = Point{static_cast<int>(static_cast<std::int64_t>(dx) * s.cx / 65536),
                      static_cast<int>(static_cast<std::int64_t>(dy) * s.cy / 65536)};
        } else {
            // Relative movement is added pixel for pixel, without scaling.
            p += Point{dx, dy};
        }
        D().SetCursorPos(p);
    }
    using K = InputEvent::Kind;
    using B = InputEvent::Button;
    if (flags & MOUSEEVENTF_LEFTDOWN)
        Inject(K::ButtonDown, B::Left);
    if (flags & MOUSEEVENTF_LEFTUP)
        Inject(K::ButtonUp, B::Left);
    if (flags & MOUSEEVENTF_RIGHTDOWN)
        Inject(K::ButtonDown, B::Right);
    if (flags & MOUSEEVENTF_RIGHTUP)
        Inject(K::ButtonUp, B::Right);
    if (flags & MOUSEEVENTF_MIDDLEDOWN)
        Inject(K::ButtonDown, B::Middle);
    if (flags & MOUSEEVENTF_MIDDLEUP)
        Inject(K::ButtonUp, B::Middle);
}

void keybd_event(int vk, int scan, UINT flags) {
    InputEvent ev;
    // Anything without KEYEVENTF_KEYUP counts as a press. The codes are cut to one byte, so a vk
    // of 0x141 becomes 0x41.
    ev.kind = (flags & KEYEVENTF_KEYUP) ? InputEvent::Kind::KeyUp : InputEvent::Kind::KeyDown;
    ev.vk = vk & 0xFF;
    ev.scan = scan & 0xFF;
    D().InjectInput(ev);
}

}  // namespace plat::ui
