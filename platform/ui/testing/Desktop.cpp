/*
 * Drives the process-wide ui::Desktop for tests on a manual clock. Each input call builds an
 * event, injects it and pumps before it returns. Time moves in two ways: the test calls advance,
 * or the desktop's idle handler, Idle, jumps to the next timer deadline. last_step_ms_ links the
 * two, as Idle measures from it how far it may still go. The queries read the live desktop and
 * keep nothing.
 */
#include "platform/ui/testing/Desktop.h"

#include <chrono>
#include <thread>

#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Window.h"

namespace plat::ui::testing {

namespace {

// How far a nested loop may move the clock on by itself before it gives up: a modal window
// that nothing will ever end must not spin the test forever.
constexpr std::int64_t kIdleLimitMs = 10 * 60 * 1000;

}  // namespace

Desktop::Desktop(Size screen) {
    // The reset comes first, so that the clock, backend and idle handler are set on a fresh
    // desktop. It then refers to members of this object, which is why the destructor resets it
    // again before they go.
    ui::Desktop::Reset();
    ui::Desktop& d = ui::Desktop::Get();
    d.SetClock(&clock_);
    d.SetBackend(&backend_);
    d.SetScreenSize(screen);
    d.SetPostLogEnabled(true);
    d.SetIdleHandler([this] { return Idle(); });
    last_step_ms_ = clock_.NowMs();
}

Desktop::~Desktop() {
    ui::Desktop::Reset();
}

void Desktop::set_screen_size(Size size) {
    desktop().SetScreenSize(size);
}

bool Desktop::Idle() {
    ui::Desktop& d = desktop();
    // Work already waiting, or a loop about to end, must not cost clock time.
    if (d.Queue().HasWork() || d.EndPending()) {
        return true;
    }
    if (auto next = d.Timers().NextDeadline()) {
        // Measured from the test's last step and not from now, so a repeating timer cannot stretch
        // the limit by small jumps: after a step at 1000, a deadline of 601000 is still reached,
        // 601001 is not.
        if (*next - last_step_ms_ > kIdleLimitMs) {
            return false;
        }
        const std::int64_t step = *next - clock_.NowMs();
        if (step > 0) {
            clock_.Advance(step);
        }
        return true;
    }
    // Nothing scheduled: a worker thread may still be on its way with a message.
    for (int i = 0; i < 200 && !d.Queue().HasWork() && !d.EndPending(); ++i) {
        // 200 waits of 10 ms give a worker about two seconds of real time, while the manual clock
        // stands still.
        d.Queue().WaitFor(std::chrono::milliseconds(10));
    }
    return d.Queue().HasWork() || d.EndPending();
}

void Desktop::Inject(InputEvent ev) {
    desktop().InjectInput(std::move(ev));
    pump();
}

void Desktop::move(Point screen) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::MouseMove;
    ev.pt = screen;
    Inject(ev);
}

void Desktop::press(Point screen, Button button) {
    // With the cursor elsewhere, the window under the point gets a mouse move before the button,
    // as with a real mouse.
    if (desktop().GetCursorPos() != screen) {
        move(screen);
    }
    InputEvent ev;
    ev.kind = InputEvent::Kind::ButtonDown;
    ev.pt = screen;
    ev.button = button;
    Inject(ev);
}

void Desktop::release(Point screen, Button button) {
    if (desktop().GetCursorPos() != screen) {
        move(screen);
    }
    InputEvent ev;
    ev.kind = InputEvent::Kind::ButtonUp;
    ev.pt = screen;
    ev.button = button;
    Inject(ev);
}

void Desktop::click(Point screen, Button button) {
    press(screen, button);
    release(screen, button);
}

void Desktop::dblclick(Point screen) {
    click(screen);
    click(screen);
}

void Desktop::key_down(int vk) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::KeyDown;
    ev.vk = vk;
    Inject(ev);
}

void Desktop::key_up(int vk) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::KeyUp;
    ev.vk = vk;
    Inject(ev);
}

void Desktop::key(int vk, UINT mods) {
    if (mods & MOD_CONTROL)
        key_down(VK_CONTROL);
    if (mods & MOD_SHIFT)
        key_down(VK_SHIFT);
    if (mods & MOD_ALT)
        key_down(VK_MENU);
    key_down(vk);
    key_up(vk);
    // Released in the reverse order of pressing, so the modifiers nest around the key.
    if (mods & MOD_ALT)
        key_up(VK_MENU);
    if (mods & MOD_SHIFT)
        key_up(VK_SHIFT);
    if (mods & MOD_CONTROL)
        key_up(VK_CONTROL);
}

void Desktop::type(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t len = 1;
        // UTF-8 continuation bytes have the form 10xxxxxx, so a piece runs up to the next byte
        // that is not one: the two bytes C3 A9 go as one event, "ab" as two.
        while (i + len < text.size() &&
               (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80) {
            ++len;
        }
        InputEvent ev;
        ev.kind = InputEvent::Kind::Text;
        ev.text = text.substr(i, len);
        Inject(ev);
        i += len;
    }
}

void Desktop::commit(const std::string& text) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::Text;
    ev.text = text;
    Inject(ev);
}

void Desktop::pump() {
    desktop().PumpPending();
    last_step_ms_ = clock_.NowMs();
}

void Desktop::advance(int ms) {
    const std::int64_t target = clock_.NowMs() + std::max(ms, 0);
    // Pending messages go first, since handling them may set timers that fall due within this
    // span.
    desktop().PumpPending();
    for (;;) {
        // Asked afresh each round, so a timer that repeats or is newly set is caught too:
        // advancing 250 ms over a repeating 100 ms timer stops at 100 and 200, then runs on to
        // 250.
        auto next = desktop().Timers().NextDeadline();
        if (!next || *next > target) {
            break;
        }
        if (*next > clock_.NowMs()) {
            clock_.Advance(*next - clock_.NowMs());
        }
        last_step_ms_ = clock_.NowMs();
        desktop().PumpPending();
    }
    // A nested loop may have carried the clock past the target through Idle; it is not set back.
    if (target > clock_.NowMs()) {
        clock_.Advance(target - clock_.NowMs());
    }
    pump();
}

bool Desktop::pump_until(const std::function<bool()>& done, int real_timeout_ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(real_timeout_ms);
    // The condition is asked before the time limit, so one already met succeeds even with a
    // timeout of 0. The limit is real time because worker threads do not follow the manual clock.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        if (!desktop().PumpOne()) {
            desktop().Queue().WaitFor(std::chrono::milliseconds(5));
        }
    }
    last_step_ms_ = clock_.NowMs();
    return true;
}

std::vector<Message> Desktop::posted() const {
    return ui::Desktop::Get().PostLog();
}

std::vector<Message> Desktop::posted(UINT message) const {
    std::vector<Message> out;
    for (const Message& m : posted()) {
        if (m.message == message) {
            out.push_back(m);
        }
    }
    return out;
}

bool Desktop::visible(Hwnd hwnd) const {
    Window* w = Window::FromHandle(hwnd);
    return w != nullptr && w->IsWindowVisible();
}

Rect Desktop::rect(Hwnd hwnd) const {
    Window* w = Window::FromHandle(hwnd);
    return w != nullptr ? w->GetWindowRect() : Rect{};
}

std::vector<Hwnd> Desktop::z_order() const {
    return ui::Desktop::Get().Tree().TopLevels();
}

std::vector<Hwnd> Desktop::children(Hwnd hwnd) const {
    std::vector<Hwnd> out;
    if (Window* w = Window::FromHandle(hwnd)) {
        for (Window* c : w->GetChildren()) {
            out.push_back(c->GetSafeHwnd());
        }
    }
    return out;
}

Hwnd Desktop::focus() const {
    return ui::Desktop::Get().GetFocus();
}
Hwnd Desktop::capture() const {
    return ui::Desktop::Get().GetCapture();
}
Hwnd Desktop::active() const {
    return ui::Desktop::Get().GetActiveWindow();
}

Hwnd Desktop::window_at(Point screen) const {
    Window* w = ui::Desktop::Get().Tree().WindowFromPoint(screen);
    // Also kNoWindow where a disabled top-level window covers the point.
    return w != nullptr ? w->GetSafeHwnd() : kNoWindow;
}

std::vector<TimerTable::Info> Desktop::timers(Hwnd hwnd) const {
    return ui::Desktop::Get().Timers().TimersOf(hwnd);
}

Point Desktop::cursor() const {
    return ui::Desktop::Get().GetCursorPos();
}

}  // namespace plat::ui::testing
