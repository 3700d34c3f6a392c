#include "platform/web/UiTaskWindow.h"

namespace plat::web {

bool UiTaskWindow::Create() {
    return Window::Create(nullptr, 0, plat::Rect{0, 0, 0, 0});
}

bool UiTaskWindow::Run(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    return PostMessage(kRunTasks);
}

plat::ui::LRESULT UiTaskWindow::WindowProc(plat::ui::Message& msg) {
    if (msg.message != kRunTasks) {
        return Window::WindowProc(msg);
    }
    // One task per message: a task that runs a nested loop lets the next ones run from there.
    std::function<void()> task;
    {
        std::lock_guard lock(mutex_);
        if (tasks_.empty()) {
            return 0;
        }
        task = std::move(tasks_.front());
        tasks_.pop_front();
    }
    task();
    return 0;
}

}  // namespace plat::web
