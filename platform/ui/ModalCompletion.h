#pragma once
// The end of a modal loop. A message box, popup menu or dialog runs a nested loop until its
// completion is set; whoever answers (the dialog, the headless script, the browser) sets it,
// now or later, from any thread.

#include <atomic>

namespace plat::ui {

class ModalCompletion {
public:
    // Sets the result once; later calls are ignored. Wakes the UI thread's loop.
    void Complete(int result);
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    int Result() const { return result_.load(std::memory_order_acquire); }

private:
    std::atomic<bool> claimed_{false};
    std::atomic<bool> done_{false};
    std::atomic<int> result_{0};
};

}  // namespace plat::ui
