/*
 * Runs one process's window system: it owns the window registry, the queues, the timers and the
 * paint list, and feeds them to windows one step at a time. PumpOne is the heart: each call
 * handles at most one kind of waiting work and tells its caller whether it did any, so loops call
 * it until it answers false and then sleep in Idle. Nested modal loops share the same queues and
 * state through modal_stack_. Handlers may destroy windows, so the code keeps handles across calls
 * and looks them up again in tree_. State that other threads touch sits behind its own mutex or is
 * atomic; the rest belongs to the UI thread.
 */
#include "platform/ui/Desktop.h"

#include <algorithm>

#include "platform/ui/HeadlessBackend.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace plat::ui {

namespace {

// The longest the UI thread sleeps with nothing due on the real clock: until it is woken.
constexpr std::int64_t kSleepMs = 3600 * 1000;

}  // namespace

Desktop& Desktop::Get() {
    // Made once and never destroyed: window objects with static lifetime may still unregister
    // while the program ends.
    static Desktop* desktop = new Desktop();
    return *desktop;
}

// The thread that first calls Get() becomes the UI thread until Clear names another.
// default_backend_ is declared before backend_, so it exists by the time its raw pointer is taken.
Desktop::Desktop()
    : default_backend_(std::make_unique<HeadlessBackend>()),
      backend_(default_backend_.get()),
      ui_thread_(std::this_thread::get_id()) {}

Desktop::~Desktop() = default;

void Desktop::Reset() {
    Get().Clear();
}

void Desktop::Clear() {
    ui_thread_ = std::this_thread::get_id();
    // Modal loops still on the stack end with their default answer.
    for (auto& m : modal_stack_) {
        // The entries stay in modal_stack_: each RunModalLoop still on the stack looks up and
        // erases its own as it returns.
        m->Complete(0);
    }
    // Destroy every window: top-level ones first, then anything left over.
    for (int guard = 0; guard < 1000; ++guard) {
        // The list is read afresh on each round, since destroying one window may take others with
        // it or create new ones. The bound of 1000 rounds ends the loop even if handlers keep
        // creating windows.
        auto tops = tree_.TopLevels();
        if (tops.empty()) {
            break;
        }
        if (Window* w = tree_.Find(tops.back())) {
            w->DestroyWindow();
        } else {
            // A handle with no window behind it is dropped from the list; otherwise the next round
            // would meet it again and get no further.
            tree_.RemoveTopLevel(tops.back());
        }
    }
    // Windows left over (children of parents already gone): by handle, since destroying one
    // may destroy, or even delete, another.
    std::vector<Hwnd> left;
    for (Window* w : tree_.All()) {
        left.push_back(w->GetSafeHwnd());
    }
    for (Hwnd h : left) {
        if (Window* w = tree_.Find(h)) {
            w->DestroyWindow();
        }
    }
    // The tables are emptied only after the windows are gone, because DestroyWindow runs handlers
    // that may still post messages or set timers.
    tree_.Clear();
    queue_.Clear();
    timers_.Clear();
    clock_ = &real_clock_;
    default_backend_ = std::make_unique<HeadlessBackend>();
    // backend_ may have pointed at the headless backend just replaced, so it must be set again
    // here.
    backend_ = default_backend_.get();
    {
        std::lock_guard lock(screen_mutex_);
        screen_ = Size{1024, 768};
    }
    current_ = nullptr;
    app_pretranslate_ = nullptr;
    idle_handler_ = nullptr;
    quit_ = false;
    display_changed_ = false;
    {
        std::lock_guard lock(end_mutex_);
        end_handler_ = nullptr;
        end_requested_ = false;
    }
    ending_ = false;
    {
        std::lock_guard lock(log_mutex_);
        post_log_enabled_ = false;
        post_log_.clear();
    }
    {
        std::lock_guard lock(async_mutex_);
        async_cursor_ = {};
        async_keys_.fill(0);
    }
    cursor_ = {};
    keys_.fill(0);
    capture_ = focus_ = active_ = mouse_window_ = kNoWindow;
    saved_focus_.clear();
    last_click_ = {};
    tracking_ = {};
    hot_keys_.clear();
    cursor_shape_ = CursorShape::Arrow;
    cursor_count_ = 0;
    ime_result_.clear();
    needs_paint_.clear();
    drag_ = DragImage{};
    move_ = {};
    open_menus_.clear();
}

// The clock is borrowed, not owned: it must outlive its use here or be replaced first. Idle
// compares this pointer with real_clock_ to decide how long it may sleep.
void Desktop::SetClock(Clock* clock) {
    clock_ = clock != nullptr ? clock : &real_clock_;
}

void Desktop::SetBackend(Backend* backend) {
    backend_ = backend != nullptr ? backend : default_backend_.get();
}

Size Desktop::GetScreenSize() const {
    std::lock_guard lock(screen_mutex_);
    return screen_;
}

void Desktop::SetScreenSize(Size size) {
    bool changed = false;
    {
        std::lock_guard lock(screen_mutex_);
        changed = screen_ != size;
        screen_ = size;
    }
    if (changed) {
        // The width goes in the low 16 bits and the height in the high 16, as WM_DISPLAYCHANGE has
        // them: 1920 by 1080 gives 1080 * 65536 + 1920 = 70780800. The 32 is the colour depth in
        // bits per pixel.
        const LPARAM lp = static_cast<LPARAM>(((size.cy & 0xFFFF) << 16) | (size.cx & 0xFFFF));
        for (Hwnd top : tree_.TopLevels()) {
            PostMessage(top, WM_DISPLAYCHANGE, 32, lp);
        }
    }
    MarkDisplayChanged();
}

// ---- Messages ----

Message Desktop::MakeMessage(Hwnd hwnd, UINT message, WPARAM wParam, LPARAM lParam) const {
    // Time and pointer position are taken when the message is made, so a posted message tells of
    // the moment it was posted, not of when it is handled.
    Message m{hwnd, message, wParam, lParam, clock_->NowMs(), 0, 0};
    Point p = GetCursorPos();
    m.pt_x = p.x;
    m.pt_y = p.y;
    return m;
}

bool Desktop::PostMessage(Hwnd hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A message for no window is allowed: PumpOne offers it to the application's pre-translation
    // alone. A handle that names no window is refused.
    if (hwnd != kNoWindow && tree_.Find(hwnd) == nullptr) {
        return false;
    }
    Message m = MakeMessage(hwnd, message, wParam, lParam);
    {
        std::lock_guard lock(log_mutex_);
        if (post_log_enabled_) {
            post_log_.push_back(m);
        }
    }
    queue_.Post(m);
    return true;
}

LRESULT Desktop::SendMessage(Hwnd hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (tree_.Find(hwnd) == nullptr) {
        return 0;
    }
    Message m = MakeMessage(hwnd, message, wParam, lParam);
    if (OnUiThread()) {
        return Dispatch(m);
    }
    // Blocks on the answer that PumpOne or WaitServingSentMessages sets after dispatching. If the
    // window goes away in between, Dispatch answers 0, so the sender is still released.
    return queue_.Send(m).get();
}

void Desktop::PostQuitMessage(int code) {
    // Goes straight to the queue, so it does not appear in the post log. quit_ changes only when
    // PumpOne takes the message out.
    queue_.Post(MakeMessage(kNoWindow, WM_QUIT, static_cast<WPARAM>(code), 0));
}

LRESULT Desktop::Dispatch(Message& msg) {
    Window* w = tree_.Find(msg.hwnd);
    if (w == nullptr) {
        return 0;
    }
    // Handlers can send messages or run nested loops, which come back here. The outer message is
    // put back afterwards, so current_ never keeps pointing at an inner one that has left the
    // stack.
    const Message* previous = current_;
    current_ = &msg;
    LRESULT r = w->WindowProc(msg);
    current_ = previous;
    return r;
}

void Desktop::DeliverQueued(Message& msg) {
    const Message* previous = current_;
    current_ = &msg;
    bool handled = app_pretranslate_ && app_pretranslate_(msg);
    // Then the target and its ancestors, innermost first; a top-level window hands on to its
    // owner, as the class library's walk through parents does.
    for (Hwnd h = msg.hwnd; !handled && h != kNoWindow;) {
        Window* w = tree_.Find(h);
        if (w == nullptr) {
            break;
        }
        // The next step is worked out before the call, because PreTranslateMessage may destroy
        // this window and leave w dangling.
        Window* next = w->IsChild() ? w->GetParent() : w->GetOwner();
        Hwnd next_handle = next != nullptr ? next->GetSafeHwnd() : kNoWindow;
        handled = w->PreTranslateMessage(msg);
        h = next_handle;
    }
    current_ = previous;
    if (handled) {
        return;
    }
    Translate(msg);
    // If pre-translation destroyed the target without claiming the message, Dispatch finds no
    // window and does nothing.
    Dispatch(msg);
}

void Desktop::SetEndHandler(std::function<void()> fn) {
    std::lock_guard lock(end_mutex_);
    end_handler_ = std::move(fn);
}

bool Desktop::RequestEnd() {
    {
        std::lock_guard lock(end_mutex_);
        // The order of the tests matters: without a handler the flag is not set, so a later
        // request can still be served. exchange answers the old value, so of several requests only
        // the first gets true.
        if (!end_handler_ || end_requested_.exchange(true)) {
            return false;
        }
    }
    // The UI thread may be asleep in Idle for up to an hour; without this it would not notice the
    // request until something else woke it.
    queue_.Wake();
    return true;
}

bool Desktop::PumpOne() {
    if (EndPending()) {
        RunAfterDisplay();  // the end handler saves and closes: nothing queued may come after it
        // Set before the handler runs, so that EndPending turns false and a modal loop opened by
        // the handler ends at once with its cancel answer.
        ending_ = true;
        std::function<void()> handler;
        {
            std::lock_guard lock(end_mutex_);
            // Copied under the lock and called outside it, since the handler may itself call
            // SetEndHandler or RequestEnd, which take the same mutex.
            handler = end_handler_;
        }
        if (handler) {
            handler();
        }
        return true;
    }
    if (auto sent = queue_.TakeSent()) {
        LRESULT r = Dispatch(sent->msg);
        sent->answer.set_value(r);
        return true;
    }
    if (auto posted = queue_.TakePosted()) {
        if (posted->message == WM_QUIT) {
            quit_ = true;
            // All running modal loops end together with the quit code. A loop entered later sees
            // quit_ and ends with 0.
            for (auto& m : modal_stack_) {
                m->Complete(static_cast<int>(posted->wParam));
            }
        } else if (posted->hwnd == kNoWindow) {
            if (app_pretranslate_) {
                app_pretranslate_(*posted);
            }
        } else {
            DeliverQueued(*posted);
            if (posted->message == WM_DISPLAYCHANGE) {
                // Works from the handle, as the window may have destroyed itself while handling
                // the message.
                KeepOnScreen(posted->hwnd);
            }
        }
        return true;
    }
    if (auto input = queue_.TakeInput()) {
        RunAfterDisplay();  // work queued before the input comes before it
        ProcessInput(*input);
        return true;
    }
    if (PaintOne()) {
        return true;
    }
    if (RunTimers()) {
        return true;
    }
    // Reached only when nothing else was due, so the changes of many messages in a row reach the
    // backend as one notification. RunAfterDisplay answers true if it ran work, which makes the
    // caller pump again for whatever that work posted.
    NotifyDisplay();
    return RunAfterDisplay();
}

void Desktop::AfterDisplay(std::function<void()> work) {
    after_display_.push_back(std::move(work));
}

void Desktop::SendPictureAhead(Window* w) {
    if (w != nullptr && w->IsWindow() && w->IsWindowVisible() && w->SourceJpeg()) {
        backend_->OnPictureAhead(*w);
    }
}

bool Desktop::RunAfterDisplay() {
    if (after_display_.empty()) {
        return false;
    }
    while (PaintOne()) {
    }
    NotifyDisplay();
    std::vector<std::function<void()>> work;
    // The batch is taken out before it runs: work that queues more work adds to the next batch,
    // and a nested loop started by one item does not run the others a second time.
    work.swap(after_display_);
    for (auto& w : work) {
        w();
    }
    return true;
}

void Desktop::PumpPending() {
    while (PumpOne()) {
    }
}

bool Desktop::PaintOne() {
    while (!needs_paint_.empty()) {
        // The oldest request first; windows that are hidden keep theirs for later.
        for (std::size_t i = 0; i < needs_paint_.size(); ++i) {
            Window* w = tree_.Find(needs_paint_[i]);
            if (w == nullptr || !w->NeedsPaint()) {
                needs_paint_.erase(needs_paint_.begin() + static_cast<std::ptrdiff_t>(i));
                // Steps back because the next entry has moved into this place. At i = 0 the
                // unsigned index wraps round and the loop's ++i brings it to 0 again, which is
                // well defined.
                --i;
                continue;
            }
            if (w->IsWindowVisible()) {
                Message m = MakeMessage(w->GetSafeHwnd(), WM_PAINT, 0, 0);
                Dispatch(m);
                // The handler may have destroyed the window. Handles are not reused, so the lookup
                // then fails and w is not touched.
                if (w == tree_.Find(m.hwnd) && w->NeedsPaint()) {
                    w->ValidateRect(nullptr);  // a handler that never validates must not spin
                }
                return true;
            }
        }
        return false;
    }
    return false;
}

void Desktop::SetNeedsPaint(Hwnd hwnd, bool needs) {
    // A handle is listed at most once and keeps its place when asked for again, so a window that
    // is invalidated often does not lose its turn.
    auto it = std::find(needs_paint_.begin(), needs_paint_.end(), hwnd);
    if (needs && it == needs_paint_.end()) {
        needs_paint_.push_back(hwnd);
    } else if (!needs && it != needs_paint_.end()) {
        needs_paint_.erase(it);
    }
}

bool Desktop::RunTimers() {
    const std::int64_t now = clock_->NowMs();
    // At most one timer is served per call, so messages, input and painting get their turn between
    // timers that are due together.
    if (timers_.RunDueCall(now)) {
        return true;
    }
    if (auto due = timers_.TakeDue(now)) {
        Message m = MakeMessage(due->hwnd, WM_TIMER, due->id, 0);
        DeliverQueued(m);
        return true;
    }
    return false;
}

void Desktop::Idle() {
    if (idle_handler_) {
        // An idle handler replaces the sleep altogether. When it answers false, only the innermost
        // loop is ended; the outer ones go on.
        if (!idle_handler_() && !modal_stack_.empty()) {
            modal_stack_.back()->Complete(0);
        }
        return;
    }
    // On the real clock the thread sleeps until its next timer is due or something wakes the
    // queue (a message, an input, an answer, a request to end): no periodic wake-ups while the
    // learner does nothing. Another clock moves only when told, and nothing wakes the queue then:
    // it is looked at every 50 ms.
    const bool real = clock_ == &real_clock_;
    std::int64_t wait_ms = real ? kSleepMs : 50;
    if (auto next = timers_.NextDeadline()) {
        // With a timer due in 250 ms the real clock gives a wait of 250, another clock 50. An
        // overdue timer gives 0, so there is no sleep.
        wait_ms = std::clamp<std::int64_t>(*next - clock_->NowMs(), 0, wait_ms);
    }
    if (wait_ms > 0) {
        queue_.WaitFor(std::chrono::milliseconds(wait_ms));
    }
}

int Desktop::RunModalLoop(const std::shared_ptr<ModalCompletion>& done, int cancel_answer) {
    modal_stack_.push_back(done);
    while (!done->IsDone()) {
        if (quit_) {
            done->Complete(0);
            break;
        }
        if (ending_) {
            done->Complete(cancel_answer);
            break;
        }
        if (!PumpOne() && !done->IsDone()) {
            Idle();
        }
    }
    // Runs while this loop is still on the stack, so work queued during the loop is finished
    // before the caller gets its answer.
    RunAfterDisplay();
    modal_stack_.erase(std::find(modal_stack_.begin(), modal_stack_.end(), done));
    return done->Result();
}

void Desktop::WaitServingSentMessages(const std::function<bool()>& finished) {
    while (!finished()) {
        if (auto sent = queue_.TakeSent()) {
            LRESULT r = Dispatch(sent->msg);
            sent->answer.set_value(r);
            continue;
        }
        // The wait is short because finished() may turn true without anything waking the queue.
        queue_.WaitFor(std::chrono::milliseconds(5));
    }
}

std::vector<Message> Desktop::PostLog() const {
    std::lock_guard lock(log_mutex_);
    return post_log_;
}

void Desktop::ClearPostLog() {
    std::lock_guard lock(log_mutex_);
    post_log_.clear();
}

// ---- Display ----

std::vector<Window*> Desktop::VisibleTopLevels() {
    std::vector<Window*> out;
    for (Hwnd h : tree_.TopLevels()) {
        Window* w = tree_.Find(h);
        if (w != nullptr && w->IsVisibleFlag()) {
            out.push_back(w);
        }
    }
    return out;
}

std::vector<Window*> Desktop::TopLevels() {
    std::vector<Window*> out;
    for (Hwnd h : tree_.TopLevels()) {
        if (Window* w = tree_.Find(h)) {
            out.push_back(w);
        }
    }
    return out;
}

Hwnd Desktop::GetInputPage(Hwnd page) {
    Window* w = tree_.Find(page);
    if (w == nullptr) {
        return page;
    }
    Window* top = w->GetTopLevel();
    if (top->IsWindowEnabled()) {
        return page;
    }
    // Searched from the top down; the first usable window whose chain of owners reaches the
    // disabled one wins. If a main window owns dialog A and A owns box B, with the first two
    // disabled, the keys of both go to B.
    const std::vector<Hwnd> tops = tree_.TopLevels();  // bottom to top
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* c = tree_.Find(*it);
        if (c == nullptr || c == top || !c->IsVisibleFlag() || c->IsIconic() ||
            !c->IsWindowEnabled()) {
            continue;
        }
        for (Window* o = c->GetOwner(); o != nullptr; o = o->GetOwner()) {
            if (o == top) {
                return *it;
            }
        }
    }
    return page;
}

std::vector<Window*> Desktop::MinimisedTopLevels() {
    std::vector<Window*> out;
    for (Hwnd h : tree_.TopLevels()) {
        Window* w = tree_.Find(h);
        if (w != nullptr && w->IsIconic()) {
            out.push_back(w);
        }
    }
    // The tree gives stacking order, which changes as windows are raised. Handles only count up,
    // so sorting by handle gives the order of creation.
    std::sort(out.begin(), out.end(),
              [](Window* a, Window* b) { return a->GetSafeHwnd() < b->GetSafeHwnd(); });
    return out;
}

void Desktop::KeepOnScreen(Hwnd hwnd) {
    Window* w = tree_.Find(hwnd);
    if (w == nullptr || w->IsChild() || !(w->IsVisibleFlag() || w->IsIconic())) {
        return;
    }
    const Size screen = GetScreenSize();
    const Rect r = w->GetWindowRect();
    // A side of 300 at 900 on a screen of 1024 moves to 724, the last place where it fits; one of
    // 1200 does not fit and goes to 0.
    auto inside = [](int at, int size, int room) {
        return size <= room ? std::clamp(at, 0, room - size) : 0;
    };
    const int x = inside(r.left, r.Width(), screen.cx);
    const int y = inside(r.top, r.Height(), screen.cy);
    if (x != r.left || y != r.top) {
        w->SetWindowPos(ZOrder::Top, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Desktop::NotifyDisplay() {
    if (display_changed_) {
        // Cleared before the call, so a change marked while the backend is at work leads to
        // another notification instead of being lost.
        display_changed_ = false;
        backend_->OnDisplayChanged();
    }
}

void Desktop::OnWindowCreated(Window* w) {
    if (!w->IsChild() && w->IsVisibleFlag()) {
        tree_.RaiseTopLevel(w->GetSafeHwnd());
        if (w->IsWindowEnabled()) {
            SetActiveWindow(w->GetSafeHwnd());
        }
    }
    MarkDisplayChanged();
}

// Expects the window to be out of tree_ already: the focus test and FallbackActive both rely on
// the lookup failing for it.
void Desktop::OnWindowDestroyed(Hwnd hwnd, Hwnd owner) {
    DismissMenusOf(hwnd);
    timers_.KillAll(hwnd);
    std::erase_if(hot_keys_, [hwnd](const HotKey& k) { return k.hwnd == hwnd; });
    SetNeedsPaint(hwnd, false);
    if (capture_ == hwnd) {
        capture_ = kNoWindow;
    }
    if (tracking_.hwnd == hwnd) {
        tracking_ = {};
    }
    if (mouse_window_ == hwnd) {
        mouse_window_ = kNoWindow;
    }
    if (last_click_.hwnd == hwnd) {
        last_click_ = {};
    }
    if (move_.hwnd == hwnd) {
        move_ = {};
    }
    saved_focus_.erase(hwnd);
    // Tests the lookup rather than the handle, so focus on a child that went with its parent is
    // dropped as well.
    if (focus_ != kNoWindow && tree_.Find(focus_) == nullptr) {
        focus_ = kNoWindow;
    }
    if (active_ == hwnd) {
        active_ = kNoWindow;
        if (Hwnd next = FallbackActive(owner)) {
            SetActiveWindow(next);
        }
    }
    // A child window is a surface of its own on the display too (a picture over its page).
    MarkDisplayChanged();
}

void Desktop::OnWindowHidden(Window* w) {
    DismissMenusOf(w->GetSafeHwnd());
    if (!w->IsChild() && active_ == w->GetSafeHwnd()) {
        Window* owner = w->GetOwner();
        // active_ still names the window being hidden, and FallbackActive passes over the active
        // window, so it cannot be chosen again. With no candidate, activation is cleared.
        Hwnd next = FallbackActive(owner != nullptr ? owner->GetSafeHwnd() : kNoWindow);
        SetActiveWindow(next != w->GetSafeHwnd() ? next : kNoWindow);
    }
}

void Desktop::OpenMenu(Hwnd owner, std::shared_ptr<ModalCompletion> done) {
    open_menus_.emplace_back(owner, std::move(done));
}

void Desktop::CloseMenu(const std::shared_ptr<ModalCompletion>& done) {
    // Matched by completion, not by owner, so closing one menu leaves another of the same owner
    // listed.
    std::erase_if(open_menus_, [&done](const auto& m) { return m.second == done; });
}

bool Desktop::EndMenu(Hwnd owner, int answer) {
    bool ended = false;
    // Entries are completed but not removed; CloseMenu does that. A menu already answered keeps
    // its first answer and does not count as ended.
    for (const auto& [menu_owner, done] : open_menus_) {
        if (menu_owner == owner && !done->IsDone()) {
            done->Complete(answer);
            MarkDisplayChanged();  // the display takes the menu away
            ended = true;
        }
    }
    return ended;
}

void Desktop::DismissMenusOf(Hwnd owner) {
    EndMenu(owner, 0);
}

// Prefers the owner, then takes the topmost window that is visible and enabled. Answers kNoWindow
// when there is none.
Hwnd Desktop::FallbackActive(Hwnd owner) const {
    auto usable = [this](Hwnd h) {
        Window* w = tree_.Find(h);
        return w != nullptr && h != active_ && w->IsVisibleFlag() && w->IsWindowEnabled();
    };
    if (owner != kNoWindow && usable(owner)) {
        return owner;
    }
    auto tops = tree_.TopLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        if (usable(*it)) {
            return *it;
        }
    }
    return kNoWindow;
}

}  // namespace plat::ui
