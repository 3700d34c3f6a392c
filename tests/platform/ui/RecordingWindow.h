#pragma once
// A window for tests: records every message it handles and lets a test react to them.

#include <functional>
#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace plat::ui::test {

class RecordingWindow : public Window {
public:
    std::vector<Message> seen;
    // Runs before the default handling; answer true to stop it there.
    std::function<bool(Message&)> on_message;
    std::function<bool(Message&)> on_pretranslate;
    // WM_COMMAND as a parent window handles it: after its control had its reflected turn.
    std::function<void(WPARAM, LPARAM)> on_command;
    std::uint32_t class_style = 0;

    std::uint32_t ClassStyle() const override { return class_style; }

    LRESULT WindowProc(Message& m) override {
        seen.push_back(m);
        if (on_message && on_message(m)) {
            return 0;
        }
        return Window::WindowProc(m);
    }
    bool OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (on_command) {
            on_command(wParam, lParam);
            return true;
        }
        return false;
    }
    bool PreTranslateMessage(Message& m) override { return on_pretranslate && on_pretranslate(m); }

    // The message numbers seen, keeping only those in `of`.
    std::vector<UINT> Numbers(std::initializer_list<UINT> of) const {
        std::vector<UINT> out;
        for (const Message& m : seen) {
            for (UINT n : of) {
                if (m.message == n) {
                    out.push_back(n);
                }
            }
        }
        return out;
    }
    int Count(UINT message) const {
        int n = 0;
        for (const Message& m : seen) {
            n += m.message == message ? 1 : 0;
        }
        return n;
    }
};

}  // namespace plat::ui::test
