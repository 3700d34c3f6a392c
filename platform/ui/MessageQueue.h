#pragma once
// The UI thread's queues: messages sent by other threads (each sender waits for its answer),
// posted messages and raw input. Any thread may add; only the UI thread takes.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>

#include "platform/ui/InputEvent.h"
#include "platform/ui/Message.h"

namespace plat::ui {

class MessageQueue {
public:
    struct Sent {
        Message msg;
        std::promise<LRESULT> answer;
    };

    void Post(const Message& msg);
    void PostInput(InputEvent ev);
    // Queues a message for the UI thread and answers the future it will fulfil.
    std::future<LRESULT> Send(const Message& msg);

    std::optional<Sent> TakeSent();
    std::optional<Message> TakePosted();
    std::optional<InputEvent> TakeInput();
    bool HasWork() const;

    // Blocks until something arrives, Wake() is called, or the time-out passes.
    void WaitFor(std::chrono::milliseconds timeout);
    void Wake();

    // Drops everything; every waiting sender is answered 0.
    void Clear();

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<Sent> sent_;
    std::deque<Message> posted_;
    std::deque<InputEvent> input_;
    bool woken_ = false;
};

}  // namespace plat::ui
