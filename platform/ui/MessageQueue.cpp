/*
 * Passes work from any thread to the UI thread through three first-in, first-out queues under one
 * mutex and one condition variable. Adding an entry wakes the waiting thread, which then takes
 * entries one at a time; the order between different queues is left to the taker.
 */
#include "platform/ui/MessageQueue.h"

namespace plat::ui {

void MessageQueue::Post(const Message& msg) {
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(msg);
    }
    cv_.notify_all();
}

void MessageQueue::PostInput(InputEvent ev) {
    {
        std::lock_guard lock(mutex_);
        input_.push_back(std::move(ev));
    }
    cv_.notify_all();
}

std::future<LRESULT> MessageQueue::Send(const Message& msg) {
    std::future<LRESULT> answer;
    {
        std::lock_guard lock(mutex_);
        sent_.push_back(Sent{msg, {}});
        // The future must be fetched under the lock, since the UI thread may take the entry away
        // as soon as it is released.
        answer = sent_.back().answer.get_future();
    }
    cv_.notify_all();
    return answer;
}

std::optional<MessageQueue::Sent> MessageQueue::TakeSent() {
    std::lock_guard lock(mutex_);
    if (sent_.empty()) {
        return std::nullopt;
    }
    // The promise moves out with the message, so the taker has to fulfil it; dropping it
    // unanswered makes the sender's get() throw.
    Sent s = std::move(sent_.front());
    sent_.pop_front();
    return s;
}

std::optional<Message> MessageQueue::TakePosted() {
    std::lock_guard lock(mutex_);
    if (posted_.empty()) {
        return std::nullopt;
    }
    Message m = posted_.front();
    posted_.pop_front();
    return m;
}

std::optional<InputEvent> MessageQueue::TakeInput() {
    std::lock_guard lock(mutex_);
    if (input_.empty()) {
        return std::nullopt;
    }
    InputEvent ev = std::move(input_.front());
    input_.pop_front();
    return ev;
}

bool MessageQueue::HasWork() const {
    std::lock_guard lock(mutex_);
    return !sent_.empty() || !posted_.empty() || !input_.empty();
}

void MessageQueue::WaitFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    cv_.wait_for(lock, timeout, [this] {
        // The flag remembers a Wake() that came before the wait began, and the test also filters
        // out spurious wake-ups.
        return woken_ || !sent_.empty() || !posted_.empty() || !input_.empty();
    });
    woken_ = false;
}

void MessageQueue::Wake() {
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    cv_.notify_all();
}

void MessageQueue::Clear() {
    std::deque<Sent> sent;
    {
        std::lock_guard lock(mutex_);
        // The senders are moved out first so that their promises are fulfilled after the lock is
        // released.
        sent.swap(sent_);
        posted_.clear();
        input_.clear();
        woken_ = true;
    }
    for (auto& s : sent) {
        s.answer.set_value(0);
    }
    cv_.notify_all();
}

}  // namespace plat::ui
