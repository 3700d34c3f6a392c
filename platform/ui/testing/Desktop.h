#pragma once
// The headless desktop for tests: a fresh window system on a manual clock, with scripted
// message boxes and popup menus, input at screen points, and queries of window state. Make one
// per test; it resets the process's desktop when made and when destroyed.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HeadlessBackend.h"
#include "platform/ui/InputEvent.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TimerTable.h"

namespace plat::ui {
class Window;
}

namespace plat::ui::testing {

class Desktop {
public:
    using Button = InputEvent::Button;

    // Modifier flags of key(): MOD_ALT, MOD_CONTROL, MOD_SHIFT.
    explicit Desktop(Size screen = {1024, 768});
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    ManualClock& clock() { return clock_; }
    HeadlessBackend& backend() { return backend_; }
    ui::Desktop& desktop() { return ui::Desktop::Get(); }
    void set_screen_size(Size size);

    // ---- Input; each call then handles everything due ----
    void move(Point screen);
    void press(Point screen, Button button = Button::Left);
    void release(Point screen, Button button = Button::Left);
    void click(Point screen, Button button = Button::Left);
    void dblclick(Point screen);
    void right_click(Point screen) { click(screen, Button::Right); }
    void key_down(int vk);
    void key_up(int vk);
    void key(int vk, UINT mods = 0);       // modifiers down, key down and up, modifiers up
    void type(const std::string& text);    // one character message per character
    void commit(const std::string& text);  // one input-method commit of the whole text

    // ---- Time and the loop ----
    // Moves the clock on by `ms`, stopping at every timer deadline on the way.
    void advance(int ms);
    void pump();
    // Handles messages until `done` answers true or `real_timeout_ms` of real time pass (for
    // worker threads). Answers `done()`.
    bool pump_until(const std::function<bool()>& done, int real_timeout_ms = 5000);

    // ---- Scripts ----
    void answer_message_box(int button, int delay_ms = 0) {
        backend_.AnswerMessageBox(button, delay_ms);
    }
    void answer_menu(UINT command, int delay_ms = 0) {
        backend_.AnswerPopupMenu(command, delay_ms);
    }
    void dismiss_menu(int delay_ms = 0) { backend_.AnswerPopupMenu(0, delay_ms); }
    void on_modal_dialog(std::function<void(Window&)> hook) {
        backend_.SetModalDialogHook(std::move(hook));
    }

    // ---- Logs ----
    const std::vector<HeadlessBackend::MessageBoxRecord>& message_boxes() const {
        return backend_.MessageBoxes();
    }
    const std::vector<HeadlessBackend::MenuRecord>& menus() const { return backend_.PopupMenus(); }
    std::vector<Message> posted() const;
    std::vector<Message> posted(UINT message) const;  // only those of one message number

    // ---- Window state ----
    bool visible(Hwnd hwnd) const;
    Rect rect(Hwnd hwnd) const;                   // screen coordinates; empty when no such window
    std::vector<Hwnd> z_order() const;            // top-level windows, bottom to top
    std::vector<Hwnd> children(Hwnd hwnd) const;  // bottom to top
    Hwnd focus() const;
    Hwnd capture() const;
    Hwnd active() const;
    Hwnd window_at(Point screen) const;
    std::vector<TimerTable::Info> timers(Hwnd hwnd) const;
    Point cursor() const;

private:
    void Inject(InputEvent ev);
    bool Idle();

    ManualClock clock_;
    HeadlessBackend backend_;
    std::int64_t last_step_ms_ = 0;  // clock time of the test's last step
};

}  // namespace plat::ui::testing
