/*
 * Runs a function on a worker thread while the calling thread waits in a modal loop under a box
 * with a cancel button. The two threads share one BusyState, which the worker finds through a
 * thread-local pointer. Whatever the worker wants shown it injects into the desktop's input as a
 * call, so that it runs on the UI thread, and for a message box it then sleeps until an answer or
 * a cancellation wakes it. The UI thread joins the worker only after the finished flag is set.
 */
#include "platform/ui/BusyWork.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/ui/Backend.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/InputEvent.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"

namespace plat::ui {

namespace {

// What the busy box's answer is when the work ended it (no button of the box).
constexpr int kWorkEnded = -1;

// The two flags, and the RelayedAnswer of a box in progress, are touched only under `mutex`, and
// `changed` is signalled after each change. `box` and `text` are set before the worker starts and
// only read later, so they need no lock.
struct BusyState {
    std::shared_ptr<ModalCompletion> box;
    std::string text;  // the box's own
    std::mutex mutex;
    std::condition_variable changed;
    bool cancelled = false;
    bool finished = false;
};

// Shared by the waiting worker and the queued call, as a cancelled worker may leave while its box
// is still up and the button comes later.
struct RelayedAnswer {
    bool given = false;
    int button = 0;
};

// The busy work the current thread runs, if any.
thread_local std::shared_ptr<BusyState> t_busy;

}  // namespace

std::optional<int> RelayBusyBox(Hwnd owner, const std::string& text, const std::string& caption,
                                UINT type) {
    const std::shared_ptr<BusyState> state = t_busy;
    if (!state) {
        return std::nullopt;
    }
    const int cancel = CancelMessageBoxButton(type);
    auto answer = std::make_shared<RelayedAnswer>();
    {
        std::lock_guard lock(state->mutex);
        if (state->cancelled) {
            return cancel;
        }
    }
    InputEvent ev;
    ev.kind = InputEvent::Kind::Call;
    ev.call = [state, answer, owner, text, caption, type] {
        {
            // The cancellation may have come while the call lay in the queue. The lock is dropped
            // again before MessageBox, which blocks until a button is pressed.
            std::lock_guard lock(state->mutex);
            if (state->cancelled) {
                return;
            }
        }
        const int button = MessageBox(owner, text, caption, type);
        {
            std::lock_guard lock(state->mutex);
            answer->given = true;
            answer->button = button;
        }
        state->changed.notify_all();
    };
    Desktop::Get().InjectInput(std::move(ev));
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [&] { return answer->given || state->cancelled; });
    // A button already pressed counts even if the cancellation came before the worker woke.
    return answer->given ? answer->button : cancel;
}

void SetBusyText(const std::string& text) {
    const std::shared_ptr<BusyState> state = t_busy;
    if (!state) {
        return;
    }
    InputEvent ev;
    ev.kind = InputEvent::Kind::Call;
    ev.call = [state, text] {
        if (!state->box->IsDone()) {
            Desktop::Get().GetBackend().RetextMessageBox(state->box,
                                                         text.empty() ? state->text : text);
        }
    };
    Desktop::Get().InjectInput(std::move(ev));
}

BusyEnd RunBusy(Hwnd owner, const std::string& text, std::function<void()> work,
                const std::function<void()>& cancel) {
    Desktop& d = Desktop::Get();
    auto state = std::make_shared<BusyState>();
    auto box = std::make_shared<ModalCompletion>();
    // The owner takes no input from before the work starts.
    std::optional<ModalOwner> modal(std::in_place, owner);
    state->box = box;
    state->text = text;
    std::thread worker([state, box, work = std::move(work)] {
        t_busy = state;
        try {
            work();
        } catch (...) {
        }
        t_busy.reset();
        {
            // Set before the box is completed: when the modal loop returns kWorkEnded, finished()
            // already holds and neither wait below has anything left to do.
            std::lock_guard lock(state->mutex);
            state->finished = true;
        }
        state->changed.notify_all();
        box->Complete(kWorkEnded);
        // Something in the queue, for a loop that waits for work rather than for the box.
        InputEvent nothing;
        nothing.kind = InputEvent::Kind::Call;
        Desktop::Get().InjectInput(std::move(nothing));
    });

    d.GetBackend().ShowMessageBox(MessageBoxRequest{owner, text, {}, MB_CANCELONLY}, box);
    const int answer = d.RunModalLoop(box, IDCANCEL);
    // The work's own end outranks a quit: with kWorkEnded the result is Finished even if the
    // program is ending.
    const bool cancelled =
        answer != kWorkEnded && (answer == IDCANCEL || d.QuitReceived() || d.Ending());
    auto finished = [&] {
        std::lock_guard lock(state->mutex);
        return state->finished;
    };
    if (!cancelled) {
        // The loop gave up waiting (a test desktop's idle limit): the work goes on to its end,
        // its boxes still served.
        while (!finished()) {
            if (!d.PumpOne()) {
                d.Queue().WaitFor(std::chrono::milliseconds(10));
            }
        }
    } else {
        {
            // Flag and signal come before cancel(), so that a worker asleep in RelayBusyBox wakes
            // and can reach its end.
            std::lock_guard lock(state->mutex);
            state->cancelled = true;
        }
        state->changed.notify_all();
        if (cancel) {
            cancel();
        }
        d.WaitServingSentMessages(finished);
    }
    worker.join();
    modal.reset();
    d.GetBackend().OnDisplayChanged();
    return cancelled ? BusyEnd::Cancelled : BusyEnd::Finished;
}

}  // namespace plat::ui
