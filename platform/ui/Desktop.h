#pragma once
// The stand-in for the windowing system of one process: the window registry, the UI thread's
// queues and timers, the input state (cursor, keys, capture, focus, activation, hover), the
// clock and the backend. One per process, as the system's desktop is; Reset() returns it to a
// fresh state between tests.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Backend.h"
#include "platform/ui/DragImage.h"
#include "platform/ui/InputEvent.h"
#include "platform/ui/Message.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ModalCompletion.h"
#include "platform/ui/Styles.h"
#include "platform/ui/TimerTable.h"
#include "platform/ui/WindowTree.h"

namespace plat::ui {

class Window;

class Desktop {
public:
    static constexpr int kDoubleClickMs = 500;  // GetDoubleClickTime
    static constexpr int kDoubleClickBox = 4;   // SM_CXDOUBLECLK / SM_CYDOUBLECLK

    static Desktop& Get();
    // Destroys every window, answers waiting senders with 0, forgets queues, timers, input
    // state, hooks and logs, restores the real clock and the default backend, and makes the
    // calling thread the UI thread. Handles keep counting: none is ever reused.
    static void Reset();

    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    // ---- Configuration ----
    Clock& GetClock() const { return *clock_; }
    void SetClock(Clock* clock);  // null = the real clock
    Backend& GetBackend() const { return *backend_; }
    void SetBackend(Backend* backend);  // null = the default headless backend
    Size GetScreenSize() const;
    // A new size is posted to every top-level window as WM_DISPLAYCHANGE; once the window has
    // handled it, the desktop moves it onto the screen where it fits. The web display
    // learns the screen (the browser window) only once a browser shows it, after the program's
    // first windows were placed on the default screen.
    void SetScreenSize(Size size);
    bool OnUiThread() const { return std::this_thread::get_id() == ui_thread_; }

    WindowTree& Tree() { return tree_; }
    TimerTable& Timers() { return timers_; }
    MessageQueue& Queue() { return queue_; }

    // ---- Messages ----
    bool PostMessage(Hwnd hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // On the UI thread: calls the window now. From another thread: queues the message and
    // blocks until the UI thread has handled it (in its main or any nested loop).
    LRESULT SendMessage(Hwnd hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void PostQuitMessage(int code);
    // Hands the message to the window procedure (no pre-translation).
    LRESULT Dispatch(Message& msg);
    // The message being handled right now (GetMessageTime / GetMessagePos), if any.
    const Message* CurrentMessage() const { return current_; }
    // Handles one message: sent, posted, input, paint, timers, in that order. False when
    // nothing was waiting.
    bool PumpOne();
    // Handles everything that is due now.
    void PumpPending();
    // Runs `work` once the display has been handed on with everything handled before it: when
    // nothing else is due, or before the next input, or before a request to end is handled, or
    // when the loop running now ends, whichever comes first. For slow work (a database commit) that
    // the learner should not wait for before seeing what a handler changed. UI thread.
    void AfterDisplay(std::function<void()> work);
    // `w`, shown, shows its source JPEG as it is: the display may send that picture before the
    // handler running now ends, so that the browser has it when the display list comes. Nothing
    // for a window that is hidden or has no source. UI thread.
    void SendPictureAhead(Window* w);
    // Runs a nested loop until `done` is set, serving sent messages and timers meanwhile. Once
    // the program is ending (RequestEnd) the loop ends at once with `cancel_answer`.
    int RunModalLoop(const std::shared_ptr<ModalCompletion>& done, int cancel_answer = 0);
    // Waits (serving sent messages, nothing else) until `finished` answers true: for the UI
    // thread waiting for a worker that may be sending to it.
    void WaitServingSentMessages(const std::function<bool()>& finished);

    // The application's own pre-translation, tried before the window chain.
    void SetAppPreTranslate(std::function<bool(Message&)> fn) { app_pretranslate_ = std::move(fn); }
    // What a nested loop does when nothing is due: the test desktop moves its clock on. Answer
    // false to give up: the innermost modal loop then ends with its default answer.
    void SetIdleHandler(std::function<bool()> fn) { idle_handler_ = std::move(fn); }

    // Posted messages, when logging is on (the test desktop turns it on).
    void SetPostLogEnabled(bool on) { post_log_enabled_ = on; }
    std::vector<Message> PostLog() const;
    void ClearPostLog();
    // Whether a WM_QUIT has been taken from the queue (every modal loop then ends).
    bool QuitReceived() const { return quit_; }

    // ---- Ending from outside ----
    // What the UI thread does first when the program is asked to end (the program closes its
    // main window). Set on the UI thread.
    void SetEndHandler(std::function<void()> fn);
    // A request to end the program (a termination signal), from any thread. The UI thread runs
    // the end handler once, in whichever loop it is; from then on every modal loop, running or
    // entered later, ends with its cancel answer. False when the request cannot be served so:
    // no end handler is set, or a request came before.
    bool RequestEnd();
    // Whether the end handler has run: the program is ending.
    bool Ending() const { return ending_; }
    // Whether a request to end waits for the UI thread.
    bool EndPending() const { return end_requested_.load() && !ending_; }

    // ---- Input ----
    void InjectInput(InputEvent ev);  // any thread
    Point GetCursorPos() const;       // where the pointer is now
    // Where the pointer was as of the input handled so far (GetMessagePos): input still queued
    // behind the message or call being handled has not moved it yet.
    Point GetInputCursorPos() const { return cursor_; }
    void SetCursorPos(Point screen);  // moves the pointer (and makes a mouse move)
    // Key state as of the input message being handled (high bit = down, low bit = toggled).
    short GetKeyState(int vk) const;
    short GetAsyncKeyState(int vk) const;  // as of now
    Hwnd GetCapture() const { return capture_; }
    Hwnd SetCapture(Hwnd hwnd);
    bool ReleaseCapture();
    Hwnd GetFocus() const { return focus_; }
    Hwnd SetFocus(Hwnd hwnd);
    Hwnd GetActiveWindow() const { return active_; }
    Hwnd SetActiveWindow(Hwnd hwnd);
    bool TrackMouseEvent(Hwnd hwnd, UINT flags, UINT hover_ms);
    bool IsTrackingLeave(Hwnd hwnd) const;
    bool RegisterHotKey(Hwnd hwnd, int id, UINT mods, UINT vk);
    bool UnregisterHotKey(Hwnd hwnd, int id);
    CursorShape SetCursor(CursorShape shape);
    CursorShape GetCursor() const { return cursor_shape_.load(); }
    // Answers the new display count. Any thread (the demonstration hides the pointer).
    int ShowCursor(bool show);
    int CursorShowCount() const { return cursor_count_.load(); }
    // Moves the window with the pointer until the left button is released (a press on its
    // caption). Asked for while the left button is up (a page's request that overtook the press
    // it came from), the move starts at a left press within kPendingMoveMs, unless other mouse
    // button input comes first.
    void BeginWindowMove(Hwnd hwnd);
    static constexpr std::int64_t kPendingMoveMs = 1000;
    Hwnd MovingWindow() const { return move_.hwnd; }
    // The input-method result being delivered by WM_IME_COMPOSITION (ImmGetCompositionString).
    const std::string& ImeResultString() const { return ime_result_; }

    // ---- Popup menus ----
    // A popup menu shown for `owner` until `done` is set. It is dismissed (answers 0) when its
    // owner is hidden or destroyed meanwhile, so a menu never outlives the window it was for.
    void OpenMenu(Hwnd owner, std::shared_ptr<ModalCompletion> done);
    void CloseMenu(const std::shared_ptr<ModalCompletion>& done);
    // Answers the menu shown for `owner` with `answer`; false when none is shown.
    bool EndMenu(Hwnd owner, int answer);

    // ---- Display ----
    // Top-level windows that are visible, bottom to top.
    std::vector<Window*> VisibleTopLevels();
    // Top-level windows that are minimised (the task bar's), oldest first.
    std::vector<Window*> MinimisedTopLevels();
    // Every top-level window, shown or not, bottom to top.
    std::vector<Window*> TopLevels();
    // The window that takes the keys made on the page of window `page`: that window, or, while
    // its top-level window is disabled under a window it owns (a box that holds it, a modal
    // dialog), the topmost visible, enabled window owned by it, directly or through others.
    // `page` itself when no such window shows.
    Hwnd GetInputPage(Hwnd page);
    void MarkDisplayChanged() { display_changed_ = true; }
    // The image list drag in progress, if any.
    DragImage& Drag() { return drag_; }

    // ---- Called by Window ----
    void OnWindowCreated(Window* w);
    // Timers, hot keys, capture, focus and activation let go of a window that is gone.
    void OnWindowDestroyed(Hwnd hwnd, Hwnd owner);
    void OnWindowHidden(Window* w);
    void SetNeedsPaint(Hwnd hwnd, bool needs);

private:
    Desktop();
    void Clear();
    bool ProcessInput(const InputEvent& ev);
    void DismissMenusOf(Hwnd owner);
    void RouteMouse(const InputEvent& ev);
    bool RouteWindowMove(const InputEvent& ev);  // true: the event belonged to a window move
    void RouteKey(const InputEvent& ev);
    void RouteText(const InputEvent& ev);
    // Moves a visible or minimised top-level window wholly onto the screen, along each side on
    // which it fits (the screen changed size); on a side where it does not fit, its left or top
    // edge goes to the screen's.
    void KeepOnScreen(Hwnd hwnd);
    void DeliverQueued(Message& msg);    // pre-translation, then dispatch
    void Translate(const Message& msg);  // WM_CHAR from key downs
    bool PaintOne();
    bool RunTimers();
    void CheckHover();
    void Idle();
    void NotifyDisplay();
    // Paints what waits, hands the display on and runs the work queued by AfterDisplay; false
    // when none was queued.
    bool RunAfterDisplay();
    Message MakeMessage(Hwnd hwnd, UINT message, WPARAM wParam, LPARAM lParam) const;
    WPARAM MouseKeyFlags() const;
    void ActivateForClick(Window* target);
    void ScheduleHover();
    Hwnd FallbackActive(Hwnd owner) const;

    WindowTree tree_;
    MessageQueue queue_;
    TimerTable timers_;
    RealClock real_clock_;
    Clock* clock_ = &real_clock_;
    std::unique_ptr<Backend> default_backend_;
    Backend* backend_ = nullptr;
    mutable std::mutex screen_mutex_;
    Size screen_{1024, 768};
    std::thread::id ui_thread_;

    const Message* current_ = nullptr;
    std::function<bool(Message&)> app_pretranslate_;
    std::function<bool()> idle_handler_;
    std::vector<std::shared_ptr<ModalCompletion>> modal_stack_;
    std::vector<std::pair<Hwnd, std::shared_ptr<ModalCompletion>>> open_menus_;
    bool quit_ = false;
    bool display_changed_ = false;
    std::vector<std::function<void()>> after_display_;
    std::mutex end_mutex_;
    std::function<void()> end_handler_;
    std::atomic<bool> end_requested_{false};
    bool ending_ = false;  // UI thread: the end handler has run

    mutable std::mutex log_mutex_;
    bool post_log_enabled_ = false;
    std::vector<Message> post_log_;

    // Input state.
    mutable std::mutex async_mutex_;
    Point async_cursor_;
    std::array<std::uint8_t, 256> async_keys_{};
    Point cursor_;
    std::array<std::uint8_t, 256> keys_{};
    Hwnd capture_ = kNoWindow;
    Hwnd focus_ = kNoWindow;
    Hwnd active_ = kNoWindow;
    std::map<Hwnd, Hwnd> saved_focus_;  // top-level -> its focus when it was deactivated
    Hwnd mouse_window_ = kNoWindow;     // where the last mouse move went
    struct LastClick {
        Hwnd hwnd = kNoWindow;
        InputEvent::Button button = InputEvent::Button::Left;
        std::int64_t time = 0;
        Point pt;
    } last_click_;
    struct Tracking {
        Hwnd hwnd = kNoWindow;
        bool leave = false;
        bool hover = false;
        UINT hover_ms = 400;
        std::int64_t hover_due = 0;
    } tracking_;
    struct HotKey {
        Hwnd hwnd;
        int id;
        UINT mods;
        UINT vk;
    };
    std::vector<HotKey> hot_keys_;
    std::atomic<CursorShape> cursor_shape_{CursorShape::Arrow};
    std::atomic<int> cursor_count_{0};
    std::string ime_result_;
    std::uint64_t hover_generation_ = 0;
    std::vector<Hwnd> needs_paint_;
    DragImage drag_;
    struct Move {
        Hwnd hwnd = kNoWindow;
        Point grab;  // the pointer's offset from the window's top-left corner
    } move_;
    struct PendingMove {
        Hwnd hwnd = kNoWindow;
        std::int64_t asked = 0;  // clock time of the request
    } pending_move_;
};

}  // namespace plat::ui
