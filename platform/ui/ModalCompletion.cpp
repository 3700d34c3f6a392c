/*
 * Lets the first of several racing answers end a modal loop and wakes the thread that waits in it.
 */
#include "platform/ui/ModalCompletion.h"

#include "platform/ui/Desktop.h"

namespace plat::ui {

void ModalCompletion::Complete(int result) {
    bool expected = false;
    if (claimed_.compare_exchange_strong(expected, true)) {
        // Stored before done_, so a reader that sees done_ set also sees this result.
        result_.store(result, std::memory_order_release);
        done_.store(true, std::memory_order_release);
    }
    Desktop::Get().Queue().Wake();
}

}  // namespace plat::ui
