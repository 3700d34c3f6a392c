#pragma once
// Work that may take long (a learner's file read by the office), run off the UI thread while a
// modal box says so and offers 取消. The box takes all input meanwhile; a message box that the
// work shows goes up on the UI thread, above the busy box, and its answer goes back to the work.

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Hwnd.h"

namespace plat::ui {

enum class BusyEnd { Finished, Cancelled };

// Runs `work` on a thread of its own and waits in a modal loop under the box `text` (one button,
// 取消, modal to `owner`'s top-level window) until the work ends. 取消, or the program ending
// meanwhile, calls `cancel` on the UI thread, which must make the work end soon; from then on
// every box the work shows is answered with its cancel button without being shown. Returns
// once the work has ended: whether it ran to its end or was cancelled. An exception that leaves
// `work` is swallowed (the work ends there). UI thread.
BusyEnd RunBusy(Hwnd owner, const std::string& text, std::function<void()> work,
                const std::function<void()>& cancel);

// On a thread that runs busy work: shows `text` in its box (from the UI thread, soon), or the
// box's own text again when `text` is empty. Nothing on any other thread.
void SetBusyText(const std::string& text);

// For MessageBox: on a thread that runs busy work, shows the box on the UI thread and answers
// its button; nothing on any other thread.
std::optional<int> RelayBusyBox(Hwnd owner, const std::string& text, const std::string& caption,
                                UINT type);

}  // namespace plat::ui
