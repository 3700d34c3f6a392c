#include "engine/DemoThread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "engine/CRecEvent.h"
#include "engine/DemoBridge.h"
#include "engine/QuestionMessages.h"
#include "platform/html/HtmlDialog.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Window.h"

namespace {

// What the UI thread keeps of the demonstration's worker. Each start and each stop of a
// demonstration draws a new run token; a worker acts only while the token it was started with is
// still the current one. The thread, the question it plays (not deleted before the worker has
// ended) and the bridge that runs the worker's calls on the UI thread are the UI thread's; the
// worker runs (busy is 1 from its start until its procedure returns) and its wait ends at
// wake_at (-1 while it is not waiting).
struct DemoWorker {
    std::atomic<std::uint64_t> run_token{0};
    std::thread thread;
    CFrameMgr* question = nullptr;
    plat::ui::Hwnd bridge = plat::ui::kNoWindow;
    std::atomic<std::int32_t> busy{0};
    std::atomic<std::int64_t> wake_at{-1};
};

DemoWorker& Worker() {
    static DemoWorker worker;
    return worker;
}

using plat::Point;
using plat::ui::Hwnd;
using plat::ui::LPARAM;
using plat::ui::UINT;
using plat::ui::WPARAM;

constexpr int kRippleMs = 300;
constexpr int kDoubleClickGapMs = 10;
constexpr int kEndWaitMs = 1000;
constexpr int kSmallRing = 5;
constexpr int kLargeRing = 10;
// The longest real-time slice of a wait: a stopped run notices the stop within it.
constexpr std::int64_t kWaitSliceMs = 5;

enum HeldKey { kCtrl, kShift, kAlt, kHeldKeys };
constexpr int kHeldVk[kHeldKeys] = {17, 16, 18};

// A window and a point in its client coordinates.
struct Target {
    Hwnd hwnd = plat::ui::kNoWindow;
    Point client;
};

LPARAM PackPoint(Point p) {
    return static_cast<LPARAM>((static_cast<std::uint32_t>(p.x) & 0xFFFF) |
                               ((static_cast<std::uint32_t>(p.y) & 0xFFFF) << 16));
}

// UI thread: the innermost window under screen point q, searching down from the current frame
// window; hidden and disabled windows count. The frame itself when the search finds none.
std::optional<Target> InnermostUnder(Point q) {
    CFrame* frame = Globals::s_pCurFrame;
    if (frame == nullptr || !frame->IsWindow()) {
        return std::nullopt;
    }
    const Hwnd f = frame->GetSafeHwnd();
    Target at_frame{f, q};
    plat::ui::ScreenToClient(f, &at_frame.client);
    Target found = at_frame;
    Hwnd searched = f;
    Hwnd h = plat::ui::ChildWindowFromPoint(f, at_frame.client);
    while (h != plat::ui::kNoWindow && h != searched) {
        Point c = q;
        plat::ui::ScreenToClient(h, &c);
        found = Target{h, c};
        searched = h;
        h = plat::ui::ChildWindowFromPoint(h, c);
    }
    if (h == plat::ui::kNoWindow) {
        return at_frame;
    }
    return found;
}

// UI thread: posts a mouse message to the innermost window under q.
void PostMouse(Point q, UINT message, WPARAM wParam) {
    if (auto target = InnermostUnder(q)) {
        plat::ui::PostMessage(target->hwnd, message, wParam, PackPoint(target->client));
    }
}

// UI thread: the button messages of one recorded button step, posted to the innermost window
// of the current frame under q.
void PostButton(Point q, std::int32_t kind) {
    using namespace plat::ui;
    switch (kind) {
        case CRecEvent::kLeftDown:
            PostMouse(q, WM_LBUTTONDOWN, MK_LBUTTON);
            break;
        case CRecEvent::kLeftUp:
            PostMouse(q, WM_LBUTTONUP, MK_LBUTTON);
            break;
        case CRecEvent::kRightDown:
        case CRecEvent::kRightClick:
            PostMouse(q, WM_RBUTTONDOWN, MK_RBUTTON);
            break;
        case CRecEvent::kRightUp:
            PostMouse(q, WM_RBUTTONUP, MK_RBUTTON);
            break;
        case CRecEvent::kLeftClick:
            PostMouse(q, WM_LBUTTONDOWN, MK_LBUTTON);
            PostMouse(q, WM_LBUTTONUP, MK_LBUTTON);
            break;
        case CRecEvent::kLeftDoubleClick:
            PostMouse(q, WM_LBUTTONDBLCLK, MK_LBUTTON);
            break;
        default:
            break;
    }
}

// UI thread: whether one of the program's page windows (a notice, a panel, a list: an HTML
// dialog of its own, not the window the frame lives in) stands over screen point q, where the
// pointer would give it the click meant for the frame. While a window holds the mouse, the
// click is that window's wherever it lands.
bool PageWindowOver(Point q) {
    CFrame* frame = Globals::s_pCurFrame;
    if (frame == nullptr || !frame->IsWindow() || plat::ui::GetCapture() != plat::ui::kNoWindow) {
        return false;
    }
    plat::ui::Window* under = plat::ui::Window::FromHandle(plat::ui::WindowFromPoint(q));
    plat::ui::Window* top = under != nullptr ? under->GetTopLevel() : nullptr;
    return top != nullptr && top != frame->GetTopLevel() &&
           dynamic_cast<plat::html::HtmlDialog*>(top) != nullptr;
}

class Player {
public:
    explicit Player(const DemoThreadParams& p) : p_(p) {}

    void Run();

private:
    bool Current() const { return Worker().run_token.load() == p_.token; }
    bool Playing() const { return Current() && Globals::s_bDemoRunning.load() != 0; }
    // Runs `fn` on the UI thread while the run is current; false otherwise.
    bool OnUi(const std::function<void()>& fn) const {
        return Current() && DemoBridge::Call(p_.bridge, p_.token, fn);
    }
    // Runs `fn`, which gives the question input or shows where it goes, on the UI thread while
    // the run is current and not stopped; false otherwise. The stoppers clear the flag on the UI
    // thread too, so a stop that comes before this call is seen by it: nothing is sent after the
    // stop, whatever the worker was doing when it came.
    bool Act(const std::function<void()>& fn) const {
        bool acted = false;
        OnUi([&] {
            if (Globals::s_bDemoRunning.load() != 0) {
                fn();
                acted = true;
            }
        });
        return acted;
    }
    void Send(UINT message, WPARAM wParam, LPARAM lParam) const {
        OnUi([&] { plat::ui::SendMessage(p_.wnd, message, wParam, lParam); });
    }
    // Waits `ms` on the desktop's clock; a wait of the play ends early when the run is stopped,
    // the end sequence's (`whole`) does not.
    void Wait(std::int64_t ms, bool whole = false) const;

    void Play(const CRecEvent& step, std::size_t& index);
    void MoveTo(const CRecEvent& step);
    void Glide(std::size_t& index);
    bool Deliver(Point q);
    void Button(std::int32_t kind);
    bool Ripple();
    void Key(const CRecEvent& step);
    void CloseFakeCursor();
    void EndSequence();

    DemoThreadParams p_;
    std::vector<CFrameMgr::SlideStep>* steps_ = nullptr;
    bool held_[kHeldKeys] = {};
    bool fake_cursor_ = false;
};

void Player::Wait(std::int64_t ms, bool whole) const {
    plat::Clock& clock = plat::ui::Desktop::Get().GetClock();
    const std::int64_t deadline = clock.NowMs() + std::max<std::int64_t>(ms, 0);
    Worker().wake_at = deadline;
    for (std::int64_t now = clock.NowMs(); now < deadline && (whole ? Current() : Playing());
         now = clock.NowMs()) {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::min(deadline - now, kWaitSliceMs)));
    }
    Worker().wake_at = -1;
}

void Player::Run() {
    CFrameMgr* q = p_.question;
    if (q->m_arrSlide.empty()) {
        // An unknown command word is told on the UI thread; only the demonstration waits.
        q->LoadSlideScript([this](const std::string& text) {
            OnUi([&] { plat::ui::MessageBox(p_.wnd, text, {}, plat::ui::MB_OK); });
        });
    }
    Globals::s_bDemoRealMouse = 0;
    Globals::s_bDemoGlide = 1;
    Globals::s_bDemoPostInput = Globals::s_nKmCode == 1 || Globals::s_nKmCode == 2 ? 1 : 0;
    steps_ = &q->m_arrSlide;
    const std::size_t count = steps_->size();
    std::size_t index = 0;
    if (p_.from_current_page == 1) {
        for (std::size_t i = 0; i < count; ++i) {
            const CRecEvent& s = *(*steps_)[i];
            if (s.m_nKind == CRecEvent::kGoto && s.m_nY == p_.cur_frame) {
                index = i;
                break;
            }
        }
    }
    for (; index < count && Playing(); ++index) {
        Play(*(*steps_)[index], index);
    }
    if (Current()) {
        EndSequence();
    }
}

void Player::Play(const CRecEvent& step, std::size_t& index) {
    switch (step.m_nKind) {
        case CRecEvent::kDelay:
            Wait(step.m_nY);
            break;
        case CRecEvent::kMoveTo:
            if (Globals::s_bDemoGlide.load() != 0 && Globals::s_bUseFakeCursor.load() != 0) {
                Glide(index);
            } else {
                MoveTo(step);
            }
            break;
        case CRecEvent::kLeftDown:
        case CRecEvent::kLeftUp:
        case CRecEvent::kRightDown:
        case CRecEvent::kRightUp:
        case CRecEvent::kLeftClick:
        case CRecEvent::kLeftDoubleClick:
        case CRecEvent::kRightClick:
            Button(step.m_nKind);
            break;
        case CRecEvent::kKeyDown:
        case CRecEvent::kKeyUp:
            Key(step);
            break;
        case CRecEvent::kInputFocus:
            CloseFakeCursor();
            if (step.m_pszText) {
                // The message owns its copy of the text: the handler deletes it.
                const std::string text = step.m_pszText.get();
                Act([&] {
                    auto* copy = new std::string(text);
                    if (!plat::ui::PostMessage(p_.wnd, WM_SET_FOCUS_TEXT,
                                               reinterpret_cast<WPARAM>(copy), 0)) {
                        delete copy;
                    }
                });
            }
            break;
        case CRecEvent::kGoto:
            CloseFakeCursor();
            Act([&] {
                plat::ui::PostMessage(p_.wnd, WM_GOTO_FRAME, static_cast<WPARAM>(step.m_nY), 0);
            });
            break;
        case CRecEvent::kBeginMouse:
            OnUi([] {
                Point p;
                plat::ui::GetCursorPos(&p);
                Globals::s_ptSavedCursor = p;
            });
            Globals::s_bDemoRealMouse = 1;
            CloseFakeCursor();
            break;
        case CRecEvent::kEndMouse:
            Globals::s_bDemoRealMouse = 0;
            OnUi([] {
                const Point p = Globals::s_ptSavedCursor.load();
                plat::ui::SetCursorPos(p.x, p.y);
            });
            break;
        case CRecEvent::kGoDirect:
            Globals::s_bDemoGlide = step.m_nY;
            break;
        case CRecEvent::kMoveMode:
            Globals::s_nDemoMouseKeys = step.m_nY;
            break;
        case CRecEvent::kFocusMode:
            Globals::s_bDemoPostInput = step.m_nY;
            break;
        default:
            break;
    }
}

void Player::MoveTo(const CRecEvent& step) {
    const Point p{p_.origin.x + step.m_nX, p_.origin.y + step.m_nY};
    Globals::s_ptDemoCursor = p;
    fake_cursor_ = true;
    const bool real = Globals::s_bDemoRealMouse.load() != 0;
    if (Globals::s_bUseFakeCursor.load() != 0 && !real) {
        Act([&] {
            PostMouse(p, plat::ui::WM_MOUSEMOVE,
                      static_cast<WPARAM>(Globals::s_nDemoMouseKeys.load()));
            plat::ui::SendMessage(p_.wnd, WM_MOVE_FAKE_CURSOR, static_cast<WPARAM>(p.x),
                                  static_cast<LPARAM>(p.y));
        });
    } else {
        Act([&] { plat::ui::SetCursorPos(p.x, p.y); });
    }
}

bool Player::Deliver(Point q) {
    if (Globals::s_bDemoRealMouse.load() != 0) {
        return Act([&] {
            Globals::s_ptDemoCursor = q;
            plat::ui::SetCursorPos(q.x, q.y);
        });
    }
    return Act([&] {
        Globals::s_ptDemoCursor = q;
        const auto keys = static_cast<WPARAM>(Globals::s_nDemoMouseKeys.load());
        if (Globals::s_bDemoPostInput.load() != 0) {
            PostMouse(q, plat::ui::WM_MOUSEMOVE, keys);
        } else if (CFrame* frame = Globals::s_pCurFrame) {
            Point c = q;
            frame->ScreenToClient(&c);
            plat::ui::PostMessage(frame->GetSafeHwnd(), plat::ui::WM_MOUSEMOVE, keys, PackPoint(c));
        }
        plat::ui::SendMessage(p_.wnd, WM_MOVE_FAKE_CURSOR, static_cast<WPARAM>(q.x),
                              static_cast<LPARAM>(q.y));
    });
}

void Player::Glide(std::size_t& index) {
    fake_cursor_ = true;
    int moves = 0;
    std::int64_t delay = 0;
    Point first{-1, -1};
    Point last;
    std::size_t end = index;
    for (std::size_t i = index; i < steps_->size(); ++i) {
        const CRecEvent& s = *(*steps_)[i];
        if (s.m_nKind == CRecEvent::kMoveTo) {
            ++moves;
            if (first.x < 0) {
                first = Point{s.m_nX, s.m_nY};
            }
            last = Point{s.m_nX, s.m_nY};
        } else if (s.m_nKind == CRecEvent::kDelay) {
            delay += s.m_nY;
        } else {
            break;
        }
        end = i;
    }
    index = end;
    const Point o = p_.origin;
    if (moves == 1) {
        if (Deliver(Point{first.x + o.x, first.y + o.y})) {
            Wait(delay);
        }
        return;
    }
    const float sx = static_cast<float>(last.x - first.x) / static_cast<float>(moves);
    const float sy = static_cast<float>(last.y - first.y) / static_cast<float>(moves);
    const std::int64_t wait = delay / moves;
    for (int m = 0; m <= moves - 2 && Playing(); ++m) {
        Deliver(Point{static_cast<int>(static_cast<float>(first.x) + static_cast<float>(m) * sx +
                                       static_cast<float>(o.x)),
                      static_cast<int>(static_cast<float>(first.y) + static_cast<float>(m) * sy +
                                       static_cast<float>(o.y))});
        Wait(wait);
    }
    // A run stopped on the way goes no further: the last point too is input.
    if (Deliver(Point{last.x + o.x, last.y + o.y})) {
        Wait(wait);
    }
}

bool Player::Ripple() {
    CloseFakeCursor();
    const Point p = Globals::s_ptDemoCursor.load();
    // The point travels packed as x * 10000 + y: points that do not survive it get no ripple.
    if (p.x < 0 || p.y < 0 || p.x >= 10000 || p.y >= 10000) {
        return Playing();
    }
    const auto packed = static_cast<WPARAM>(p.x) * 10000 + static_cast<WPARAM>(p.y);
    const auto ring = [&](int radius) {
        return Act([&] { plat::ui::SendMessage(p_.wnd, WM_SHOW_CLICK_CIRCLE, packed, radius); });
    };
    // A stop during the ripple takes it away: the click it announced does not come.
    bool whole = ring(kSmallRing);
    if (whole) {
        Wait(kRippleMs);
        whole = ring(kLargeRing);
    }
    if (whole) {
        Wait(kRippleMs);
        whole = Playing();
    }
    Send(WM_CLOSE_CLICK_CIRCLE, 0, 0);
    return whole;
}

void Player::Button(std::int32_t kind) {
    using namespace plat::ui;
    if (kind != CRecEvent::kLeftUp && kind != CRecEvent::kRightUp && !Ripple()) {
        return;
    }
    const Point p = Globals::s_ptDemoCursor.load();
    // The synthesised events of each kind; a double click is two clicks.
    UINT events = 0;
    switch (kind) {
        case CRecEvent::kLeftDown:
            events = MOUSEEVENTF_LEFTDOWN;
            break;
        case CRecEvent::kLeftUp:
            events = MOUSEEVENTF_LEFTUP;
            break;
        case CRecEvent::kRightDown:
            events = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_RIGHTDOWN;
            break;
        case CRecEvent::kRightUp:
            events = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_RIGHTUP;
            break;
        case CRecEvent::kRightClick:
            events = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP;
            break;
        default:
            events = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP;
            break;
    }
    const bool right = (events & (MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP)) != 0;
    const int dx = right ? p.x : 0;
    const int dy = right ? p.y : 0;
    const int clicks = kind == CRecEvent::kLeftDoubleClick ? 2 : 1;

    // A notice the learner called up (a refused button during the demonstration) may stand
    // over the point: the click still goes to the frame it was meant for.
    bool covered = false;
    if (!Act([&] {
            covered = PageWindowOver(p);
            if (covered) {
                PostButton(p, kind);
            }
        }) ||
        covered) {
        return;
    }
    if (Globals::s_bDemoRealMouse.load() != 0) {
        Act([&] {
            SetCursorPos(p.x, p.y);
            mouse_event(events, dx, dy);
        });
        if (clicks == 2) {
            Wait(kDoubleClickGapMs);
            Act([&] { mouse_event(events, dx, dy); });
        }
        return;
    }
    if (Globals::s_bDemoPostInput.load() != 0) {
        Act([&] { PostButton(p, kind); });
        return;
    }
    // Synthesised: the real pointer jumps to the point for the click and is put back, unseen.
    // The bridge keeps where it goes back to, so that a run ended between the two clicks of a
    // double click still puts it back.
    if (!Act([&] {
            Point saved;
            GetCursorPos(&saved);
            if (DemoBridge* bridge = DemoBridge::From(p_.bridge)) {
                bridge->m_ptPointerBack = saved;
            }
            ShowCursor(false);
            SetCursorPos(p.x, p.y);
            mouse_event(events, dx, dy);
        })) {
        return;
    }
    if (clicks == 2) {
        Wait(kDoubleClickGapMs);
        Act([&] { mouse_event(events, dx, dy); });
    }
    OnUi([&] {
        DemoBridge* bridge = DemoBridge::From(p_.bridge);
        if (bridge != nullptr && bridge->m_ptPointerBack) {
            SetCursorPos(bridge->m_ptPointerBack->x, bridge->m_ptPointerBack->y);
            ShowCursor(true);
            bridge->m_ptPointerBack.reset();
        }
    });
}

void Player::Key(const CRecEvent& step) {
    CloseFakeCursor();
    const bool down = step.m_nKind == CRecEvent::kKeyDown;
    const int vk = step.m_nX & 0xFF;
    const int scan = step.m_nY & 0xFF;
    if (!Act([&] { plat::ui::keybd_event(vk, scan, down ? 0 : plat::ui::KEYEVENTF_KEYUP); })) {
        return;
    }
    for (int k = 0; k < kHeldKeys; ++k) {
        if (vk != kHeldVk[k]) {
            continue;
        }
        held_[k] = down;
        const std::int32_t bit = k == kCtrl ? 8 : k == kShift ? 4 : 0;
        if (down) {
            Globals::s_nDemoMouseKeys |= bit;
        } else {
            Globals::s_nDemoMouseKeys &= ~bit;
        }
    }
}

void Player::CloseFakeCursor() {
    if (fake_cursor_) {
        Send(WM_CLOSE_FAKE_CURSOR, 0, 0);
        fake_cursor_ = false;
    }
}

void Player::EndSequence() {
    CloseFakeCursor();
    for (int k = 0; k < kHeldKeys; ++k) {
        if (held_[k]) {
            OnUi([&] { plat::ui::keybd_event(kHeldVk[k], 1, plat::ui::KEYEVENTF_KEYUP); });
            held_[k] = false;
        }
    }
    Wait(kEndWaitMs, true);
    // Both on the UI thread, where a new run would start: an ended run changes nothing.
    OnUi([&] {
        Globals::s_bDemoRunning = 0;
        plat::ui::PostMessage(p_.wnd, WM_QUESTION_DONE, 0, 1);
    });
}

void DestroyBridge(bool tidy) {
    if (DemoBridge* bridge = DemoBridge::From(Worker().bridge)) {
        if (tidy) {
            bridge->Tidy();
        }
        bridge->DestroyWindow();  // deletes itself
    }
    Worker().bridge = plat::ui::kNoWindow;
}

}  // namespace

int DemoThread(const DemoThreadParams& params) {
    Player player(params);
    player.Run();
    Worker().busy = 0;
    return 0;
}

bool StartDemoThread(plat::ui::Window* wnd, int from_current_page) {
    EndDemoThread();
    CFrameMgr* question = Globals::s_pFrameMgr;
    CFrame* frame = Globals::s_pCurFrame;
    if (wnd == nullptr || question == nullptr || frame == nullptr) {
        Globals::s_bDemoRunning = 0;
        return false;
    }
    DemoThreadParams params;
    params.wnd = wnd->GetSafeHwnd();
    params.bridge = DemoBridge::Make(params.wnd);
    params.token = ++Worker().run_token;
    params.question = question;
    params.cur_frame = question->m_nCurFrame;
    params.from_current_page = from_current_page;
    // A question without its catalogue record has no demonstration offset: (0, 0).
    Point origin{0, 0};
    frame->ClientToScreen(&origin);
    if (question->m_pTM != nullptr) {
        origin.x += question->m_pTM->m_nOffsetX;
        origin.y += question->m_pTM->m_nOffsetY;
    }
    params.origin = origin;

    Worker().bridge = params.bridge;
    Worker().question = question;
    Globals::s_bDemoRunning = 1;
    Worker().busy = 1;
    Worker().thread = std::thread([params] { DemoThread(params); });
    return true;
}

void EndDemoThread() {
    // Every call of the old worker is refused from here on.
    ++Worker().run_token;
    const bool cut_short = DemoThreadBusy();
    if (Worker().thread.joinable()) {
        plat::ui::Desktop::Get().WaitServingSentMessages([] { return Worker().busy.load() == 0; });
        Worker().thread.join();
    }
    DestroyBridge(cut_short);
    Worker().question = nullptr;
}

void EndDemoThreadOf(const CFrameMgr* question) {
    if (question != nullptr && Worker().question == question) {
        EndDemoThread();
    }
}

bool DemoThreadBusy() {
    return Worker().busy.load() != 0;
}

std::int64_t DemoThreadWakeAt() {
    return Worker().wake_at.load();
}

std::uint64_t DemoRunToken() {
    return Worker().run_token.load();
}
