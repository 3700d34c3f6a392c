#pragma once
// A hidden window that runs work handed to it from other threads on the UI thread, in the order
// it was handed over. The work runs from the message loop, so nested loops (modal dialogs,
// message boxes, menus) keep it going.

#include <deque>
#include <functional>
#include <mutex>

#include "platform/ui/Window.h"

namespace plat::web {

class UiTaskWindow : public plat::ui::Window {
public:
    // The message that wakes the window (WM_APP + 0x3F0).
    static constexpr plat::ui::UINT kRunTasks = 0x8000 + 0x3F0;

    // Makes the hidden window; call on the UI thread.
    bool Create();
    // Queues work (any thread). False when the window is gone; the work then never runs.
    bool Run(std::function<void()> task);

    const char* ClassName() const override { return "UiTaskWindow"; }
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace plat::web
